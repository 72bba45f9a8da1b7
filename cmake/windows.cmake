# The Windows build, after the module's layers (included from CMakeLists.txt when WIN32): the art
# drawn by the Linux build's mirl-art, the sound library double as a DLL exporting by ordinal only,
# and the checks on what the DLL exports and imports.
set(MIRL_HOST_BUILD "" CACHE PATH "The Linux build whose mirl-art draws the module's bitmaps")
set(MIRL_ART ${MIRL_HOST_BUILD}/bin/mirl-art)
if(NOT EXISTS ${MIRL_ART})
  message(FATAL_ERROR "The Windows build draws its bitmaps with the Linux build's mirl-art; build that first "
                      "(cmake --preset release && cmake --build --preset release --target mirl-art), or set MIRL_HOST_BUILD")
endif()
set(MIRL_BITMAP_DATA ${CMAKE_BINARY_DIR}/generated/bitmap_data.cpp)
add_custom_command(OUTPUT ${MIRL_BITMAP_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${MIRL_ART} --cpp ${MIRL_BITMAP_DATA}
  DEPENDS ${MIRL_ART}
  COMMENT "Drawing the module's bitmaps"
  VERBATIM)
target_sources(mirl_resources PRIVATE ${MIRL_BITMAP_DATA})

# Our stand-in for the outside sound library: a DLL whose entries have numbers and no names.
add_library(fssound MODULE simhost/sound_library/fssound.cpp simhost/sound_library/FSSound.def)
target_include_directories(fssound PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(fssound PROPERTIES OUTPUT_NAME FSSound PREFIX "" SUFFIX ".dll")

enable_testing()
# What the DLL exports and imports, as the system's loader reads its tables.
find_program(MIRL_OBJDUMP_PROGRAM ${MIRL_OBJDUMP} REQUIRED)
add_test(NAME windows-dll-tables
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MIRL_OBJDUMP_PROGRAM} -DMODULE=$<TARGET_FILE:mirl_module>
          -DSOUND=$<TARGET_FILE:fssound> -P ${CMAKE_SOURCE_DIR}/cmake/check_dll_tables.cmake)
