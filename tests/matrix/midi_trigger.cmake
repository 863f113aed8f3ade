# Which MIDI key triggers a target: source texts, mappings by target, the MIDI-trigger label, the
# learnable control, and the cell trigger button with its style rules.
vornakit_test(matrix_midi_trigger_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/midi_trigger/midi_trigger_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/midi_trigger/cell_trigger_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
