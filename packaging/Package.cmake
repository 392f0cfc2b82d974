# The Debian package: `cpack -G DEB` in a build folder configured with
# -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games makes qubrix-sudoku_<version>-1_<arch>.deb from the install
# rules, the programs in /usr/games as Debian keeps games. dpkg-shlibdeps finds the libraries
# the programs link; the plugin, translations and fonts the game loads at run time are named
# here. Words: the staging tree is the install cpack makes before it packs it.
set(CPACK_PACKAGE_NAME "qubrix-sudoku")
set(CPACK_PACKAGE_VENDOR "Qubrix")
set(CPACK_PACKAGE_CONTACT "Qubrix <games@qubrix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku levels from 4 to 16 rows, in Simplified Chinese")
# Lines under 80 characters; CPack puts the blank in front of each.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Qubrix数独 is a Sudoku game of numbered levels: boards of 4, 6, 8, 9, 12,"
  "15 or 16 rows with rectangular blocks, some with the diagonal rule. The"
  "interface is in Simplified Chinese."
  ""
  "It keeps the player's progress and best times in the player's data folder,"
  "and a hidden editor completes boards and stores them as new levels. The"
  "authors' tool qubrix-levels checks, grades, imports and exports levels.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "qubrix-sudoku")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StagingCheck.cmake)
# The manual pages name the configured prefix's files, so the package's must be /usr.
set(CPACK_QUBRIX_CONFIGURED_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so dpkg-shlibdeps cannot see them: the SQLite driver, the Chinese
# translation of Qt's own buttons and menus, and the fonts that stand in for 宋体 and 隶书.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite (>= 6.4), qt6-translations-l10n, fonts-arphic-gbsn00lp, fonts-arphic-ukai")
# Without the Wayland plugin the game still runs, through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_GENERATOR "DEB")
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build" "\\\\.db$")
include(CPack)

# The changes of the releases and of the package, compressed as Debian keeps them.
set(changelogs "")
foreach(changelog changelog changelog.Debian)
  set(compressed ${PROJECT_BINARY_DIR}/packaging/${changelog}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/${changelog} > ${compressed}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${changelog}
    VERBATIM)
  list(APPEND changelogs ${compressed})
endforeach()
add_custom_target(changelogs ALL DEPENDS ${changelogs})
install(FILES ${changelogs} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qubrix-sudoku)
# The delivered database stays read-only to everyone, as in any other install.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME qubrix-sudoku)
