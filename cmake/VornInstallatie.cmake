# The desktop's view of the program: its menu entry and its AppStream description. The
# executable, the data folder and the icons are installed where they are built.
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${VORN_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${VORN_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence statement where Debian looks for it, in every install.
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
