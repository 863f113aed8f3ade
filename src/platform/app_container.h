#pragma once
// The app-wide state container, for code outside a provider build that needs it (start-up, event
// routing, the error reporter). The entry point installs it once; a second installation is an error.
// destroyAppContainer() disposes every provider at exit, while the application object still exists.
//
//   installAppContainer(std::make_unique<ProviderContainer>());
//   appContainer().read(matrixServiceProvider);
#include <memory>

#include "platform/state_container.h"

namespace vornakit::platform {

// Throws std::logic_error when a container was installed before.
ProviderContainer& installAppContainer(std::unique_ptr<ProviderContainer> container);
// Throws std::logic_error before installation and after destruction.
ProviderContainer& appContainer();
bool hasAppContainer();
void destroyAppContainer();

}  // namespace vornakit::platform
