# Shared part of the MinGW-w64 toolchain files (mingw-w64-x86_64.cmake,
# mingw-w64-i686.cmake): cross-builds Windows programs with Debian's
# g++-mingw-w64 packages, and runs them under Wine for tests and build
# steps where Wine is installed. LEXORN_MINGW_TRIPLE names the target.

set(CMAKE_SYSTEM_NAME Windows)
# The POSIX thread model: GoogleTest needs std::mutex, which the win32
# model of this GCC lacks. Lexorn's own lock is a Windows one either way.
set(CMAKE_C_COMPILER ${LEXORN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEXORN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LEXORN_MINGW_TRIPLE}-windres)

# Libraries for the target (zlib from libz-mingw-w64-dev) live in the
# triple's folder beside the compiler's bin/ folder.
find_program(LEXORN_MINGW_GCC ${CMAKE_C_COMPILER} REQUIRED)
get_filename_component(LEXORN_MINGW_PREFIX ${LEXORN_MINGW_GCC} DIRECTORY)
get_filename_component(LEXORN_MINGW_PREFIX ${LEXORN_MINGW_PREFIX} DIRECTORY)
set(CMAKE_FIND_ROOT_PATH ${LEXORN_MINGW_PREFIX}/${LEXORN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: the C and C++ runtimes linked in, no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs the build's own tools (the archive writer) and the tests, in a
# prefix of its own inside the build folder, without its debug chatter.
find_program(LEXORN_WINE NAMES ${LEXORN_WINE_NAMES})
if(LEXORN_WINE AND CMAKE_BINARY_DIR)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= ${LEXORN_WINE})
endif()
