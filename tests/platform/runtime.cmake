# The runtime layer: observable values, the state container, futures, posting to the GUI thread.
vornakit_test(platform_runtime_test QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/runtime/main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/runtime_test_support.h
    ${CMAKE_CURRENT_LIST_DIR}/runtime/observable_value_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/state_container_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/async_provider_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/future_test.cpp
  LIBS vornakit_platform Qt6::Core)
# Semantic versions and Ed25519 verification.
vornakit_test(platform_version_crypto_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/runtime/semantic_version_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/ed25519_test.cpp
  LIBS vornakit_platform PkgConfig::SODIUM GTest::gtest_main)
# The application object of the app, with its own main.
vornakit_test(platform_guarded_application_test QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/runtime/guarded_application_test.cpp
  LIBS vornakit_platform_widgets Qt6::Test)
