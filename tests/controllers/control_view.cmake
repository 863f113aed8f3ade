# Control views: geometry and colours by table, borders and labels by pixels.
vornakit_test(controllers_control_view_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_view/control_view_test.cpp
  LIBS vornakit_controllers Qt6::Test)
