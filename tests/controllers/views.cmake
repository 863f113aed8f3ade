# The status chips, the preset field and browser, and the small views of the controller pages.
vornakit_test(controllers_views_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/views/preset_browser_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/views/small_views_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/views/controller_status_test.cpp
  LIBS vornakit_controllers vornakit_test_support Qt6::Test)
