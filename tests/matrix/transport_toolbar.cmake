# The transport toolbar: its commands over either transport, learn targets, enabled rules, the write
# flow, width steps, the record-length badge and the pulsating buttons.
vornakit_test(matrix_transport_toolbar_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transport_toolbar/transport_toolbar_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
