# The whole start-up in this process, embedded in the in-process host (one scenario per executable:
# the app-wide container and the application object exist once per process).
vornakit_test(app_startup_embedded_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/startup_embedded_test.cpp
  LIBS vornakit_app vornakit_test_support GTest::gtest_main)

# A start-up query that the host answers with an error: its notification waits for the toast.
vornakit_test(app_startup_embedded_notice_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/startup_embedded_notice_test.cpp
  LIBS vornakit_app vornakit_test_support GTest::gtest_main)

# Standalone with the local settings file: the window shows before the event loop's first task.
vornakit_test(app_startup_standalone_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/startup_standalone_test.cpp
  LIBS vornakit_app vornakit_test_support GTest::gtest_main)

# The built executable against the gRPC test host.
vornakit_test(app_startup_process_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/startup_process_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/startup/large_matrix_process_test.cpp
  LIBS vornakit_test_support vornakit_model Qt6::Core GTest::gtest_main)
target_compile_definitions(app_startup_process_test PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_startup_process_test vornakit-app)

# A host that gives no callback: the start-up ends with status 1 instead of living on without a window.
vornakit_test(app_startup_embedded_failure_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/startup_embedded_failure_test.cpp
  LIBS vornakit_app vornakit_test_support GTest::gtest_main)

# Logging from the environment, the command line and the error reporter.
vornakit_test(app_foundation_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/logging_config_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/startup/command_line_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/startup/error_reporter_test.cpp
  LIBS vornakit_app GTest::gtest_main)

# The built executable: what it prints and how it exits.
vornakit_test(app_process_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/process_test.cpp
  LIBS Qt6::Core GTest::gtest_main)
target_compile_definitions(app_process_tests PRIVATE VORNAKIT_APP_EXE="$<TARGET_FILE:vornakit-app>")
add_dependencies(app_process_tests vornakit-app)

# The start-up gate's view in front of the app's content.
app_widget_test(app_startup_gate_view_test
  ${CMAKE_CURRENT_LIST_DIR}/startup/gate_view_test.cpp)
