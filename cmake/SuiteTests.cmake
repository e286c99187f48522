# Read by ctest as it starts, for a test program that runs a suite a process: lists the program's tests and
# adds one test for each suite. FV_TESTS_LEFT_OUT in the environment names tests to leave out
# (Suite.Test, separated by ':'); a suite left with none is not added. scripts/test.sh --only narrows the run
# further: FV_TEST_PROGRAMS names the test programs it built (separated by ':'), and another adds no test;
# FV_TESTS_ONLY, a gtest filter, picks the tests listed, and each suite's test runs exactly those.
# Set by the including file, with the policies of the project's CMake: FV_PROGRAM, FV_EMULATOR,
# FV_WORKING_DIRECTORY, FV_SUITE_TIMEOUT.
get_filename_component(program_name ${FV_PROGRAM} NAME_WE)
string(REPLACE ":" ";" built "$ENV{FV_TEST_PROGRAMS}")
if(DEFINED ENV{FV_TEST_PROGRAMS} AND NOT program_name IN_LIST built)
  return()
endif()
set(only "")
if(DEFINED ENV{FV_TESTS_ONLY})
  set(only "--gtest_filter=$ENV{FV_TESTS_ONLY}")
endif()

execute_process(COMMAND ${FV_EMULATOR} ${FV_PROGRAM} --gtest_list_tests ${only}
                WORKING_DIRECTORY ${FV_WORKING_DIRECTORY} TIMEOUT 300
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FV_PROGRAM} did not list its tests (${result}):\n${listing}")
endif()

# Comments (a parameter's value) may hold any character; names hold none of ';', '[', ']' or spaces.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE "\r" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE ":" ";" left_out "$ENV{FV_TESTS_LEFT_OUT}")

set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
  elseif(line MATCHES "^  ([^ ]+)$")
    if("${suite}.${CMAKE_MATCH_1}" IN_LIST left_out)
      list(APPEND left_out_of_${suite} "${suite}.${CMAKE_MATCH_1}")
    else()
      list(APPEND kept_in_${suite} "${suite}.${CMAKE_MATCH_1}")
    endif()
  endif()
endforeach()

foreach(suite IN LISTS suites)
  if(NOT kept_in_${suite})
    continue()
  endif()
  set(filter "${suite}.*")
  if(DEFINED ENV{FV_TESTS_ONLY})
    list(JOIN kept_in_${suite} ":" filter)
  elseif(left_out_of_${suite})
    list(JOIN left_out_of_${suite} ":" negative)
    string(APPEND filter "-${negative}")
  endif()
  add_test("${suite}.*" ${FV_EMULATOR} ${FV_PROGRAM} "--gtest_filter=${filter}")
  set_tests_properties("${suite}.*" PROPERTIES WORKING_DIRECTORY ${FV_WORKING_DIRECTORY}
                       TIMEOUT ${FV_SUITE_TIMEOUT})
endforeach()
