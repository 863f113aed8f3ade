# The MIDI device fields and lists, and the track input picker: texts, entry ranges, the values the
# dialogs hand back.
vornakit_test(inspectors_pickers_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pickers/midi_device_pickers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pickers/track_input_picker_test.cpp
  LIBS vornakit_inspectors vornakit_test_support Qt6::Test)
