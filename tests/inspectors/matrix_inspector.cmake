# The matrix inspector's selections without widgets, and both panels against the test hosts of both
# transports.
vornakit_test(inspectors_matrix_selections_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/matrix_inspector/matrix_selections_test.cpp
  LIBS vornakit_inspectors GTest::gtest_main)
vornakit_test(inspectors_matrix_inspector_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matrix_inspector/matrix_inspector_test.cpp
  LIBS vornakit_inspectors vornakit_test_support Qt6::Test)
