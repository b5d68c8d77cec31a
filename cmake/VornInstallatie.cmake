# The desktop's view of the program: its menu entry and its AppStream description. The
# executable, the data folder and the icons are installed where they are built.
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${VORN_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${VORN_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence statement where Debian looks for it, in every install.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page and the package's changelog, compressed as Debian wants them: -n leaves the
# name and time out of the gzip header, so that the same sources give the same files. The
# package is built here from its own sources, a native package, so its changelog is
# changelog.gz, in Debian's format.
set(VORN_DATAMAP_VOL ${CMAKE_INSTALL_FULL_DATADIR}/vorn)
configure_file(${PROJECT_SOURCE_DIR}/data/man/vorn.1.in ${CMAKE_BINARY_DIR}/vorn.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
find_program(VORN_GZIP gzip REQUIRED)
set(vorn_gzips)
foreach(naam vorn.1 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${naam}.gz
    COMMAND ${VORN_GZIP} -9nkf ${naam}
    DEPENDS ${CMAKE_BINARY_DIR}/${naam}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
  list(APPEND vorn_gzips ${CMAKE_BINARY_DIR}/${naam}.gz)
endforeach()
add_custom_target(vorn_documenten ALL DEPENDS ${vorn_gzips})
install(FILES ${CMAKE_BINARY_DIR}/vorn.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Why the lessons' Windows-1252 encoding is no fault, for lintian.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/vorn.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vorn)
