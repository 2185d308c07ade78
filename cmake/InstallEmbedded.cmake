# Install step of lexorn_embed_dictionary (EmbedDictionary.cmake), run by
# `cmake --install`. Without --strip it installs the built program as it is.
# With --strip it strips a copy of the bare program first and appends the
# archive to that, because stripping an executable drops appended data.

set(source ${LEXORN_EMBED_OUTPUT})
if(CMAKE_INSTALL_DO_STRIP AND LEXORN_EMBED_STRIP)
  set(stripped ${LEXORN_EMBED_OUTPUT}-stripped)
  execute_process(
    COMMAND ${LEXORN_EMBED_STRIP} -o ${stripped}.bare ${LEXORN_EMBED_BARE}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "stripping ${LEXORN_EMBED_BARE} failed: ${result}")
  endif()
  execute_process(
    COMMAND ${LEXORN_EMBED_WRITER} ${stripped}.bare ${stripped}
            ${LEXORN_EMBED_ENTRIES}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appending the dictionary to ${stripped} failed: ${result}")
  endif()
  set(source ${stripped})
endif()

get_filename_component(name ${LEXORN_EMBED_OUTPUT} NAME)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${LEXORN_EMBED_DESTINATION}"
  TYPE PROGRAM FILES ${source} RENAME ${name})
