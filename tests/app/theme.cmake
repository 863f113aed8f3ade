# The theme from the settings and REAPER's colours, the presets, every surface that opens over the
# frame in a light and a dark preset, and the texts of the matrix page and a dialog after a switch.
app_widget_test(app_theme_test
  ${CMAKE_CURRENT_LIST_DIR}/support/frame_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/theme/theme_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme/themed_surfaces_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/theme/theme_switch_test.cpp)
