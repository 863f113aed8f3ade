# The clip-launcher page's gate and its title-bar contribution.
app_widget_test(app_clip_launcher_gate_test
  ${CMAKE_CURRENT_LIST_DIR}/clip_launcher/gate_test.cpp)

# The first values of the matrix-scope holders that the gate and the title bar read.
vornakit_test(app_clip_launcher_holders_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/support/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clip_launcher/clip_launcher_holders_test.cpp
  LIBS vornakit_app Qt6::Widgets)
