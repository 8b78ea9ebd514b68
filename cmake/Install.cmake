# Installs the game with its desktop integration, and builds a Debian package
# from the very same rules, so `cmake --install` and the .deb cannot drift apart.

set(QUORBIX_DATA ${PROJECT_SOURCE_DIR}/data)
set(QUORBIX_HOMEPAGE https://github.com/quorbix/quorbix2)
set(QUORBIX_ICON_SIZES 16 24 32 48 64 128 256)

# Debian keeps games in <prefix>/games (policy 11.11), outside some desktop
# sessions' PATH; a plain install puts the game there too, so that it and
# the package agree.
set(QUORBIX_INSTALL_GAMESDIR games CACHE STRING "Directory under the prefix for the game's executable")

install(TARGETS quorbix2 RUNTIME DESTINATION ${QUORBIX_INSTALL_GAMESDIR})

# The desktop entry starts the game by its full path, which is known only
# when installing: the package installs under /usr, a plain install under
# whatever prefix it is given.
install(CODE "set(QUORBIX_DESKTOP_SOURCE [[${QUORBIX_DATA}/${QUORBIX_APP_ID}.desktop]])
set(QUORBIX_DESKTOP_STAGED [[${CMAKE_CURRENT_BINARY_DIR}/desktop/${QUORBIX_APP_ID}.desktop]])
set(QUORBIX_DESKTOP_EXEC [[${QUORBIX_INSTALL_GAMESDIR}/quorbix2]])
set(QUORBIX_DESKTOP_DESTINATION [[${CMAKE_INSTALL_DATADIR}/applications]])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake)
install(FILES ${QUORBIX_DATA}/${QUORBIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${QUORBIX_DATA}/icons/${QUORBIX_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Hand-checked renderings: desktops that cannot scale SVG, or scale it poorly
# at small sizes, pick these.
foreach(size IN LISTS QUORBIX_ICON_SIZES)
  install(FILES ${QUORBIX_DATA}/icons/${size}x${size}/${QUORBIX_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian requires these in every package; a plain install gets them too.
install(FILES ${QUORBIX_DATA}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(QUORBIX_PACKAGE_MAINTAINER "The Quorbix2 developers <quorbix2@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
configure_file(${QUORBIX_DATA}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog @ONLY)

# Debian wants the manual page and changelog gzipped; -n leaves out the name
# and time stamp so that rebuilding gives the same bytes.
find_program(QUORBIX_GZIP gzip)
if(QUORBIX_GZIP)
  set(docs_in ${QUORBIX_DATA}/quorbix2.6 ${CMAKE_CURRENT_BINARY_DIR}/changelog)
  set(docs_out)
  foreach(doc IN LISTS docs_in)
    get_filename_component(name ${doc} NAME)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${out}
      COMMAND ${QUORBIX_GZIP} -9n -c ${doc} > ${out}
      DEPENDS ${doc} VERBATIM)
    list(APPEND docs_out ${out})
  endforeach()
  add_custom_target(quorbix2-docs ALL DEPENDS ${docs_out})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorbix2.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${QUORBIX_DATA}/quorbix2.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

if(BUILD_TESTING)
  quorbix_add_client_test(NAME desktop-validate LABELS package NEEDS desktop-file-validate appstreamcli
                          COMMAND ${PROJECT_SOURCE_DIR}/scripts/validate-desktop)
  set_tests_properties(desktop-validate PROPERTIES TIMEOUT 120)
  # Packs what this tree builds, so it runs after the build like every test.
  # CPack works out the dependencies with dpkg-shlibdeps, which needs file.
  quorbix_add_client_test(NAME package-lintian LABELS package NEEDS lintian dpkg-deb dpkg-shlibdeps file
                          COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-package ${PROJECT_BINARY_DIR})
  set_tests_properties(package-lintian PROPERTIES TIMEOUT 300)
endif()

# Debian package -------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbix2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorbix2 developers")
set(CPACK_PACKAGE_CONTACT "${QUORBIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORBIX_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# CPack puts the summary above this as the Debian synopsis line; the lines
# are kept short because dpkg and apt show them as they are.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quorbix2 is a maths reaction game for two players sharing one keyboard."
  "Numbers appear one after another on a moving coloured disc, next to a"
  "divider. Whoever thinks the number is a solution (the divider divides it,"
  "after the operation number is added or subtracted in those games) presses"
  "their own answer key first: a point when right, a point lost when wrong.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs with DESTDIR, so that CMAKE_INSTALL_PREFIX is /usr while the
# package is staged and the desktop entry names the path the game will have.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORBIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORBIX_HOMEPAGE})
# dpkg-shlibdeps (from dpkg-dev) reads the linked Qt libraries off the binary,
# so Depends follows whatever Qt the package was built against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for compact fonts; these are the nearest free ones.
# Qt's own catalogues translate the texts Qt draws itself. Arabic, Hebrew,
# Greek, Cyrillic, Devanagari and the Chinese, Japanese and Korean scripts
# take their glyphs from the Noto faces.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, fonts-inconsolata, qt6-translations-l10n, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Without this a source package would sweep up the build trees and git data.
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/\\\\.git/" "/\\\\.cache/")

include(CPack)
