# The Debian package: `cpack -G DEB` in a build folder makes qubrix-sudoku_<version>_<arch>.deb
# from the install rules. dpkg-shlibdeps finds the libraries the programs link; the plugin,
# translations and fonts the game loads at run time are named here.
set(CPACK_PACKAGE_NAME "qubrix-sudoku")
set(CPACK_PACKAGE_VENDOR "Qubrix")
set(CPACK_PACKAGE_CONTACT "Qubrix <games@qubrix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku levels from 4 to 16 rows, in Simplified Chinese")
set(CPACK_PACKAGE_DESCRIPTION "Qubrix数独 is a Sudoku game of numbered levels: boards of 4, 6, 8, 9, 12, 15 or 16 rows, some with the diagonal rule. It keeps the player's progress and best times, and a hidden editor stores new levels.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "qubrix-sudoku")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so dpkg-shlibdeps cannot see them: the SQLite driver, the Chinese
# translation of Qt's own buttons and menus, and the fonts that stand in for 宋体 and 隶书.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite (>= 6.4), qt6-translations-l10n, fonts-arphic-gbsn00lp, fonts-arphic-ukai")

set(CPACK_GENERATOR "DEB")
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build" "\\\\.db$")
include(CPack)
