# The tempo settings dialog, the visual metronome and the logo around it, over the test hosts.
vornakit_test(matrix_tempo_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tempo/tempo_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
