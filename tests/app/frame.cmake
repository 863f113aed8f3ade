# The frame: title bar, navigation rail, shortcuts, the help menu with F1 and About, and the toasts.
app_widget_test(app_frame_test
  ${CMAKE_CURRENT_LIST_DIR}/support/frame_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/frame/frame_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame/help_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame/toast_test.cpp)
