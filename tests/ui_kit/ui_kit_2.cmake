# UI kit II: drag values, fader and meter, number fields, knob, pickers, info panel, value fields,
# waveform.
vornakit_test(ui_kit_2_formulas_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kit2/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/formulas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/view_formulas_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/waveform_columns_test.cpp
  LIBS vornakit_ui_kit Qt6::Widgets)
vornakit_test(ui_kit_2_controls_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kit2/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/events.h
    ${PROJECT_SOURCE_DIR}/tests/platform/pointer_lock/fake_pointer_lock.h
    ${CMAKE_CURRENT_LIST_DIR}/kit2/drag_value_control_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/number_field_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/knob_and_fader_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/panels_test.cpp
  LIBS vornakit_ui_kit Qt6::Widgets Qt6::Test)
vornakit_test(ui_kit_2_gallery_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kit2/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/gallery_test.cpp
  LIBS vornakit_ui_kit Qt6::Widgets Qt6::Test)
# A mouse drag of the drag-value control through the real pointer lock (needs an X server).
vornakit_test(ui_kit_2_drag_xvfb_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/kit2/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/kit2/drag_value_xvfb_test.cpp
  LIBS vornakit_ui_kit Qt6::Widgets Qt6::Test)
