# Build settings every test program takes, carried by GoogleTest's own target so that each
# program linking it gets them.
#
# The test sources are compiled without optimisation: the code under test is in the libraries,
# which keep the build's optimisation, while optimising the assertion code of the tests took
# most of the build's time and bought nothing. Debug information stays as the build sets it.
set_property(TARGET GTest::gtest APPEND PROPERTY INTERFACE_COMPILE_OPTIONS -O0)
# GoogleTest's headers are compiled once for each test program instead of once in every test
# file.
set_property(TARGET GTest::gtest APPEND PROPERTY INTERFACE_PRECOMPILE_HEADERS <gtest/gtest.h>)
