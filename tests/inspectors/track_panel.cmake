# The track panel and the master output panel against the test hosts of both transports.
vornakit_test(inspectors_track_panel_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${PROJECT_SOURCE_DIR}/tests/matrix/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_panel/track_panel_test.cpp
  LIBS vornakit_inspectors vornakit_test_support Qt6::Test)
