# The cell selection kept in step with the host's active cell, over both transports.
vornakit_test(matrix_selection_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/selection/selection_sync_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
