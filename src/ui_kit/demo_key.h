#pragma once
// Views that the demo mode captures by name: in demo mode the view is wrapped in a box that carries
// the key as its object name (found with findChild, captured with grab); otherwise it stays as it is.
#include <QString>
#include <QWidget>

#include "platform/state_container.h"

namespace vornakit::ui_kit {

// The box's property that holds the key, beside its object name.
inline constexpr const char* kDemoKeyProperty = "demoKey";

// `child`, or in demo mode a box named `key` that holds it and fills its place.
QWidget* withDemoKey(platform::ProviderContainer& container, QWidget* child, const QString& key);

}  // namespace vornakit::ui_kit
