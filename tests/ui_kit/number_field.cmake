# Number fields and the texts of value fields.
vornakit_test(ui_kit_number_field_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/events.h
    ${CMAKE_CURRENT_LIST_DIR}/number_field/number_texts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_field/number_field_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
