# The clip matrix's small dialogs and the commands they send.
app_widget_test(app_small_dialogs_test
  ${CMAKE_CURRENT_LIST_DIR}/small_dialogs/small_dialogs_test.cpp)
