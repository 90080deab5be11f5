# cmake -DBUILD=... -DSOURCE=... -DPREFIX=... [-DVALIDATE=desktop-file-validate] [-DPROGRAM=1]
#   -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

function(expect path)
  if(NOT EXISTS ${PREFIX}/${path})
    message(SEND_ERROR "not installed: ${path}")
  endif()
endfunction()

set(data share/vornhelm)
expect(${data}/menu.mp3)
expect(${data}/wpnFire1.mp3)
if(EXISTS ${SOURCE}/assets/map.jpg)
  expect(${data}/map.jpg)
endif()
# Every effect the game loads, under the names it asks for.
file(GLOB sounds RELATIVE ${SOURCE}/assets/sounds ${SOURCE}/assets/sounds/*)
list(LENGTH sounds count)
if(count LESS 20)
  message(SEND_ERROR "only ${count} sound files in the source tree")
endif()
foreach(s ${sounds})
  expect(${data}/sounds/${s})
endforeach()
expect(share/applications/vornhelm.desktop)
expect(share/icons/hicolor/256x256/apps/vornhelm.png)

if(PROGRAM)
  expect(${data}/vornhelm)
  expect(bin/vornhelm)
  # The launcher changes to the data folder, which must be where it says, seen from bin/.
  file(STRINGS ${PREFIX}/bin/vornhelm cd_line REGEX "^cd ")
  string(REGEX REPLACE "^cd \"\\$here/([^\"]*)\".*" "\\1" rel "${cd_line}")
  if(NOT EXISTS ${PREFIX}/bin/${rel}/vornhelm)
    message(SEND_ERROR "the launcher's folder ${rel} holds no program")
  endif()
endif()

if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/vornhelm.desktop
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(SEND_ERROR "desktop-file-validate: ${out}")
  endif()
endif()
