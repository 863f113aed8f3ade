# The app settings page and the rows it is built from.
app_widget_test(app_settings_page_test
  ${CMAKE_CURRENT_LIST_DIR}/settings_page/settings_content_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_page/settings_page_test.cpp)
