# Every generator lives in its own folder with its own CMakeLists.txt and builds one program named
# gen_<something> that writes its files below the source tree whose root is its first argument.
# ./tools/regenerate runs them all. What they share (the random sequence, picture writing, the
# colours that mark the map's places) is the library vh_toolkit in tools/common.
set_property(GLOBAL PROPERTY VH_GENERATORS "")
function(vh_generator name order)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools/${name})
  target_link_libraries(${name} PRIVATE Qt6::Gui)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  vh_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY VH_GENERATORS "${order}:${name}")
endfunction()

if(VH_BUILD_GAME)
  file(GLOB VH_TOOL_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${VH_TOOL_DIRS})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endif()

# Generators register themselves with vh_generator(NAME ORDER sources...); ORDER is a number that
# sorts them (lower runs first). The list is written for ./tools/regenerate.
if(VH_BUILD_GAME)
  get_property(gens GLOBAL PROPERTY VH_GENERATORS)
  list(SORT gens COMPARE NATURAL)
  set(names "")
  set(targets "")
  foreach(g ${gens})
    string(REGEX REPLACE "^[0-9]+:" "" n "${g}")
    string(APPEND names "${n}\n")
    list(APPEND targets ${n})
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/tools/generators.txt "${names}")
  add_custom_target(vh_generators)
  if(targets)
    add_dependencies(vh_generators ${targets})
  endif()
endif()
