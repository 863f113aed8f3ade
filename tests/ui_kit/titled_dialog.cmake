# The titled dialog: title, content box, Dismiss.
vornakit_test(ui_kit_titled_dialog_test QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/titled_dialog/titled_dialog_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
