# Cross build for 32-bit Windows with mingw-w64: the posix-threads compiler, whose standard library
# has std::thread and std::mutex. Everything links statically (libgcc, libstdc++, winpthread), so a
# binary imports only the system's DLLs. Programs run under Wine when a test runs them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MIRL_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_CXX_COMPILER ${MIRL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${MIRL_MINGW_PREFIX}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MIRL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# SSE2 doubles, as on the 64-bit build: the x87 unit's wider intermediates would round differently.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
find_program(MIRL_WINE wine)
if(MIRL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MIRL_WINE})
endif()
set(MIRL_OBJDUMP ${MIRL_MINGW_PREFIX}-objdump)
