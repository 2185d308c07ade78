# Makes the Wine prefix that CMAKE_CROSSCOMPILING_EMULATOR names (in the
# build folder) once, at configure time, quietly: the first program run
# under Wine would otherwise make it in the middle of a build step or test
# and time it out.
set(LEXORN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
if(NOT EXISTS ${LEXORN_WINE_PREFIX}/system.reg)
  message(STATUS "Making the Wine prefix ${LEXORN_WINE_PREFIX}")
  execute_process(
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 600)
  if(NOT result EQUAL 0)
    message(WARNING "wineboot --init failed (${result}): tests under Wine may fail")
  endif()
endif()
