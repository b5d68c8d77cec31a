# A Debian package of the install tree: `cpack -G DEB` in the build folder, or scripts/package.
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorn & Simulatie developers")
set(CPACK_PACKAGE_CONTACT "The Vorn & Simulatie developers <ontwikkelaars@vornsimulatie.nl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "probability lessons with simulated experiments, in Dutch")
# Lines of the long description stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Vorn & Simulatie teaches probability to pupils of 15 to 17: eleven\n\
experiments with dice, coins, a Galton board, lotto and apples run slowly or\n\
quickly while a frequency chart grows, and step-by-step lessons explain them.\n\
The whole program is in Dutch.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips its packages' programs, without the compiler's notes (VornStrip.cmake).
set(CPACK_STRIP_FILES OFF)
set(CPACK_VORN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/VornStrip.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vornsimulatie.nl/)
# The libraries come from the executable; the fonts are the Arial-compatible ones the layout measures with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")  # and Qt's own texts in Dutch

include(CPack)
