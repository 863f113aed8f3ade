/*
 * Forwards a path to whichever router is attached, or logs a warning when that router is missing
 * or gone.
 */
#include "platform/path_navigator.h"

#include "platform/logger.h"

namespace vornakit::platform {

void PathNavigator::go(const QString& location) const {
  if (auto target = target_.lock()) {
    target->go(location);
  } else {
    Logger::root().warning("No router to go to " + location.toStdString());
  }
}

const Provider<std::shared_ptr<PathNavigator>> navigateToPathProvider{
    "navigateToPathProvider", [](Ref& ref) {
      // A navigator built anew would have no target until the next attach().
      ref.keepAlive();
      return std::make_shared<PathNavigator>();
    }};

void navigateToPath(ProviderContainer& container, const QString& location) {
  container.read(navigateToPathProvider)->go(location);
}

}  // namespace vornakit::platform
