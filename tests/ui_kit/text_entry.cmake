# The text entry field and the shield that keeps the app's shortcut keys in every text input.
vornakit_test(ui_kit_text_entry_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/events.h
    ${CMAKE_CURRENT_LIST_DIR}/text_entry/text_entry_field_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
