# Fails when a file of the game includes a file of a folder above its own. Run as
#   cmake -DROOT=<source tree> -P check_layers.cmake
#
# The folders from the ground up; folders named together share a level and include neither each
# other nor anything above them. A folder includes its own files and those of the levels below.
set(VH_LAYERS
  "state"                # the game state, its numbers, its generator and its save file
  "simulation"           # the rules
  "rendering sound"      # drawing and sound, each over the rules
  "platform"             # our layer over Qt and SDL
  "interface"            # the side panels, the menu and the play field's input
  "startup")             # the program and its two windows
# Beside the levels: includes none of the game's folders, and any of them may include it.
set(VH_BESIDE assets)
# On top, as users: may include any folder above, but not each other.
set(VH_USERS tools bench tests)

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(level 0)
set(known)
foreach(entry IN LISTS VH_LAYERS)
  separate_arguments(folders UNIX_COMMAND "${entry}")
  foreach(folder IN LISTS folders)
    set(level_${folder} ${level})
    list(APPEND known ${folder})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()
foreach(folder IN LISTS VH_BESIDE)
  set(level_${folder} beside)
  list(APPEND known ${folder})
endforeach()
foreach(folder IN LISTS VH_USERS)
  set(level_${folder} user)
  list(APPEND known ${folder})
endforeach()

# May a file of folder FROM include a file of folder TO?
function(vh_may_include from to out)
  set(ok FALSE)
  if(from STREQUAL to)
    set(ok TRUE)
  elseif(level_${from} STREQUAL "user")
    set(ok TRUE)
    if(level_${to} STREQUAL "user")
      set(ok FALSE)
    endif()
  elseif(level_${from} STREQUAL "beside")
    set(ok FALSE)
  elseif(level_${to} STREQUAL "beside")
    set(ok TRUE)
  elseif(NOT level_${to} STREQUAL "user" AND level_${to} LESS level_${from})
    set(ok TRUE)
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# Only the game's own folders are read: build trees may live anywhere inside the tree.
set(patterns)
foreach(folder IN LISTS known)
  list(APPEND patterns ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp
    ${ROOT}/${folder}/*.inc)
endforeach()
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${ROOT} ${patterns})
get_filename_component(root_real "${ROOT}" REALPATH)
set(faults)
set(unknown)
foreach(rel IN LISTS sources)
  string(REGEX MATCH "^[^/]+" from "${rel}")
  get_filename_component(dir "${ROOT}/${rel}" DIRECTORY)
  file(STRINGS "${ROOT}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" path "${line}")
    # A quoted name is looked up beside the including file first, then from the top of the tree;
    # names found in neither are the system's or generated.
    if(line MATCHES "\"" AND EXISTS "${dir}/${path}")
      set(target "${dir}/${path}")
    elseif(EXISTS "${ROOT}/${path}")
      set(target "${ROOT}/${path}")
    else()
      continue()
    endif()
    get_filename_component(target "${target}" REALPATH)
    file(RELATIVE_PATH target_rel "${root_real}" "${target}")
    string(REGEX MATCH "^[^/]+" to "${target_rel}")
    if(to STREQUAL target_rel OR to STREQUAL "..")
      continue()  # not a file of one of the tree's folders
    endif()
    if(NOT to IN_LIST known)
      list(APPEND unknown ${to})
      continue()
    endif()
    vh_may_include(${from} ${to} ok)
    if(NOT ok)
      list(APPEND faults "${rel}: includes ${target_rel}")
    endif()
  endforeach()
endforeach()

if(unknown)
  list(REMOVE_DUPLICATES unknown)
  list(JOIN unknown ", " names)
  message(SEND_ERROR "Included folders missing from the layer order in ${CMAKE_CURRENT_LIST_FILE}: ${names}")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(SEND_ERROR "Includes that run up the layers:\n  ${text}")
endif()
if(NOT unknown AND NOT faults)
  list(LENGTH sources count)
  message(STATUS "Layers hold: ${count} files checked")
endif()
