# Toolchain file for 64-bit Windows:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LEXORN_MINGW_TRIPLE x86_64-w64-mingw32)
set(LEXORN_WINE_NAMES wine64 wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGWToolchain.cmake)
