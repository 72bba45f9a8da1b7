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

# The simulated host's core, as on Linux but over the Windows system (simhost/win32): no rendering
# and no window. nlohmann/json is header-only; the Linux system's copy serves the cross build too.
find_path(MIRL_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(MIRL_THIRD_PARTY ${CMAKE_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${MIRL_THIRD_PARTY})
file(CREATE_LINK ${MIRL_NLOHMANN_INCLUDE}/nlohmann ${MIRL_THIRD_PARTY}/nlohmann SYMBOLIC)
# Under Wine, drive Z: is the Unix root: the source tree's files as a Windows program names them.
set(MIRL_WINDOWS_SOURCE_DIR "Z:${CMAKE_SOURCE_DIR}")
file(GLOB MIRL_SIMHOST_SOURCES CONFIGURE_DEPENDS simhost/*.cpp simhost/systems/*.cpp simhost/win32/*.cpp)
list(REMOVE_ITEM MIRL_SIMHOST_SOURCES ${CMAKE_SOURCE_DIR}/simhost/main.cpp ${CMAKE_SOURCE_DIR}/simhost/os_posix.cpp)
add_library(simhost STATIC ${MIRL_SIMHOST_SOURCES} simhost/render/layout.cpp simhost/render/drawing_surfaces.cpp)
target_include_directories(simhost PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(simhost SYSTEM PUBLIC ${MIRL_THIRD_PARTY})
target_link_libraries(simhost PUBLIC mirl_platform)
target_compile_definitions(simhost PUBLIC MIRL_DATA_DIR="${MIRL_WINDOWS_SOURCE_DIR}/data")
add_dependencies(simhost mirl_module fssound)

# GoogleTest from the sources Debian ships with it, built by the cross compiler.
set(MIRL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${MIRL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The harness tests that the Windows host runs too: one source of tests, two hosts. Left out, and
# why: the rendering and window tests and those that draw text or decode pictures (cairo and SDL are the Linux
# host's), the command-line tools and the navigation data importer (Linux programs, with zlib), our
# own profile writer's tests (Windows writes profiles itself), and the instance folder test (POSIX
# processes).
file(GLOB MIRL_WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS tests/*/*.cpp)
list(FILTER MIRL_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/tests/exchange/") # programs of their own, below
file(GLOB MIRL_WINDOWS_LEFT_OUT CONFIGURE_DEPENDS tests/render/*.cpp tests/window/*.cpp tests/tools/*.cpp)
foreach(file simhost/tool_errors_test fms/navdata_import_test resources/bitmaps_test ecam/sd_pages_test
        standby/clocks_test standby/standby_instruments_test displays/nd_map_test
        platform/profile_test simhost/instance_folder_test simhost/input_limits_test)
  list(APPEND MIRL_WINDOWS_LEFT_OUT ${CMAKE_SOURCE_DIR}/tests/${file}.cpp)
endforeach()
list(REMOVE_ITEM MIRL_WINDOWS_TEST_SOURCES ${MIRL_WINDOWS_LEFT_OUT})
add_executable(mirl-tests ${MIRL_WINDOWS_TEST_SOURCES})
target_include_directories(mirl-tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(mirl-tests PRIVATE simhost mirl_module_static GTest::gtest GTest::gtest_main)
target_compile_definitions(mirl-tests PRIVATE MIRL_SOURCE_DIR="${MIRL_WINDOWS_SOURCE_DIR}")
# Under Wine: a 32-bit prefix of our own, and a display for the hidden top-level windows of the
# interface module and the simulator. scripts/windows_test.sh starts one virtual display and the
# prefix's server once, before the tests: Wine's desktop keeps the display it first had (without one,
# no window can be made for the rest of the server's life), and a server that ctest started would
# hold the test's output open.
set(MIRL_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "The Wine prefix the tests run in")
set(MIRL_WINE_ENVIRONMENT WINEARCH=win32 WINEPREFIX=${MIRL_WINEPREFIX} WINEDEBUG=-all)
# One Wine process for the whole run: a process per test would spend the run starting Wine. The
# keyboard tests run in a second process whose main window is in front (simhost/os.h): their keys go
# through the system's keyboard (SendInput) to the module's DirectInput device. Left out: the test
# that counts open files through /proc (Linux's), and the two that make the keyboard device refuse,
# lose or garble its input, which only the Linux host's keyboard seam can.
set(MIRL_KEYBOARD_TESTS "KeyboardShortcuts.*:KeyboardDevice.*:McduShortcuts.*")
set(MIRL_WINDOWS_FILTER "-NavDataGauge.ReleaseClosesTheFilesAndTheNextFrameOpensThemAgain:${MIRL_KEYBOARD_TESTS}")
set(MIRL_KEYBOARD_FILTER "${MIRL_KEYBOARD_TESTS}-KeyboardDevice.ARefusedOrLost*:KeyboardDevice.KeysOfNonsense*")
add_test(NAME windows-harness COMMAND mirl-tests --gtest_brief=1
         --gtest_filter=${MIRL_WINDOWS_FILTER} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_test(NAME windows-harness-keyboard COMMAND mirl-tests --gtest_brief=1
         --gtest_filter=${MIRL_KEYBOARD_FILTER} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(windows-harness-keyboard PROPERTIES
                     ENVIRONMENT "${MIRL_WINE_ENVIRONMENT};MIRL_MAIN_WINDOW_IN_FRONT=1" TIMEOUT 900
                     RESOURCE_LOCK wine-desktop)
# Top-level windows are the whole desktop's: two Windows programs at once would find each other's
# interface module and main window, so the programs under Wine take turns.
set_tests_properties(windows-harness PROPERTIES ENVIRONMENT "${MIRL_WINE_ENVIRONMENT}" TIMEOUT 900
                     RESOURCE_LOCK wine-desktop)

# Across the two builds, each direction once: the settings file the Windows cockpit writes (through
# the system's profile functions) is what the Linux cockpit starts from, and the other way round;
# and the map's drawing pass through the system's GDI is the one our software rasteriser draws from
# the same calls, pixel for pixel outside the text boxes.
add_executable(mirl-settings-exchange tests/exchange/settings_exchange.cpp)
target_link_libraries(mirl-settings-exchange PRIVATE simhost)
add_executable(mirl-gdi-pass tests/exchange/gdi_pass.cpp)
target_link_libraries(mirl-gdi-pass PRIVATE mirl_module_static)
set(MIRL_EXCHANGE ${CMAKE_BINARY_DIR}/exchange)
set(MIRL_LINUX_BIN ${MIRL_HOST_BUILD}/bin)
function(mirl_exchange name first second)
  add_test(NAME ${name}-1 COMMAND ${first})
  add_test(NAME ${name}-2 COMMAND ${second})
  set_tests_properties(${name}-1 PROPERTIES FIXTURES_SETUP ${name} ENVIRONMENT "${MIRL_WINE_ENVIRONMENT}"
                       RESOURCE_LOCK wine-desktop)
  set_tests_properties(${name}-2 PROPERTIES FIXTURES_REQUIRED ${name} ENVIRONMENT "${MIRL_WINE_ENVIRONMENT}"
                       RESOURCE_LOCK wine-desktop)
endfunction()
mirl_exchange(settings-windows-to-linux
  "${MIRL_WINE};$<TARGET_FILE:mirl-settings-exchange>;write;Z:${MIRL_EXCHANGE}/from-windows"
  "${MIRL_LINUX_BIN}/mirl-settings-exchange;read;${MIRL_EXCHANGE}/from-windows")
mirl_exchange(settings-linux-to-windows
  "${MIRL_LINUX_BIN}/mirl-settings-exchange;write;${MIRL_EXCHANGE}/from-linux"
  "${MIRL_WINE};$<TARGET_FILE:mirl-settings-exchange>;read;Z:${MIRL_EXCHANGE}/from-linux")
mirl_exchange(gdi-pass-windows-to-linux
  "${MIRL_WINE};$<TARGET_FILE:mirl-gdi-pass>;draw;Z:${MIRL_EXCHANGE}/gdi"
  "${MIRL_LINUX_BIN}/mirl-gdi-pass;compare;${MIRL_EXCHANGE}/gdi")
