# End-to-end test of the Windows program under Wine: a copy of lexorn.exe
# carrying a small dictionary checks texts with CR LF line ends and a
# Ctrl-Z byte, named with accents, given on standard input, and kept in a
# folder past the 260-character limit, and its output must be the bytes
# that the Linux program writes.
#
#   cmake -DEMULATOR=<wine command> -DBARE=<lexorn-bare.exe>
#         -DWRITER=<lexorn-archive.exe> -DWORK=<folder> -P WindowsEndToEnd.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/plain.aff "SET ISO8859-2\n")
file(WRITE ${WORK}/plain.dic "3\nalma\nfa\nalmafa\n")
execute_process(
  COMMAND ${EMULATOR} ${WRITER} ${BARE} lexorn.exe hu.aff=plain.aff hu.dic=plain.dic
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "could not make the test program: ${result}")
endif()

# A folder nested past 260 characters, with accents in its names, holding a
# copy of the program and a text.
set(deep deep)
string(LENGTH "${WORK}/${deep}" length)
while(length LESS 300)
  string(APPEND deep "/egy-hosszú-mappanév-ékezetekkel")
  string(LENGTH "${WORK}/${deep}" length)
endwhile()
file(MAKE_DIRECTORY ${WORK}/${deep})
file(COPY_FILE ${WORK}/lexorn.exe ${WORK}/${deep}/lexorn.exe)

string(ASCII 26 ctrlZ)
set(text "alma xyzzy kéz\r\nfa qq-\r\nww\r\nalma${ctrlZ} zz\r\n")
set(expected "xyzzy\t\nkéz\t\nqq-ww\t\nalma${ctrlZ}\talma, \nzz\t\n")
file(WRITE "${WORK}/levél-ő.txt" "${text}")
file(WRITE "${WORK}/${deep}/levél.txt" "${text}")
file(WRITE ${WORK}/expected.txt "${expected}")

set(failures 0)
# run(name program stdin expected-stdout expected-stderr expected-status args...)
function(run name program input out err status)
  if(input)
    set(inputOption INPUT_FILE ${input})
  endif()
  execute_process(COMMAND ${EMULATOR} ${program} ${ARGN}
    WORKING_DIRECTORY ${WORK} ${inputOption}
    OUTPUT_FILE ${WORK}/out.txt ERROR_VARIABLE actualErr RESULT_VARIABLE actualStatus)
  file(READ ${WORK}/out.txt actualOut HEX)
  string(HEX "${out}" expectedOut)
  if(NOT actualOut STREQUAL expectedOut OR NOT actualErr STREQUAL err
     OR NOT actualStatus STREQUAL status)
    file(READ ${WORK}/out.txt shown)
    message(SEND_ERROR "${name}: status ${actualStatus} (expected ${status})\n"
      "stdout: [${shown}]\nexpected: [${out}]\nstderr: [${actualErr}]\nexpected: [${err}]")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

run("accented name" lexorn.exe "" "${expected}" "" 0 "levél-ő.txt")
run("standard input" lexorn.exe "${WORK}/levél-ő.txt" "${expected}" "" 0 -)
run("text past 260 characters" lexorn.exe "" "${expected}" "" 0 "${deep}/levél.txt")
run("program past 260 characters" ${WORK}/${deep}/lexorn.exe "" "${expected}" "" 0 "levél-ő.txt")
run("missing file" lexorn.exe "" "" "Error - cannot open the nincs-ilyen-fájl.txt\n" 1
    "nincs-ilyen-fájl.txt")
run("folder" lexorn.exe "" "" "Error - cannot open the deep\n" 1 deep)
run("version" lexorn.exe "" "Lexorn 1.0\n" "" 0 --version)

# Suggestions on worker threads: a text of many misspellings, repeats and
# words hyphenated across line ends gives the one-thread output on four.
set(many "")
foreach(word alma fa almafa)
  foreach(letter b c d e g h i k l m n o p r s t u v x y z)
    string(APPEND many "${word}${letter} ${letter}${word} ${word}-\r\n${letter}fa alma${letter}fa\r\n")
  endforeach()
endforeach()
file(WRITE ${WORK}/many.txt "${many}${many}")
execute_process(COMMAND ${EMULATOR} lexorn.exe -j 1 many.txt WORKING_DIRECTORY ${WORK}
  OUTPUT_FILE ${WORK}/many-1.txt RESULT_VARIABLE status1)
file(READ ${WORK}/many-1.txt manyExpected)
string(LENGTH "${manyExpected}" manyLength)
if(NOT status1 EQUAL 0 OR manyLength LESS 1000)
  message(SEND_ERROR "many misspellings on one thread: status ${status1}, ${manyLength} bytes")
  math(EXPR failures "${failures} + 1")
endif()
run("many misspellings on four threads" lexorn.exe "" "${manyExpected}" "" 0 -j4 many.txt)

# An affix file that fails to load: its messages are said once, however
# many threads build rules from it.
file(WRITE ${WORK}/broken.aff "SET ISO8859-2\nSFX A Y 2\nSFX A 0 k .\n")
execute_process(
  COMMAND ${EMULATOR} ${WRITER} ${BARE} broken.exe hu.aff=broken.aff hu.dic=plain.dic
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
execute_process(COMMAND ${EMULATOR} broken.exe -j 1 many.txt WORKING_DIRECTORY ${WORK}
  OUTPUT_FILE ${WORK}/broken-1.txt ERROR_VARIABLE brokenErr)
file(READ ${WORK}/broken-1.txt brokenExpected)
if(NOT result EQUAL 0 OR NOT brokenErr MATCHES "^[^\n]+\n[^\n]+\n$")
  message(SEND_ERROR "broken affix file on one thread: [${brokenErr}]")
  math(EXPR failures "${failures} + 1")
endif()
run("broken affix file on three threads" broken.exe "" "${brokenExpected}" "${brokenErr}" 0
    -j 3 many.txt)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
