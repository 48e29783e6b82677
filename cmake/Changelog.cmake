# Makes the package's changelog from the patch notes that the game shows: each bold heading with
# the paragraph under it becomes one entry. Run as
#   cmake -DNOTES=patch_notes.txt -DOUTPUT=changelog -DVERSION=1.2.3 -DDATE=2026-12-29
#         -DMAINTAINER=... -P Changelog.cmake
# The entry is dated at midnight UTC of the release day, so that a build can be repeated.

file(STRINGS "${NOTES}" lines ENCODING UTF-8)

# Wraps `text` to lines of at most 79 characters, the first led by "  * " and the rest by "    ".
function(wrap_entry text out)
  string(REGEX REPLACE "[ ]+" ";" words "${text}")
  set(result "")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 79)
      string(APPEND result "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

set(entries "")
set(heading "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^<b>([^<]+)</b>$")
    set(heading "${CMAKE_MATCH_1}")
  elseif(heading AND NOT line STREQUAL "")
    string(REGEX REPLACE "<[^>]*>" "" paragraph "${line}")
    wrap_entry("${heading}. ${paragraph}" entry)
    string(APPEND entries "${entry}")
    set(heading "")
  endif()
endforeach()
if(entries STREQUAL "")
  message(FATAL_ERROR "${NOTES} has no heading followed by a paragraph")
endif()

# The changelog's dates name the day of the week (Zeller's congruence, with Saturday as 0).
if(NOT DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "DATE must be YYYY-MM-DD, not '${DATE}'")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
set(dayText "${CMAKE_MATCH_3}")
set(zellerYear ${year})
set(zellerMonth ${month})
if(month LESS 3)
  math(EXPR zellerYear "${year} - 1")
  math(EXPR zellerMonth "${month} + 12")
endif()
math(EXPR weekday "(${day} + (13 * (${zellerMonth} + 1)) / 5 + ${zellerYear} + ${zellerYear} / 4 \
                    - ${zellerYear} / 100 + ${zellerYear} / 400) % 7")
set(weekdayNames Sat Sun Mon Tue Wed Thu Fri)
list(GET weekdayNames ${weekday} weekdayName)
math(EXPR monthIndex "${month} - 1")
set(monthNames Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET monthNames ${monthIndex} monthName)
set(date "${weekdayName}, ${dayText} ${monthName} ${year} 00:00:00 +0000")
# A trailer names the maintainer as "Name <address>". Without an address, which only the owner can
# give, the brackets stay empty rather than hold a made-up one.
if(NOT MAINTAINER MATCHES "<[^<>]*>$")
  string(APPEND MAINTAINER " <>")
endif()
file(WRITE "${OUTPUT}"
     "lanternfold (${VERSION}) unstable; urgency=medium\n\n${entries}\n -- ${MAINTAINER}  ${date}\n")
