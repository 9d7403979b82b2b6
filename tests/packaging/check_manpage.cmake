# Formats the manual page with man's warnings on: any warning fails.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C.UTF-8
                        man --warnings -E UTF-8 -l "${PAGE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings on ${PAGE}:\n${warnings}")
endif()
foreach(part "--create-tables" "--copy-to-server" "--reset-password" "--help" "--version" "ZORVANE_CONFIG" "XDG_DATA_HOME"
        "name.lst.lock" "EXIT STATUS")
    string(FIND "${page}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manual page does not cover ${part}")
    endif()
endforeach()
