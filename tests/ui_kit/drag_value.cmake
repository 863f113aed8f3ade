# Drag values: the arithmetic, the control, and a mouse drag through the real pointer lock (needs an X server).
vornakit_test(ui_kit_drag_value_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/events.h
    ${PROJECT_SOURCE_DIR}/tests/platform/pointer_lock/fake_pointer_lock.h
    ${CMAKE_CURRENT_LIST_DIR}/drag_value/drag_value_math_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drag_value/drag_value_control_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
vornakit_test(ui_kit_drag_value_xvfb_test QT XVFB
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/drag_value/drag_value_xvfb_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
