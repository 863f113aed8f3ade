# The control editor dialog driving the layout holder.
vornakit_test(controllers_control_editor_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_editor/control_editor_dialog_test.cpp
  LIBS vornakit_controllers vornakit_test_support Qt6::Test)
