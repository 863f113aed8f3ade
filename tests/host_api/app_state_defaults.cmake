# The matrix runtime state and the host colour map.
vornakit_test(host_api_app_state_defaults_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_state_defaults_test.cpp
  LIBS vornakit_host_api GTest::gtest_main)
