# The release: its version is the one the About box states (read into
# PROJECT_VERSION), its date and notes are the metainfo's newest release.
# The configure stops when the two disagree; the manual page's header and
# the Debian changelog are made from them, so a new version is the About
# text's version and month, and a <release> of the metainfo.
#
# Sets QUORBIX_RELEASE_DATE (2019-02-01) and QUORBIX_RELEASE_MONTH
# (February 2019), and writes ${CMAKE_CURRENT_BINARY_DIR}/changelog and
# ${CMAKE_CURRENT_BINARY_DIR}/quorbix2.6.

# The test of this file gives a metainfo and a manual page of its own.
if(NOT QUORBIX_METAINFO)
  set(QUORBIX_METAINFO ${PROJECT_SOURCE_DIR}/data/${QUORBIX_APP_ID}.metainfo.xml)
endif()
if(NOT QUORBIX_MANPAGE)
  set(QUORBIX_MANPAGE ${PROJECT_SOURCE_DIR}/data/quorbix2.6.in)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORBIX_METAINFO})
set(month_names January February March April May June July August September October November December)

# Sets OUT to the date DATE (YYYY-MM-DD) as the Debian changelog writes it,
# "Fri, 01 Feb 2019", the weekday by Zeller's congruence.
function(quorbix_changelog_date out date)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${date}")
  if(NOT matched)
    message(FATAL_ERROR "${QUORBIX_METAINFO}: the release date ${date} is not YYYY-MM-DD")
  endif()
  set(day ${CMAKE_MATCH_3})
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "1${CMAKE_MATCH_2} - 100")
  math(EXPR d "1${CMAKE_MATCH_3} - 100")
  if(m LESS 3)
    math(EXPR zm "${m} + 12")
    math(EXPR zy "${y} - 1")
  else()
    set(zm ${m})
    set(zy ${y})
  endif()
  # 0 is Saturday.
  math(EXPR weekday "(${d} + (13 * (${zm} + 1)) / 5 + ${zy} + ${zy} / 4 - ${zy} / 100 + ${zy} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  list(GET weekdays ${weekday} wd)
  math(EXPR mi "${m} - 1")
  list(GET month_names ${mi} month)
  string(SUBSTRING "${month}" 0 3 mon)
  set(${out} "${wd}, ${day} ${mon} ${y}" PARENT_SCOPE)
endfunction()

file(READ ${QUORBIX_METAINFO} metainfo)
string(REGEX MATCHALL "<release [^>]*>.*</release>" releases_text "${metainfo}")
string(REGEX MATCHALL "<release version=\"[^\"]+\" date=\"[^\"]+\">" release_tags "${metainfo}")
if(NOT release_tags)
  message(FATAL_ERROR "${QUORBIX_METAINFO}: no <release version=\"…\" date=\"…\"> found")
endif()

# The releases, newest first as AppStream lists them, each with its
# untranslated first paragraph as the changelog's entry.
set(changelog "")
set(newest TRUE)
string(REPLACE "</release>" "</release>;" release_blocks "${releases_text}")
foreach(block IN LISTS release_blocks)
  if(NOT block MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\">")
    continue()
  endif()
  set(version ${CMAKE_MATCH_1})
  set(date ${CMAKE_MATCH_2})
  if(NOT block MATCHES "<p>([^<]+)</p>")
    message(FATAL_ERROR "${QUORBIX_METAINFO}: the release ${version} has no untranslated <p> to go into the changelog")
  endif()
  set(note ${CMAKE_MATCH_1})
  if(newest)
    set(newest FALSE)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)" year_month "${date}")
    math(EXPR mi "1${CMAKE_MATCH_2} - 101")
    list(GET month_names ${mi} month)
    set(QUORBIX_RELEASE_DATE ${date})
    set(QUORBIX_RELEASE_MONTH "${month} ${CMAKE_MATCH_1}")
    if(NOT version STREQUAL PROJECT_VERSION OR NOT QUORBIX_RELEASE_MONTH STREQUAL QUORBIX_ABOUT_MONTH)
      message(FATAL_ERROR "The About text (ui/texts.h) says version ${PROJECT_VERSION} of ${QUORBIX_ABOUT_MONTH}, "
                          "the newest release of ${QUORBIX_METAINFO} is ${version} of ${QUORBIX_RELEASE_MONTH}: "
                          "a new version goes into both")
    endif()
  endif()
  quorbix_changelog_date(changelog_date ${date})
  string(APPEND changelog "quorbix2 (${version}) unstable; urgency=medium\n\n  * ${note}\n\n"
                          " -- ${QUORBIX_PACKAGE_MAINTAINER}  ${changelog_date} 12:00:00 +0000\n\n")
endforeach()
string(STRIP "${changelog}" changelog)
# Written through a copy, so that an unchanged changelog keeps its time stamp.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog.new "${changelog}\n")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/changelog.new ${CMAKE_CURRENT_BINARY_DIR}/changelog COPYONLY)
configure_file(${QUORBIX_MANPAGE} ${CMAKE_CURRENT_BINARY_DIR}/quorbix2.6 @ONLY)
