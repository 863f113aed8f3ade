# The home page's layout in the frame.
app_widget_test(app_home_page_test
  ${CMAKE_CURRENT_LIST_DIR}/support/frame_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/home_page/home_layout_test.cpp)
