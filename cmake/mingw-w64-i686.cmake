# Toolchain file for 32-bit Windows:
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
# Its tests run where Wine's 32-bit side (wine32) is installed.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(LEXORN_MINGW_TRIPLE i686-w64-mingw32)
set(LEXORN_WINE_NAMES wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWToolchain.cmake)
