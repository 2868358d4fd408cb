# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by CTest as it starts (TEST_INCLUDE_FILES, see session.cmake): one test for each case
# that list-cases.cmake found in the executable, each in a scratch folder of its own, numbered
# because a row's name may hold anything. Before the executable is built there is no list, and
# the one test added in its place fails for want of the executable.
if(NOT EXISTS "${orvanta_cases_list}")
    set(orvanta_cases "")
    add_test("${orvanta_cases_target}" "${orvanta_cases_session}" "${orvanta_cases_scratch}/${orvanta_cases_target}"
             ${orvanta_cases_runner} "${orvanta_cases_executable}")
    set(orvanta_cases_names "${orvanta_cases_target}")
else()
    file(STRINGS "${orvanta_cases_list}" orvanta_cases)
    set(orvanta_cases_names "")
    set(orvanta_case_number 0)
    foreach(orvanta_case IN LISTS orvanta_cases)
        math(EXPR orvanta_case_number "${orvanta_case_number} + 1")
        set(orvanta_case_name "${orvanta_cases_target}:${orvanta_case}")
        add_test("${orvanta_case_name}" "${orvanta_cases_session}"
                 "${orvanta_cases_scratch}/${orvanta_cases_target}.${orvanta_case_number}"
                 ${orvanta_cases_runner} "${orvanta_cases_executable}" "${orvanta_case}")
        list(APPEND orvanta_cases_names "${orvanta_case_name}")
    endforeach()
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
