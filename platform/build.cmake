# Our own thin layer over Qt (windows, timers, dialogs) and SDL (audio).
if(VH_BUILD_GAME)
  foreach(sub qt audio)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endif()
