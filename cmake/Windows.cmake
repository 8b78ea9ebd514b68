# The Windows build: a GUI program with its icon and version in its
# resources, Qt's catalogues beside it, and, when cross-built on Linux, its
# tests run under Wine.

enable_language(RC)

# The application's icon, made from the same hand-checked renderings the
# Linux desktops get; the largest is kept as PNG inside the icon, as Windows
# expects for 256 pixels.
find_program(QUORBIX_ICOTOOL icotool REQUIRED)
set(QUORBIX_WINDOWS_ICON ${PROJECT_BINARY_DIR}/windows/quorbix2.ico)
set(icon_sources)
set(icon_args)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  set(png ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/${QUORBIX_APP_ID}.png)
  list(APPEND icon_sources ${png})
  if(size EQUAL 256)
    list(APPEND icon_args --raw=${png})
  else()
    list(APPEND icon_args ${png})
  endif()
endforeach()
add_custom_command(OUTPUT ${QUORBIX_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
  COMMAND ${QUORBIX_ICOTOOL} --create --output=${QUORBIX_WINDOWS_ICON} ${icon_args}
  DEPENDS ${icon_sources} VERBATIM)
add_custom_target(quorbix2-icon DEPENDS ${QUORBIX_WINDOWS_ICON})

# The version resource, from the project's version.
set(QUORBIX_VERSION_PATCH 0)
if(PROJECT_VERSION_PATCH)
  set(QUORBIX_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorbix2.rc.in ${PROJECT_BINARY_DIR}/windows/quorbix2.rc @ONLY)
set(QUORBIX_WINDOWS_RESOURCES ${PROJECT_BINARY_DIR}/windows/quorbix2.rc)

# The DLLs a program built here needs at run time besides Qt's: MinGW's C++
# runtime and threads library.
set(QUORBIX_MINGW_RUNTIME)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND QUORBIX_MINGW_RUNTIME ${path})
endforeach()
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
  get_target_property(qt_core_dll Qt6::Core LOCATION)
endif()
get_filename_component(QUORBIX_QT_BIN_DIR ${qt_core_dll} DIRECTORY)

# Qt's own catalogues, for the buttons and boxes Qt draws, of the languages
# that Qt has; the program looks for them in translations/ beside itself.
find_path(QUORBIX_QT_TRANSLATIONS qtbase_de.qm
          PATHS /usr/share/qt6/translations ${QUORBIX_QT_BIN_DIR}/../translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
  # Wine runs what is built here, each build tree with a Wine prefix of its own.
  set(QUORBIX_WINE_RUN ${PROJECT_SOURCE_DIR}/tests/windows/wine-run)
  set(dll_dirs ${QUORBIX_QT_BIN_DIR})
  foreach(dll IN LISTS QUORBIX_MINGW_RUNTIME)
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND dll_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dll_dirs)
  list(JOIN dll_dirs ":" QUORBIX_WINE_DLL_PATH)

  # Qt's offscreen platform on Windows reads its fonts from one folder, not
  # from the system: the faces the tests find through fontconfig on Linux
  # (the windows' stand-ins, and glyphs for the languages' scripts), linked
  # into one folder of the build.
  set(QUORBIX_WINE_FONTS ${PROJECT_BINARY_DIR}/wine-fonts)
  file(REMOVE_RECURSE ${QUORBIX_WINE_FONTS})
  file(MAKE_DIRECTORY ${QUORBIX_WINE_FONTS})
  find_program(QUORBIX_FC_LIST fc-list)
  if(QUORBIX_FC_LIST)
    foreach(family IN ITEMS "Liberation Sans" "Liberation Mono" "Inconsolata" "DejaVu Sans" "DejaVu Sans Mono"
                            "Noto Sans" "Noto Sans Mono" "Noto Sans CJK SC" "Noto Sans Arabic" "Noto Sans Hebrew"
                            "Noto Sans Devanagari")
      execute_process(COMMAND ${QUORBIX_FC_LIST} ":family=${family}" --format "%{file}\n"
                      OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE "\n" ";" files "${files}")
      foreach(font IN LISTS files)
        get_filename_component(name "${font}" NAME)
        if(font AND NOT EXISTS ${QUORBIX_WINE_FONTS}/${name})
          file(CREATE_LINK "${font}" ${QUORBIX_WINE_FONTS}/${name} SYMBOLIC)
        endif()
      endforeach()
    endforeach()
  endif()

  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUORBIX_WINE_RUN} --prefix ${PROJECT_BINARY_DIR}/wine
      --path ${QUORBIX_WINE_DLL_PATH} --fonts ${QUORBIX_WINE_FONTS} --)

  # GoogleTest from Debian's sources, built by the cross compiler: the
  # compiler's warnings are for this project's code, not for GoogleTest's.
  if(BUILD_TESTING AND NOT TARGET GTest::gtest)
    find_path(QUORBIX_GOOGLETEST_SOURCE CMakeLists.txt PATHS /usr/src/googletest
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    get_directory_property(saved_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    set(saved_werror ${CMAKE_COMPILE_WARNING_AS_ERROR})
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${QUORBIX_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set(CMAKE_COMPILE_WARNING_AS_ERROR ${saved_werror})
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${saved_options}")
  endif()
endif()
