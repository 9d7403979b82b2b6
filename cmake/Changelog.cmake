# CHANGELOG.md is where each release is written down: a heading
# "## X.Y.Z (YYYY-MM-DD)", or "## X.Y.Z (YYYY-MM-DD HH:MM)" (UTC) for a
# release made on the same day as the one before, and its "- " items, the newest first. The newest
# must be the project's version. From it come the Debian changelog of the
# package and the release in the AppStream metadata.

# Sets, in the caller's scope: ZORVANE_RELEASE_DATE (of the newest release)
# and ZORVANE_RELEASE_NOTES (its items as AppStream <li> elements); writes
# the Debian changelog to `debian_out`.
function(zorvane_changelog changelog debian_out maintainer)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")
  file(READ "${changelog}" content)
  # CMake's lists are split at ";": the items keep theirs as a stand-in.
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(releases)
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES
       "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9]+-[0-9]+-[0-9]+)( [0-9][0-9]:[0-9][0-9])?\\)$")
      set(current "${CMAKE_MATCH_1}")
      list(APPEND releases ${current})
      set(date_${current} "${CMAKE_MATCH_2}")
      # Noon when no time is given.
      set(time_${current} "12:00")
      if(CMAKE_MATCH_3)
        string(STRIP "${CMAKE_MATCH_3}" time)
        set(time_${current} "${time}")
      endif()
      set(items_${current} "")
    elseif(current AND line MATCHES "^- (.*)$")
      list(APPEND items_${current} "${CMAKE_MATCH_1}")
    elseif(current AND line MATCHES "^  +(.*)$")
      list(POP_BACK items_${current} item)
      list(APPEND items_${current} "${item} ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT releases)
    message(FATAL_ERROR "${changelog} names no release")
  endif()
  list(GET releases 0 newest)
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
            "${changelog}: the newest release is ${newest}, the project's version ${PROJECT_VERSION}")
  endif()

  set(debian "")
  foreach(release IN LISTS releases)
    execute_process(COMMAND date -u -R -d "${date_${release}} ${time_${release}}:00 UTC"
                    OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(APPEND debian "zorvane (${release}) unstable; urgency=medium\n\n")
    foreach(item IN LISTS items_${release})
      # Wrapped to fit 80 columns after the "  * " indent.
      string(REPLACE " " ";" words "${item}")
      set(row "  *")
      foreach(word IN LISTS words)
        string(LENGTH "${row} ${word}" width)
        if(width GREATER 79)
          string(APPEND debian "${row}\n")
          set(row "   ")
        endif()
        string(APPEND row " ${word}")
      endforeach()
      string(APPEND debian "${row}\n")
    endforeach()
    string(APPEND debian "\n -- ${maintainer}  ${stamp}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")
  string(REPLACE "@SEMICOLON@" ";" debian "${debian}")
  file(WRITE "${debian_out}" "${debian}")

  set(notes "")
  foreach(item IN LISTS items_${newest})
    string(REPLACE "&" "&amp;" item "${item}")
    string(REPLACE "<" "&lt;" item "${item}")
    string(REPLACE ">" "&gt;" item "${item}")
    string(APPEND notes "          <li>${item}</li>\n")
  endforeach()
  string(REPLACE "@SEMICOLON@" ";" notes "${notes}")
  set(ZORVANE_RELEASE_DATE "${date_${newest}}" PARENT_SCOPE)
  set(ZORVANE_RELEASE_NOTES "${notes}" PARENT_SCOPE)
endfunction()
