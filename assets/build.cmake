# The pictures the game carries inside itself (sprite sheets, panel pictures, title slides): every
# PNG under pictures/ is compiled into the library vh_assets as a Qt resource, addressed as
# ":/pictures/<file name>" (":/pictures/data22.png", ":/pictures/slide0.png"). New pictures are
# picked up by the glob; re-run cmake after adding one.
if(VH_BUILD_GAME)
  file(GLOB VH_PICTURES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pictures/*.png)
  add_library(vh_assets STATIC ${CMAKE_CURRENT_SOURCE_DIR}/pictures.cpp)
  target_include_directories(vh_assets PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(vh_assets PUBLIC Qt6::Core)
  vh_warnings(vh_assets)
  # PNG data is already compressed; BIG_RESOURCES keeps the megabytes out of the C++ compiler.
  qt_add_resources(vh_assets vh_pictures
    PREFIX "/pictures"
    BASE ${CMAKE_CURRENT_SOURCE_DIR}/pictures
    BIG_RESOURCES
    OPTIONS -no-compress
    FILES ${VH_PICTURES})
endif()
