# The side pane: the inspector views of the selection and the help area.
app_widget_test(app_side_pane_test
  ${CMAKE_CURRENT_LIST_DIR}/side_pane/side_pane_test.cpp)
