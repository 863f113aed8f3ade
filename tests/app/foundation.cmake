vornakit_test(app_foundation_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/logging_config_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/error_reporter_test.cpp
  LIBS vornakit_app GTest::gtest_main)

vornakit_test(app_process_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/process_test.cpp
  LIBS Qt6::Core GTest::gtest_main)
target_compile_definitions(app_process_tests PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_process_tests vornakit-app)
