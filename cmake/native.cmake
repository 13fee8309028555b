# Native build: unit tests of the portable logic.
include(GoogleTest)

file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(vantrel_unit_tests ${UNIT_TEST_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/iconv_text_codec.cpp)
target_link_libraries(vantrel_unit_tests PRIVATE vantrel_core vantrel_test_support gtest_main)
gtest_discover_tests(vantrel_unit_tests DISCOVERY_TIMEOUT 60)
