# The dB curve, the fader and the rotary knob.
vornakit_test(ui_kit_knob_and_fader_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/events.h
    ${CMAKE_CURRENT_LIST_DIR}/knob_and_fader/db_curve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/knob_and_fader/knob_and_fader_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
