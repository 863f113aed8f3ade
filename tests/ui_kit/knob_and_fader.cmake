# The dB curve, the fader and the rotary knob.
vornakit_test(ui_kit_knob_and_fader_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/events.h
    ${CMAKE_CURRENT_LIST_DIR}/knob_and_fader/db_curve_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/knob_and_fader/knob_and_fader_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
