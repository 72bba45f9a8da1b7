# The module's layers: each an object library of its folders (or files), with the layers it may
# include. `layering` (a test) reads the same declarations and fails when a file includes a folder its
# layer does not declare, such as simhost/ or tests/ from gauge code.
#
#   mirl_layer(NAME [DIRS folder...] [FILES file...] [EXCLUDE file...] [HEADERS_ONLY] [USES layer...])

set(MIRL_LAYER_TABLE "" CACHE INTERNAL "")
set(MIRL_LAYER_TABLE_TEXT "")

function(mirl_layer name)
  cmake_parse_arguments(L "HEADERS_ONLY" "" "DIRS;FILES;EXCLUDE;USES" ${ARGN})
  set(sources "")
  foreach(d IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  # Named files come after their folders' others, in the order named (an initialiser that reads the
  # others' tables goes last).
  foreach(f IN LISTS L_FILES)
    if(f MATCHES "\\.cpp$")
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${f})
      list(APPEND sources ${CMAKE_SOURCE_DIR}/${f})
    endif()
  endforeach()
  foreach(f IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${f})
  endforeach()
  if(NOT L_HEADERS_ONLY)
    add_library(mirl_${name} OBJECT ${sources})
    target_include_directories(mirl_${name} PUBLIC ${CMAKE_SOURCE_DIR})
    set_target_properties(mirl_${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    foreach(u IN LISTS L_USES)
      if(TARGET mirl_${u})
        target_link_libraries(mirl_${name} PUBLIC mirl_${u})
      endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY MIRL_MODULE_LAYERS mirl_${name})
  endif()
  string(REPLACE ";" "," dirs "${L_DIRS}")
  string(REPLACE ";" "," files "${L_FILES}")
  string(REPLACE ";" "," excluded "${L_EXCLUDE}")
  string(REPLACE ";" "," uses "${L_USES}")
  set_property(GLOBAL APPEND_STRING PROPERTY MIRL_LAYER_LINES "${name}|${dirs}|${files}|${excluded}|${uses}\n")
endfunction()

# Writes the declarations where the layering test finds them.
function(mirl_write_layers file)
  get_property(lines GLOBAL PROPERTY MIRL_LAYER_LINES)
  file(WRITE ${file} "${lines}")
endfunction()
