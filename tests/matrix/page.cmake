# The matrix page: its layout arithmetic, linked scrolling, and the page against the test host.
vornakit_test(matrix_page_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page/layout_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page/linked_scroll_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/page/page_view_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
