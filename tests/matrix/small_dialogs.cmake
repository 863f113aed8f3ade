# The rename, import and arrangement dialogs of the clip matrix, over the test hosts.
vornakit_test(matrix_small_dialogs_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/small_dialogs/small_dialogs_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
