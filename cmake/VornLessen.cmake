# The lesson scripts data/lessons/*.txt are copied beside the executable in the build tree,
# where the program and the tests find them, and installed in the data directory. The folder
# may hold any number of scripts, none included.
file(GLOB vorn_lesbestanden CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/lessons/*.txt)
set(vorn_lessen_kopieen)
foreach(les IN LISTS vorn_lesbestanden)
  get_filename_component(naam ${les} NAME)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${naam}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${les} ${CMAKE_BINARY_DIR}/${naam}
    DEPENDS ${les}
    VERBATIM)
  list(APPEND vorn_lessen_kopieen ${CMAKE_BINARY_DIR}/${naam})
endforeach()
add_custom_target(vorn_lessen ALL DEPENDS ${vorn_lessen_kopieen})
if(vorn_lesbestanden)
  install(FILES ${vorn_lesbestanden} DESTINATION ${VORN_DATAMAP})
endif()
