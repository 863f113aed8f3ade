# The command senders and queries of every scope, which the pages and the shell share.
vornakit_test(host_api_matrix_commands_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/matrix_commands/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matrix_commands/matrix_commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matrix_commands/senders_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matrix_commands/ordered_sending_test.cpp
  LIBS vornakit_host_api vornakit_test_support Qt6::Core)
