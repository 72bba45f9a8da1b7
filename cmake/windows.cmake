# The Windows build, after the module's layers (included from CMakeLists.txt when WIN32): the art
# drawn by the Linux build's mirl-art as the DLL's bitmap resources, the module a second time as the
# release a simmer installs, the sound library double as a DLL exporting by ordinal only, and the
# checks on what the DLLs export and import.
set(MIRL_HOST_BUILD "" CACHE PATH "The Linux build whose mirl-art draws the module's bitmaps")
set(MIRL_ART ${MIRL_HOST_BUILD}/bin/mirl-art)
if(NOT EXISTS ${MIRL_ART})
  message(FATAL_ERROR "The Windows build draws its bitmaps with the Linux build's mirl-art; build that first "
                      "(cmake --preset release && cmake --build --preset release --target mirl-art), or set MIRL_HOST_BUILD")
endif()
# Every picture as a .bmp file and a resource script naming each by its id; windres compiles them
# into the DLL's resource section, where the simulator finds them through the module handle.
enable_language(RC)
set(MIRL_BITMAP_DIR ${CMAKE_BINARY_DIR}/generated/bitmaps)
set(MIRL_BITMAP_RC ${MIRL_BITMAP_DIR}/bitmaps.rc)
add_custom_command(OUTPUT ${MIRL_BITMAP_RC}
  COMMAND ${MIRL_ART} --rc ${MIRL_BITMAP_DIR}
  DEPENDS ${MIRL_ART}
  COMMENT "Drawing the module's bitmaps"
  VERBATIM)
target_sources(mirl_module PRIVATE ${MIRL_BITMAP_RC} platform/win32/xp/tick_count.cpp)

# The release: the same code and pictures, exporting only what the simulator looks up (the test
# build's developer read-out stays out). scripts/package.sh puts it into the simmer's package.
add_library(mirl_module_release MODULE ${MIRL_MODULE_OBJECTS} ${MIRL_BITMAP_RC} platform/win32/xp/tick_count.cpp
            cockpit/Mirl-release.def)
set_target_properties(mirl_module_release PROPERTIES OUTPUT_NAME Mirl PREFIX "" SUFFIX ".gau"
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/release)
target_link_libraries(mirl_module_release PRIVATE mirl_platform)
# Without the debugging information the test build keeps.
target_link_options(mirl_module_release PRIVATE -s)

# Our stand-in for the outside sound library: a DLL whose entries have numbers and no names.
add_library(fssound MODULE simhost/sound_library/fssound.cpp simhost/sound_library/FSSound.def)
target_include_directories(fssound PRIVATE ${CMAKE_SOURCE_DIR})
set_target_properties(fssound PROPERTIES OUTPUT_NAME FSSound PREFIX "" SUFFIX ".dll")

enable_testing()
# What the DLL exports and imports, as the system's loader reads its tables.
find_program(MIRL_OBJDUMP_PROGRAM ${MIRL_OBJDUMP} REQUIRED)
add_test(NAME windows-dll-tables
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${MIRL_OBJDUMP_PROGRAM} -DMODULE=$<TARGET_FILE:mirl_module>
          -DMODULE_DEF=${CMAKE_SOURCE_DIR}/cockpit/Mirl.def
          -DRELEASE=$<TARGET_FILE:mirl_module_release> -DSOUND=$<TARGET_FILE:fssound>
          -DBITMAPS=${CMAKE_SOURCE_DIR}/module/bitmaps.def -P ${CMAKE_SOURCE_DIR}/cmake/check_dll_tables.cmake)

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
# why: the rendering, window and web-server tests and those that draw text or decode pictures (cairo, SDL
# and the server are the Linux host's), the command-line tools and the navigation data importer (Linux programs, with zlib), our
# own profile writer's tests (Windows writes profiles itself), and the instance folder test (POSIX
# processes).
file(GLOB MIRL_WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS tests/*/*.cpp)
list(FILTER MIRL_WINDOWS_TEST_SOURCES EXCLUDE REGEX "/tests/exchange/") # programs of their own, below
file(GLOB MIRL_WINDOWS_LEFT_OUT CONFIGURE_DEPENDS tests/render/*.cpp tests/window/*.cpp tests/serve/*.cpp tests/tools/*.cpp)
foreach(file simhost/tool_errors_test fms/navdata_import_test module/bitmaps_test ecam/sd_pages_test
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
# The densest map pass timed on the system's GDI (bench/nd_wine.sh); built, not a test.
add_executable(mirl-nd-wine bench/nd_wine.cpp)
target_include_directories(mirl-nd-wine PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(mirl-nd-wine PRIVATE mirl_module_static)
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

# A host of the simulator's gauge interface written in C from the interface's published offsets
# alone (it includes nothing of ours): it loads an installed package's Mirl.gau and reports every
# problem it finds. tests/abi_host/run.sh runs it on the package that scripts/package.sh builds.
enable_language(C)
add_executable(mirl-abi-host tests/abi_host/abi_host.c)
set_target_properties(mirl-abi-host PROPERTIES OUTPUT_NAME abi_host C_STANDARD 11 C_EXTENSIONS OFF)
# Function pointers go into the simulator's table as the plain pointers C allows only as an extension.
target_compile_options(mirl-abi-host PRIVATE -Wno-pedantic)
target_link_libraries(mirl-abi-host PRIVATE user32 gdi32)

# The package as a simmer gets it, with the objdump check of the DLL inside it, and the C host on
# that package, which must report "0 problems".
option(MIRL_ABI_HOST_TEST "Run the C host of the published gauge interface on the package" ON)
add_test(NAME windows-package COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package.sh ${CMAKE_BINARY_DIR}/dist)
set_tests_properties(windows-package PROPERTIES FIXTURES_SETUP windows-package TIMEOUT 600)
if(MIRL_ABI_HOST_TEST)
  add_test(NAME windows-abi-host COMMAND bash ${CMAKE_SOURCE_DIR}/tests/abi_host/run.sh --zip ${CMAKE_BINARY_DIR}/dist/Mirl.zip)
  set_tests_properties(windows-abi-host PROPERTIES FIXTURES_REQUIRED windows-package ENVIRONMENT "${MIRL_WINE_ENVIRONMENT}"
                       RESOURCE_LOCK wine-desktop TIMEOUT 900)
endif()

# The C host's own check: a small module written in C from the published offsets (one gauge with an
# element of every kind and a mouse list) in which it must find no problem, and the same module with
# two faults it must report: its needle's callback in the C calling convention, and a picture with
# see-through pixels shown without the transparency flag.
foreach(variant good faults)
  add_library(mirl-abi-sample-${variant} MODULE tests/abi_host/sample_module.c tests/abi_host/sample_module.rc)
  set(folder ${CMAKE_BINARY_DIR}/abi-sample/${variant})
  set_target_properties(mirl-abi-sample-${variant} PROPERTIES OUTPUT_NAME Mirl PREFIX "" SUFFIX ".gau" C_STANDARD 11
                        C_EXTENSIONS OFF LIBRARY_OUTPUT_DIRECTORY ${folder}/Gauges)
  target_compile_options(mirl-abi-sample-${variant} PRIVATE -Wno-pedantic)
  file(WRITE ${folder}/panel.cfg "[Window00]\nsize_mm=40,40\ngauge00=Mirl!Sample, 0, 0, 40, 40\n")
  add_test(NAME windows-abi-host-sample-${variant} COMMAND mirl-abi-host Z:${folder} 50 1)
  set_tests_properties(windows-abi-host-sample-${variant} PROPERTIES ENVIRONMENT "${MIRL_WINE_ENVIRONMENT}"
                       RESOURCE_LOCK wine-desktop TIMEOUT 120)
endforeach()
target_compile_definitions(mirl-abi-sample-faults PRIVATE SAMPLE_FAULTS)
set_tests_properties(windows-abi-host-sample-good PROPERTIES PASS_REGULAR_EXPRESSION "\n0 problems")
set_tests_properties(windows-abi-host-sample-faults PROPERTIES PASS_REGULAR_EXPRESSION
                     "Sample: a sprite shows bitmap 103[^\n]*USE_TRANSPARENCY.*Sample: a needle's update_cb is not stdcall.*\n2 problems")
