# The icon-and-text button.
vornakit_test(ui_kit_buttons_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/buttons/icon_text_button_test.cpp
  LIBS vornakit_ui_kit Qt6::Test)
