# Run by `cmake --install` (and by CPack): installs the desktop entry with
# its Exec line naming the installed executable by its full path.

file(READ "${QUORBIX_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=quorbix2\n" "\nExec=${CMAKE_INSTALL_PREFIX}/${QUORBIX_DESKTOP_EXEC}\n" entry "${entry}")
if(NOT entry MATCHES "\nExec=/[^\n]*/quorbix2\n")
  message(FATAL_ERROR "${QUORBIX_DESKTOP_SOURCE}: no Exec=quorbix2 line to point at the installed game")
endif()
file(WRITE "${QUORBIX_DESKTOP_STAGED}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUORBIX_DESKTOP_DESTINATION}" TYPE FILE
     FILES "${QUORBIX_DESKTOP_STAGED}")
