# Every view of the kit rendered to a PNG (kept for people to look at), its meaningful pixels checked.
vornakit_test(ui_kit_shell_gallery_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gallery/shell_gallery_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
vornakit_test(ui_kit_controls_gallery_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gallery/controls_gallery_test.cpp
  LIBS ui_kit_widget_test_main vornakit_ui_kit Qt6::Test)
