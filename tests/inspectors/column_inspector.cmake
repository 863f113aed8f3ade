# The column panels, the track settings panel and the track picker against the test hosts of both
# transports; their texts and value rules without widgets.
vornakit_test(inspectors_column_inspector_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/column_inspector/column_inspector_test.cpp
  LIBS vornakit_inspectors vornakit_test_support Qt6::Test)
vornakit_test(inspectors_column_track_tables_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/column_inspector/column_track_tables_test.cpp
  LIBS vornakit_inspectors GTest::gtest_main)
