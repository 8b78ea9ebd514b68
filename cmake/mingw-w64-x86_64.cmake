# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain.
# The -posix compilers carry the threads model that std::thread and Qt need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORBIX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORBIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORBIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORBIX_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the MinGW sysroot and from the
# Qt built for Windows; programs (moc, rcc, the compilers) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORBIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Where scripts/windows-qt installed Qt for Windows: given on the command
# line or in the environment, else asked of the script, which knows its cache.
if(NOT QUORBIX_QT_MINGW_PREFIX)
  if(DEFINED ENV{QUORBIX_QT_MINGW_PREFIX})
    set(QUORBIX_QT_MINGW_PREFIX "$ENV{QUORBIX_QT_MINGW_PREFIX}")
  else()
    execute_process(
      COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows-qt" --prefix
      OUTPUT_VARIABLE QUORBIX_QT_MINGW_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE quorbix_qt_prefix_result)
    if(NOT quorbix_qt_prefix_result EQUAL 0)
      message(FATAL_ERROR "scripts/windows-qt --prefix failed")
    endif()
  endif()
endif()
# try_compile projects read this file again: hand the answer down.
set(ENV{QUORBIX_QT_MINGW_PREFIX} "${QUORBIX_QT_MINGW_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${QUORBIX_QT_MINGW_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${QUORBIX_QT_MINGW_PREFIX}")

# Debian's own moc, rcc and uic serve as the host tools of this Qt.
if(NOT QUORBIX_HOST_MULTIARCH)
  execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
    OUTPUT_VARIABLE QUORBIX_HOST_MULTIARCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT QUORBIX_HOST_MULTIARCH)
    set(QUORBIX_HOST_MULTIARCH x86_64-linux-gnu)
  endif()
endif()
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${QUORBIX_HOST_MULTIARCH}/cmake)
