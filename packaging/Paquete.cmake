# The Debian package (cpack -G DEB): name and version from project(), run-time
# libraries found by dpkg-shlibdeps (Qt and its SVG plugins among them), plus
# the fonts and Qt's Spanish texts the program loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvandia)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kestrova)
set(CPACK_PACKAGE_CONTACT "Kestrova <soporte@kestrova.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "EuroMillions betting systems / sistemas de apuestas del EuroMillones")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/ComprimirManuales.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.kestrova.com/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
# A PDF viewer shows the manual from the Help menu.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "cups, printer-driver-cups-pdf, xdg-utils, evince | pdf-viewer")
# The long description: English, then Spanish; CPack puts the summary above it
# as the synopsis and indents it for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "ZORVANDIA builds betting systems for the EuroMillions lottery from the marked
numbers and stars, filters them with ten filters, reduces them to a smaller
covering system, checks them against winning combinations and past draws, and
prints them on the official slips or on paper. Spanish and English; includes
zorvandia-cli for the command line.
.
ZORVANDIA genera sistemas de apuestas del EuroMillones con los números y
estrellas marcados, los filtra con diez filtros, los reduce a un sistema menor
que los cubre, los escruta con combinaciones ganadoras y sorteos pasados y los
imprime en los boletos oficiales o en papel. En español e inglés; incluye
zorvandia-cli para la línea de órdenes.")
include(CPack)
