# The column header cell over the gRPC and the embedded test host, the cell indicator button, and the
# track display name.
vornakit_test(matrix_column_header_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/column_header/column_header_cell_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
