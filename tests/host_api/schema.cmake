# The host API schema checked by descriptor against the method table, golden encodings, and the
# request builders.
vornakit_test(host_api_schema_test
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/schema/schema_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/schema/wire_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/schema/builders_test.cpp
  LIBS vornakit_host_api vornakit_test_support GTest::gtest_main)
