# The slot inspector and its clip picker against the test hosts of both transports.
vornakit_test(inspectors_slot_inspector_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/slot_inspector/slot_inspector_test.cpp
  LIBS vornakit_inspectors vornakit_test_support Qt6::Test)
