# CPack runs this on the staged tree before it packs it: the programs lose their symbols and the
# compiler's .comment and .note sections, as dh_strip leaves Debian's.
file(GLOB_RECURSE programmas LIST_DIRECTORIES false ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*)
if(NOT programmas)
  message(FATAL_ERROR "VornStrip: no program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(programma IN LISTS programmas)
  execute_process(COMMAND ${CPACK_VORN_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
                          ${programma} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "VornStrip: strip failed on ${programma}")
  endif()
endforeach()
