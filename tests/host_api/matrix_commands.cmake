# The matrix-scope command senders and queries that the clip matrix and the shell's dialogs share.
vornakit_test(host_api_matrix_commands_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/matrix_commands/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/matrix_commands/matrix_commands_test.cpp
  LIBS vornakit_host_api vornakit_test_support Qt6::Core)
