# The icon-and-text button.
vornakit_test(ui_kit_buttons_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/buttons/icon_text_button_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
