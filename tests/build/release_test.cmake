# The manual page's header and the Debian changelog made from the About
# text's version and month and the metainfo's releases, and the configure
# stopped where the two disagree.
#
#   cmake -DRELEASE=cmake/Release.cmake -DWORK=dir -DGENERATOR=Ninja -P release_test.cmake

set(source ${CMAKE_CURRENT_LIST_DIR}/release)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/quorbix2.6.in ".TH QUORBIX2 6 \"@QUORBIX_RELEASE_MONTH@\" \"Quorbix2 @PROJECT_VERSION@\" \"Games\"\n")

set(releases [[
  <releases>
    <release version="1.2" date="2024-02-29">
      <description>
        <p>Leap day.</p>
        <p xml:lang="de">Schalttag.</p>
      </description>
    </release>
    <release version="1.1" date="2027-01-03">
      <description>
        <p xml:lang="fr">Nouvelle version.</p>
        <p>New keys.</p>
      </description>
    </release>
    <release version="1.0" date="2019-02-01">
      <description>
        <p>First release.</p>
      </description>
    </release>
  </releases>
]])
file(WRITE ${WORK}/metainfo.xml "<component>\n${releases}</component>\n")

# configure(NAME VERSION MONTH): configures into WORK/NAME; sets result and output.
function(configure name version month)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${WORK}/${name} -G ${GENERATOR}
                          -DRELEASE=${RELEASE} -DABOUT_VERSION=${version} "-DABOUT_MONTH=${month}"
                          -DQUORBIX_METAINFO=${WORK}/metainfo.xml -DQUORBIX_MANPAGE=${WORK}/quorbix2.6.in
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(result ${result} PARENT_SCOPE)
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_file path expected)
  file(READ ${path} text)
  if(NOT text STREQUAL expected)
    message(FATAL_ERROR "${path}: expected\n${expected}\ngot\n${text}")
  endif()
endfunction()

configure(agree 1.2 "February 2024")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the About text and the newest release agree, yet the configure failed:\n${output}")
endif()
expect_file(${WORK}/agree/quorbix2.6 ".TH QUORBIX2 6 \"February 2024\" \"Quorbix2 1.2\" \"Games\"\n")
expect_file(${WORK}/agree/changelog [[
quorbix2 (1.2) unstable; urgency=medium

  * Leap day.

 -- A Maintainer <maintainer@example.org>  Thu, 29 Feb 2024 12:00:00 +0000

quorbix2 (1.1) unstable; urgency=medium

  * New keys.

 -- A Maintainer <maintainer@example.org>  Sun, 03 Jan 2027 12:00:00 +0000

quorbix2 (1.0) unstable; urgency=medium

  * First release.

 -- A Maintainer <maintainer@example.org>  Fri, 01 Feb 2019 12:00:00 +0000
]])

# Table: name, About version, About month, what the failure must say.
set(disagreements
  "older-version|1.1|February 2024|version 1.1 of February 2024.*is 1.2 of February 2024"
  "other-month|1.2|March 2024|version 1.2 of March 2024.*is 1.2 of February 2024"
)
foreach(row IN LISTS disagreements)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 version)
  list(GET fields 2 month)
  list(GET fields 3 says)
  configure(${name} ${version} "${month}")
  if(result EQUAL 0)
    message(FATAL_ERROR "${name}: the configure passed though the About text and the metainfo disagree")
  endif()
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  if(NOT flat MATCHES "${says}")
    message(FATAL_ERROR "${name}: expected the failure to say '${says}', got:\n${output}")
  endif()
endforeach()
message(STATUS "release files made from the About text and the metainfo, disagreements refused")
