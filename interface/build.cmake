# The player interface: side panels and shop, in-game menu and cheat box, play-field input. It is
# window code (Qt widgets) over the rules.
if(VH_BUILD_GAME)
  file(GLOB VH_INTERFACE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(vh_interface STATIC ${VH_INTERFACE_SOURCES})
  target_link_libraries(vh_interface PUBLIC vh_sim vh_render_qt vh_platform_qt Qt6::Widgets)
  set_target_properties(vh_interface PROPERTIES AUTOMOC ON)
  vh_warnings(vh_interface)
endif()
