# Test: `cmake --install --strip` yields a program that still carries its
# dictionary and runs from a folder whose path is longer than 260 characters.
#
#   cmake -DBUILD_DIR=... -DCHECKER=... -DENTRIES=name=path;... -P InstallTest.cmake

set(prefix ${BUILD_DIR}/install-test)
foreach(level RANGE 1 6)
  string(APPEND prefix "/a-rather-long-folder-name-to-exceed-the-old-limit-${level}")
endforeach()
file(REMOVE_RECURSE ${BUILD_DIR}/install-test)

execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --strip
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install --strip failed: ${result}")
endif()

set(program ${prefix}/bin/lexorn)
if(NOT EXISTS ${program})
  message(FATAL_ERROR "${program} was not installed")
endif()
execute_process(COMMAND ${CHECKER} --check ${program} ${ENTRIES}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed program lost its dictionary")
endif()

# The program itself must find the archive through its own long path.
file(WRITE ${BUILD_DIR}/install-test/empty.txt "")
execute_process(COMMAND ${program} ${BUILD_DIR}/install-test/empty.txt
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed program on an empty text: status ${result}, "
    "stdout \"${out}\", stderr \"${err}\"")
endif()
