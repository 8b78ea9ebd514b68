# Tests that need more than the build: an X server, a window manager, a
# screen reader, a packaging tool, font files. Each is registered where what
# it needs is found; elsewhere a test of the same name reports a skip that
# names what is missing, so a machine without them still has a passing suite
# and says what it left out. scripts/test installs everything and sets
# QUORBIX_REQUIRE_TEST_TOOLS, so that CI runs them all and a missing tool
# stops the configure instead.
#
# Labels: unit (fast, no display server), window (the windows on the
# offscreen platform), desktop (a real X server, window manager, theme or
# compositor), screenreader, package.

option(QUORBIX_REQUIRE_TEST_TOOLS "Fail the configure when a tool a test needs is missing, instead of skipping the test" OFF)

# A test in place of NAME that reports a skip, giving the reason (the rest of
# the arguments) in its output.
function(quorbix_add_skipped_test name)
  string(JOIN " " reason ${ARGN})
  if(QUORBIX_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "${name}: ${reason}")
  endif()
  message(STATUS "${name} is skipped: ${reason}")
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
endfunction()

# Appends to the list OUT the programs of ARGN that are not on the PATH.
function(quorbix_missing_programs out)
  set(missing ${${out}})
  foreach(tool IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "QUORBIX_PROGRAM_${tool}" var)
    find_program(${var} ${tool})
    if(NOT ${var})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  set(${out} ${missing} PARENT_SCOPE)
endfunction()

# quorbix_add_client_test(NAME name LABELS label... [NEEDS program...]
#                         [MISSING what...] COMMAND command...)
# Adds the test, or its skip when a program of NEEDS is not found or MISSING
# (what the caller found missing itself) is not empty. Either way the test
# has the labels, so other properties can be set on it after.
function(quorbix_add_client_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME" "LABELS;NEEDS;MISSING;COMMAND")
  set(missing ${arg_MISSING})
  quorbix_missing_programs(missing ${arg_NEEDS})
  if(missing)
    list(JOIN missing ", " names)
    quorbix_add_skipped_test(${arg_NAME} "not found: ${names} (scripts/test installs what the tests need)")
  else()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
  endif()
  set_tests_properties(${arg_NAME} PROPERTIES LABELS "${arg_LABELS}")
endfunction()

# Sets VAR to the path of the font file named FILE (a file name such as
# DejaVuSans.ttf) as fontconfig knows it, or to VAR-NOTFOUND.
function(quorbix_find_font var file)
  get_property(listed GLOBAL PROPERTY QUORBIX_FONT_FILES SET)
  if(NOT listed)
    set(files "")
    find_program(QUORBIX_FC_LIST fc-list)
    if(QUORBIX_FC_LIST)
      execute_process(COMMAND ${QUORBIX_FC_LIST} --format "%{file}\\n" OUTPUT_VARIABLE files
                      RESULT_VARIABLE result ERROR_QUIET)
      if(NOT result EQUAL 0)
        set(files "")
      endif()
    endif()
    set_property(GLOBAL PROPERTY QUORBIX_FONT_FILES "\n${files}")
  endif()
  get_property(files GLOBAL PROPERTY QUORBIX_FONT_FILES)
  string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" pattern "${file}")
  if(files MATCHES "\n([^\n]*/${pattern})\n")
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${var} ${var}-NOTFOUND PARENT_SCOPE)
  endif()
endfunction()

# Sets VAR to the paths of the font files in ARGN, and MISSING_VAR to those
# not found, each named with the fontconfig tool when that is missing too.
function(quorbix_find_fonts var missing_var)
  set(paths)
  set(missing)
  foreach(file IN LISTS ARGN)
    quorbix_find_font(path ${file})
    if(path)
      list(APPEND paths ${path})
    else()
      list(APPEND missing ${file})
    endif()
  endforeach()
  if(missing AND NOT QUORBIX_FC_LIST)
    list(APPEND missing "fc-list (fontconfig)")
  endif()
  set(${var} ${paths} PARENT_SCOPE)
  set(${missing_var} ${missing} PARENT_SCOPE)
endfunction()

# quorbix_discover_tests(TARGET PREFIX prefix LABELS label... [ENVIRONMENT var=value...] [TIMEOUT seconds])
# The GoogleTest cases of TARGET as tests named PREFIX + case, found when
# ctest runs. gtest_discover_tests hands its properties on as a flat list, so
# a property of several values (two labels, two variables) would lose all
# but its first; they are set here, after the cases are found, instead.
function(quorbix_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT" "LABELS;ENVIRONMENT")
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       TEST_LIST ${target}_TESTS)
  set(properties "LABELS [==[${arg_LABELS}]==]")
  if(arg_ENVIRONMENT)
    string(APPEND properties " ENVIRONMENT [==[${arg_ENVIRONMENT}]==]")
  endif()
  if(arg_TIMEOUT)
    string(APPEND properties " TIMEOUT ${arg_TIMEOUT}")
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${script} "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES ${properties})\nendif()\n")
  # Read after the file gtest_discover_tests adds, which lists the cases.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
