# Read by ctest as it starts, after a folder's test programs have listed their tests (gtest_discover_tests).
# scripts/test.sh --only builds only the test programs it needs and names them in FV_TEST_PROGRAMS
# (separated by ':'). The tests of the folder's other programs are then disabled: those programs may be
# from an older build, still listed as they were, or not built at all (<program>_NOT_BUILT).
# Set by the including file: FV_PROGRAMS, the folder's test programs.
if(NOT DEFINED ENV{FV_TEST_PROGRAMS})
  return()
endif()
string(REPLACE ":" ";" built "$ENV{FV_TEST_PROGRAMS}")
foreach(program IN LISTS FV_PROGRAMS)
  list(FIND built ${program} index)
  if(index EQUAL -1)
    set_tests_properties(${${program}_TESTS} ${program}_NOT_BUILT PROPERTIES DISABLED TRUE)
  endif()
endforeach()
