# lexorn_embed_dictionary(<target> <bare> <aff> <dic>)
#
# Builds ${CMAKE_BINARY_DIR}/<target> (<target>.exe on Windows): a copy of the executable target <bare>
# with an archive of the two dictionary files appended (entries hu.aff and
# hu.dic), so that the one file works alone wherever it is copied. The custom
# target <target> (part of ALL) stands for it; it is rebuilt when <bare>, the
# archive writer or either file changes.
#
# Installing puts it in bin/. Stripping drops everything appended to an
# executable, so `cmake --install --strip` strips a copy of <bare> and appends
# the archive afterwards; the installed program keeps its dictionary either
# way. Packaging steps that strip installed files must do the same.

include_guard(GLOBAL)
include(GNUInstallDirs)

function(lexorn_embed_dictionary target bare aff dic)
  set(output ${CMAKE_BINARY_DIR}/${target}${CMAKE_EXECUTABLE_SUFFIX})
  set(entries)
  foreach(file IN ITEMS ${aff} ${dic})
    if(EXISTS ${file})
      list(APPEND entries ${file})
    else()
      # Build the program without the missing file rather than break the
      # build; configuring again once the folder changes picks it up.
      message(WARNING "${file} does not exist: ${target} is built without it")
      get_filename_component(folder ${file} DIRECTORY)
      if(IS_DIRECTORY ${folder})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder})
      endif()
    endif()
  endforeach()

  add_custom_command(OUTPUT ${output}
    COMMAND lexorn-archive $<TARGET_FILE:${bare}> ${output} ${entries}
    DEPENDS ${bare} lexorn-archive ${entries}
    COMMENT "Appending the dictionary to ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})

  install(CODE "
    set(LEXORN_EMBED_OUTPUT \"${output}\")
    set(LEXORN_EMBED_BARE \"$<TARGET_FILE:${bare}>\")
    set(LEXORN_EMBED_WRITER \"$<TARGET_FILE:lexorn-archive>\")
    set(LEXORN_EMBED_ENTRIES \"${entries}\")
    set(LEXORN_EMBED_STRIP \"${CMAKE_STRIP}\")
    set(LEXORN_EMBED_DESTINATION \"${CMAKE_INSTALL_BINDIR}\")
    include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/InstallEmbedded.cmake\")
  ")
endfunction()
