# Installs the game for Windows as one folder that runs wherever it is put,
# a USB stick included: the program beside the Qt and MinGW libraries it
# loads, Qt's plugins for the Windows platform and style, Qt's own catalogues
# and the licences. CPack makes of that folder a per-user NSIS installer and
# a portable zip, so the two cannot differ.
#
# Included from Install.cmake when building for Windows.

install(TARGETS quorbix2 RUNTIME DESTINATION .)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
# Qt looks for its plugins in the program's folder among others; these two
# are all it loads here (the game draws no image formats of its own).
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# MinGW's C++ runtime, as Windows.cmake found it beside the compiler.
foreach(dll IN LISTS QUORBIX_MINGW_RUNTIME)
  file(REAL_PATH "${dll}" path)
  install(FILES "${path}" DESTINATION .)
endforeach()

# Where Qt finds its plugins and catalogues in this folder, rather than by
# guessing; paths are relative to the folder of qt.conf, the program's.
set(qt_conf ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf)
file(WRITE ${qt_conf} "[Paths]\r\nPrefix=.\r\nPlugins=.\r\nTranslations=translations\r\n")
install(FILES ${qt_conf} DESTINATION .)

# Qt's catalogues (the buttons and menus Qt draws itself) for the game's
# languages, from Debian's qt6-translations-l10n; they are the same files on
# every platform. Qt has none for some of them, which then keep Qt's English.
file(GLOB own_catalogues RELATIVE ${PROJECT_SOURCE_DIR}/i18n ${PROJECT_SOURCE_DIR}/i18n/quorbix2_*.ts)
if(QUORBIX_QT_TRANSLATIONS)
  foreach(ts IN LISTS own_catalogues)
    string(REGEX REPLACE "^quorbix2_(.*)\\.ts$" "\\1" lang ${ts})
    string(REGEX REPLACE "_.*" "" language ${lang})
    # Qt asks for the language with its region first, then without.
    foreach(name IN ITEMS ${lang} ${language})
      if(EXISTS ${QUORBIX_QT_TRANSLATIONS}/qtbase_${name}.qm)
        install(FILES ${QUORBIX_QT_TRANSLATIONS}/qtbase_${name}.qm DESTINATION translations)
        break()
      endif()
    endforeach()
  endforeach()
else()
  message(WARNING "Qt's catalogues (qt6-translations-l10n) not found: the Windows package gets none")
endif()

# The licences, with Windows line ends so that Notepad and the installer's
# licence page show their lines. Each part is a text, or a file (a full path)
# whose text is taken: Debian's licence texts and its packages' copyright files.
function(quorbix_windows_text out)
  set(text)
  foreach(part IN LISTS ARGN)
    if(IS_ABSOLUTE "${part}")
      if(NOT EXISTS "${part}")
        message(FATAL_ERROR "${part} is missing: the Windows packages ship its text")
      endif()
      file(READ "${part}" part)
    endif()
    string(APPEND text "${part}")
  endforeach()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()
set(windows_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
quorbix_windows_text(${windows_dir}/LICENSE.txt
  "Quorbix2 ${PROJECT_VERSION}\nCopyright 2019 the Quorbix2 developers\n\n"
  "Quorbix2 is free software under the GNU General Public License, version 3\n"
  "or (at your option) any later version, whose text follows. The libraries\n"
  "in this folder come with licences of their own: see licences\\README.txt.\n\n"
  /usr/share/common-licenses/GPL-3)
quorbix_windows_text(${windows_dir}/licences/README.txt
  "Libraries in this folder and where they come from\n\n"
  "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll,\n"
  "styles\\qwindowsvistastyle.dll, translations\\qtbase_*.qm:\n"
  "  Qt ${Qt6_VERSION} (The Qt Company), built from Debian's qt6-base source package,\n"
  "  under the GNU Lesser General Public License, version 3 (LGPL-3.txt);\n"
  "  details in Qt.txt.\n\n"
  "libstdc++-6.dll, libgcc_s_seh-1.dll:\n"
  "  GCC's runtime libraries, under the GNU General Public License, version 3,\n"
  "  with the GCC Runtime Library Exception; details in GCC.txt.\n\n"
  "libwinpthread-1.dll:\n"
  "  The MinGW-w64 project's winpthreads, under the MIT licence; details in\n"
  "  MinGW-w64.txt.\n")
quorbix_windows_text(${windows_dir}/licences/LGPL-3.txt /usr/share/common-licenses/LGPL-3)
quorbix_windows_text(${windows_dir}/licences/Qt.txt /usr/share/doc/libqt6core6/copyright)
quorbix_windows_text(${windows_dir}/licences/GCC.txt /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright)
quorbix_windows_text(${windows_dir}/licences/MinGW-w64.txt /usr/share/doc/mingw-w64-x86-64-dev/copyright)
install(FILES ${windows_dir}/LICENSE.txt DESTINATION .)
install(DIRECTORY ${windows_dir}/licences DESTINATION .)

# The libraries as built carry their debugging symbols, four fifths of their
# size; a stripped install (CPack's) strips them as it strips the program.
set(QUORBIX_WINDOWS_LIBRARIES Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
install(CODE "set(QUORBIX_STRIP [[${CMAKE_STRIP}]])
set(QUORBIX_WINDOWS_LIBRARIES [[${QUORBIX_WINDOWS_LIBRARIES}]])")
install(CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(dll IN LISTS QUORBIX_WINDOWS_LIBRARIES)
      execute_process(COMMAND "${QUORBIX_STRIP}" --strip-unneeded "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dll}"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "could not strip ${dll}")
      endif()
    endforeach()
  endif()
]])

# The packages ---------------------------------------------------------------

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME quorbix2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorbix2 developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUORBIX_HOMEPAGE})
set(CPACK_PACKAGE_FILE_NAME quorbix2-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${windows_dir}/LICENSE.txt)

# The installer: for the user who runs it, into their own programs folder,
# with a Start-menu entry and an entry among the installed apps. CPack's own
# template installs for all users, as administrator, with a 32-bit installer;
# ours is in cmake/windows.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorbix2)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quorbix2)
set(CPACK_NSIS_PACKAGE_NAME Quorbix2)
set(CPACK_NSIS_DISPLAY_NAME Quorbix2)
# Four backslashes for one: this file and CPack's configuration file each
# take half.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_URL_INFO_ABOUT ${QUORBIX_HOMEPAGE})
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
if(QUORBIX_WINDOWS_ICON)
  set(CPACK_NSIS_MUI_ICON ${QUORBIX_WINDOWS_ICON})
  set(CPACK_NSIS_MUI_UNIICON ${QUORBIX_WINDOWS_ICON})
endif()
# Read by our template.
set(CPACK_QUORBIX_EXECUTABLE quorbix2.exe)
set(CPACK_QUORBIX_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
set(CPACK_QUORBIX_COPYRIGHT "Copyright 2019 the Quorbix2 developers")
# NSIS's names of the game's languages; the installer takes the user's.
set(nsis_languages English German French Spanish Italian PortugueseBR Portuguese Dutch Polish
    Czech Turkish SimpChinese Japanese Korean Hindi Arabic Hebrew Russian Ukrainian Greek)
set(CPACK_QUORBIX_NSIS_LANGUAGES)
foreach(language IN LISTS nsis_languages)
  string(APPEND CPACK_QUORBIX_NSIS_LANGUAGES "  !insertmacro MUI_LANGUAGE ${language}\n")
endforeach()

# The portable zip unpacks to one folder named after it.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

include(CPack)

# Tests ----------------------------------------------------------------------

# Both build a package from this tree and try it under Wine, on an X server
# of their own (the game runs on Qt's windows platform there).
if(BUILD_TESTING)
  # Debian keeps the 64-bit loader in Wine's library folder, off the PATH.
  find_program(QUORBIX_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  set(missing)
  if(NOT QUORBIX_WINE64)
    list(APPEND missing wine64)
  endif()
  foreach(package installer zip)
    quorbix_add_client_test(NAME package-windows-${package} LABELS package
      NEEDS makensis unzip strings xwininfo locale Xvfb dbus-run-session MISSING ${missing}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/desktop/x11-session --
              ${PROJECT_SOURCE_DIR}/scripts/check-windows-package ${PROJECT_BINARY_DIR} ${package})
    set_tests_properties(package-windows-${package} PROPERTIES TIMEOUT 600)
  endforeach()
endif()
