# The matrix page's keys and the text fields that withhold them, over the gRPC and the embedded test host.
vornakit_test(matrix_actions_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/actions/matrix_actions_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
