# The slot menu over the gRPC and the embedded test host.
vornakit_test(matrix_slot_menu_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_menu/slot_menu_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
