# The "Sequences" dialog's list: its age texts, order, search, and the commands of its rows and of
# choosing, over both test hosts.
vornakit_test(matrix_sequences_list_test QT
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/support/widget_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/command_host_rig.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sequences_list/relative_age_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sequences_list/sequences_list_test.cpp
  LIBS vornakit_matrix vornakit_test_support Qt6::Test)
