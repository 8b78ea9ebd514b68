# Configures a small project of client tests (project/) and runs it with
# ctest: the test whose tools are found runs, those missing a tool or a font
# are skipped and say what is missing, and with QUORBIX_REQUIRE_TEST_TOOLS
# the configure fails instead.
#
#   cmake -DTOOLS=cmake/TestTools.cmake -DWORK=dir -DGENERATOR=Ninja -P missing_tools_test.cmake

set(source ${CMAKE_CURRENT_LIST_DIR}/project)
file(REMOVE_RECURSE ${WORK})

function(expect what output pattern)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: expected to match '${pattern}', got:\n${output}")
  endif()
endfunction()

# A face fontconfig lists, to see that it is found by its file name.
set(known_font)
find_program(fc_list fc-list)
if(fc_list)
  execute_process(COMMAND ${fc_list} --format "%{file}\\n" OUTPUT_VARIABLE fonts)
  if(fonts MATCHES "/([^/\n]+\\.(ttf|otf))\n")
    set(known_font ${CMAKE_MATCH_1})
  endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK}/skip -G ${GENERATOR} -DTOOLS=${TOOLS}
                        -DKNOWN_FONT=${known_font}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${out}\n${err}")
endif()
expect("configure" "${out}" "missing is skipped: not found: quorbix-no-such-tool \\(")

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/skip -V
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a skip failed the run:\n${out}\n${err}")
endif()
expect("the test with its tools" "${out}" "found ran")
expect("the test with its tools" "${out}" "found [.]+ *Passed")
expect("the test missing a tool" "${out}" "skipped: not found: quorbix-no-such-tool \\(")
expect("the test missing a tool" "${out}" "missing [.]+[*]+Skipped")
expect("the test missing a font" "${out}" "skipped: not found: quorbix-no-such-face.ttf")
expect("the test missing a font" "${out}" "no-font [.]+[*]+Skipped")

# The labels hold either way, so ctest -L picks the skip as it would the test.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK}/skip -N -L "^desktop$" OUTPUT_VARIABLE out)
expect("labels" "${out}" "Total Tests: 2")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK}/require -G ${GENERATOR} -DTOOLS=${TOOLS}
                        -DQUORBIX_REQUIRE_TEST_TOOLS=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "configure passed though a tool was required and missing:\n${out}")
endif()
expect("required tools" "${err}" "missing: not found: quorbix-no-such-tool")
message(STATUS "skips reported, required tools enforced")
