# The toolbar's start timing picker against the test hosts of both transports.
vornakit_test(inspectors_matrix_start_timing_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matrix_start_timing/matrix_start_timing_picker_test.cpp
  LIBS vornakit_inspectors vornakit_test_support Qt6::Test)
