#pragma once
// Navigation by path for code below the shell (host-requested navigation, links of the pages),
// without widgets: the router that carries it out lives with them (platform/router.h).
#include <QString>
#include <memory>
#include <utility>

#include "platform/providers.h"

namespace vornakit::platform {

// What a navigation goes to: the shell's router.
class PathTarget {
 public:
  virtual void go(const QString& location) = 0;

 protected:
  ~PathTarget() = default;
};

// The shell attaches its router when it builds it; before that (and after it is gone) a navigation
// is dropped with a warning.
class PathNavigator {
 public:
  void attach(std::weak_ptr<PathTarget> target) { target_ = std::move(target); }
  void go(const QString& location) const;

 private:
  std::weak_ptr<PathTarget> target_;
};

// Kept for the container's lifetime.
extern const Provider<std::shared_ptr<PathNavigator>> navigateToPathProvider;

// Goes to `location` with the router of `container`.
void navigateToPath(ProviderContainer& container, const QString& location);

}  // namespace vornakit::platform
