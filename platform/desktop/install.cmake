# Installation for a Linux desktop: the program with its map, music and sounds in the data folder
# (it reads them from the folder it runs in), a launcher in bin/ that starts it there, the desktop
# entry and the icon. Included from the root after every folder, so that the program target, when
# it is built, is known here.
include(GNUInstallDirs)

set(VH_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vornhelm)
set(VH_ASSETS ${PROJECT_SOURCE_DIR}/assets)

foreach(file map.jpg menu.mp3 wpnFire1.mp3)
  if(EXISTS ${VH_ASSETS}/${file})
    install(FILES ${VH_ASSETS}/${file} DESTINATION ${VH_DATA_DIR})
  endif()
endforeach()
if(EXISTS ${VH_ASSETS}/sounds)
  install(DIRECTORY ${VH_ASSETS}/sounds DESTINATION ${VH_DATA_DIR})
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vornhelm.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VH_ASSETS}/vornhelm.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

if(TARGET vornhelm)
  install(TARGETS vornhelm DESTINATION ${VH_DATA_DIR})
  # The launcher finds the data folder from where it lies, so the whole tree can move.
  if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
    set(VH_BIN_TO_DATA ${CMAKE_INSTALL_FULL_DATADIR}/vornhelm)
  else()
    file(RELATIVE_PATH VH_BIN_TO_DATA /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${VH_DATA_DIR})
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vornhelm.in ${PROJECT_BINARY_DIR}/launcher/vornhelm
    @ONLY)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher/vornhelm DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
