/*
 * Keeps the one app-wide container in a function-local static slot that is filled once, lent out
 * by reference and emptied at exit.
 */
#include "platform/app_container.h"

#include <stdexcept>

namespace vornakit::platform {

namespace {

struct Slot {
  std::unique_ptr<ProviderContainer> container;
  // Stays true after destruction, which blocks a second installation and lets appContainer() tell
  // "gone" from "not installed yet".
  bool assigned = false;
};

Slot& slot() {
  static Slot instance;
  return instance;
}

}  // namespace

ProviderContainer& installAppContainer(std::unique_ptr<ProviderContainer> container) {
  auto& s = slot();
  // Checked before assigned is set, so a null argument does not use up the single installation.
  if (!container) throw std::invalid_argument("No state container to install");
  if (s.assigned) throw std::logic_error("The app-wide state container can be assigned only once");
  s.assigned = true;
  s.container = std::move(container);
  return *s.container;
}

ProviderContainer& appContainer() {
  auto& s = slot();
  if (!s.container) {
    throw std::logic_error(s.assigned ? "The app-wide state container is gone"
                                      : "The app-wide state container is not installed yet");
  }
  return *s.container;
}

bool hasAppContainer() {
  return slot().container != nullptr;
}

void destroyAppContainer() {
  // Moved out first so that dispose callbacks see no half-destroyed container in the slot.
  auto container = std::move(slot().container);
}

}  // namespace vornakit::platform
