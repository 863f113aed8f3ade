# The host connection: channel, embedded bridge, transports, services, subscriptions, start-up gate.
vornakit_test(host_api_connection_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/connection/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection/connection_test_support.h
    ${CMAKE_CURRENT_LIST_DIR}/connection/commands_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection/queries_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection/subscriptions_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection/channel_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection/gate_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/connection/embedded_bridge_test.cpp
  LIBS vornakit_host_api vornakit_test_support Qt6::Core)
