# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by CTest as it starts (TEST_INCLUDE_FILES, see session.cmake): the cases that
# list-cases.cmake found in the executable, as at most 16 tests, each in a scratch folder of its
# own. A test of one case is named after it; one of several, which the executable runs in one go,
# after its part ("part 3 of 16"): each run costs the executable's start and its session's, which
# a sanitizer build makes dear, so many short cases share one. Before the executable is built
# there is no list, and the one test added in its place fails for want of the executable.
set(orvanta_cases_names "")
if(NOT EXISTS "${orvanta_cases_list}")
    add_test("${orvanta_cases_target}" "${orvanta_cases_session}" "${orvanta_cases_scratch}/${orvanta_cases_target}"
             ${orvanta_cases_runner} "${orvanta_cases_executable}")
    list(APPEND orvanta_cases_names "${orvanta_cases_target}")
else()
    file(STRINGS "${orvanta_cases_list}" orvanta_cases)
    list(LENGTH orvanta_cases orvanta_cases_count)
    math(EXPR orvanta_cases_size "(${orvanta_cases_count} + 15) / 16")
    math(EXPR orvanta_cases_parts "(${orvanta_cases_count} + ${orvanta_cases_size} - 1) / ${orvanta_cases_size}")
    set(orvanta_cases_part 0)
    set(orvanta_cases_first 0)
    while(orvanta_cases_first LESS orvanta_cases_count)
        math(EXPR orvanta_cases_part "${orvanta_cases_part} + 1")
        list(SUBLIST orvanta_cases ${orvanta_cases_first} ${orvanta_cases_size} orvanta_cases_chunk)
        if(orvanta_cases_size EQUAL 1)
            set(orvanta_case_name "${orvanta_cases_target}:${orvanta_cases_chunk}")
        else()
            set(orvanta_case_name "${orvanta_cases_target}:part ${orvanta_cases_part} of ${orvanta_cases_parts}")
        endif()
        add_test("${orvanta_case_name}" "${orvanta_cases_session}"
                 "${orvanta_cases_scratch}/${orvanta_cases_target}.${orvanta_cases_part}"
                 ${orvanta_cases_runner} "${orvanta_cases_executable}" ${orvanta_cases_chunk})
        list(APPEND orvanta_cases_names "${orvanta_case_name}")
        math(EXPR orvanta_cases_first "${orvanta_cases_first} + ${orvanta_cases_size}")
    endwhile()
endif()
foreach(orvanta_case_name IN LISTS orvanta_cases_names)
    set_tests_properties("${orvanta_case_name}" PROPERTIES ENVIRONMENT "${orvanta_cases_environment}")
    if(NOT orvanta_cases_timeout STREQUAL "")
        set_tests_properties("${orvanta_case_name}" PROPERTIES TIMEOUT "${orvanta_cases_timeout}")
    endif()
    if(NOT orvanta_cases_labels STREQUAL "")
        set_tests_properties("${orvanta_case_name}" PROPERTIES LABELS "${orvanta_cases_labels}")
    endif()
endforeach()
