# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the cases of a QtTest executable, one a line, as its command line names them:
# FUNCTION:ROW, or FUNCTION for a function without rows. Run after each build of it:
#   cmake -DEXECUTABLE=FILE -DOUTPUT=FILE -P list-cases.cmake
# -datatags prints "CLASS FUNCTION ROW" or "CLASS FUNCTION"; it runs the _data functions and
# none of the tests. The listing needs no display, and a sanitizer build's leaks do not concern it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                        ${EXECUTABLE} -datatags
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -datatags failed (${status}):\n${listing}${errors}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[^ ]+ ([^ ]+) (.+)$")
        string(APPEND cases "${CMAKE_MATCH_1}:${CMAKE_MATCH_2}\n")
    elseif(line MATCHES "^[^ ]+ ([^ ]+)$")
        string(APPEND cases "${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
        message(FATAL_ERROR "${EXECUTABLE} -datatags printed a line that names no case: ${line}")
    endif()
endforeach()
if(cases STREQUAL "")
    message(FATAL_ERROR "${EXECUTABLE} -datatags names no case")
endif()
file(WRITE ${OUTPUT} "${cases}")
