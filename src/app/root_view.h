#pragma once
// The app's root view: the shell with its route table, mounted into the window by the start-up.
#include <QWidget>

#include "platform/state_container.h"

namespace vornakit::app {

// A new root view bound to `container`; the caller takes ownership.
QWidget* createRootView(platform::ProviderContainer& container);

}  // namespace vornakit::app
