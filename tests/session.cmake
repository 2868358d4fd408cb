# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every test of the project runs through tests/test-session.sh, in a scratch folder of its own
# under the build tree that holds its home, and on a session bus of its own.
set(ORVANTA_TEST_SESSION ${CMAKE_CURRENT_LIST_DIR}/test-session.sh)
set(ORVANTA_TEST_SCRATCH ${PROJECT_BINARY_DIR}/scratch)

# orvanta_add_session_test(NAME COMMAND [ARG...]): add_test for a command run in the test's
# session. A target's name is not turned into its file here: name it with $<TARGET_FILE:...>.
function(orvanta_add_session_test name)
    add_test(NAME ${name} COMMAND ${ORVANTA_TEST_SESSION} ${ORVANTA_TEST_SCRATCH}/${name} ${ARGN})
endfunction()

# orvanta_add_each_case(TARGET [RUNNER COMMAND...] [ENVIRONMENT VAR=VALUE...] [TIMEOUT SECONDS]
#                       [LABELS LABEL...]):
# the cases of a QtTest executable as CTest entries of their own, at most 16: one a case,
# TARGET:FUNCTION:ROW (or TARGET:FUNCTION for a function without rows), or several cases each,
# "TARGET:part N of M", so that CTest shares out the cases of a long executable among its jobs. Qt 6.4's QtTest has no discovery that CMake knows: after each build
# list-cases.cmake writes the executable's cases (its -datatags) beside it, and add-cases.cmake
# reads that list when CTest starts. A test added so takes its properties from these arguments:
# set_tests_properties on TARGET finds no test. RUNNER comes before the executable on each
# case's command line, as scripts/with-x-server.sh does for an end-to-end test.
function(orvanta_add_each_case target)
    cmake_parse_arguments(ARG "" "TIMEOUT" "RUNNER;ENVIRONMENT;LABELS" ${ARGN})
    # One list and one set of tests a configuration, for a generator of several.
    set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}-cases)
    set(list ${base}-$<CONFIG>.txt)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${list}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/list-cases.cmake
        VERBATIM)
    file(GENERATE OUTPUT ${base}-$<CONFIG>.cmake CONTENT
"set(orvanta_cases_target [==[${target}]==])
set(orvanta_cases_runner [==[${ARG_RUNNER}]==])
set(orvanta_cases_executable [==[$<TARGET_FILE:${target}>]==])
set(orvanta_cases_list [==[${list}]==])
set(orvanta_cases_session [==[${ORVANTA_TEST_SESSION}]==])
set(orvanta_cases_scratch [==[${ORVANTA_TEST_SCRATCH}]==])
set(orvanta_cases_environment [==[${ARG_ENVIRONMENT}]==])
set(orvanta_cases_timeout [==[${ARG_TIMEOUT}]==])
set(orvanta_cases_labels [==[${ARG_LABELS}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/add-cases.cmake]==])
")
    get_property(several GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(several)
        set(include ${base}.cmake)
        file(WRITE ${include} "include(\"${base}-\${CTEST_CONFIGURATION_TYPE}.cmake\" OPTIONAL)\n")
    else()
        set(include ${base}-${CMAKE_BUILD_TYPE}.cmake)
    endif()
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
