/*
 * Builds a second UiEnvironment on top of a parent one. The forwarding classes let the new
 * environment own its service objects while the work still reaches the parent's. Settings and
 * shell states flow down through mirror, the theme flows down through themeFor, and hovered help
 * flows up to the parent. The subscriptions live in watches_, which is declared after env_ and so
 * is destroyed before the environment its callbacks refer to.
 */
#include "ui_kit/derived_environment.h"

namespace vornakit::ui_kit {

namespace {

class SharedClock final : public Clock {
 public:
  explicit SharedClock(Clock& clock) : clock_(clock) {}
  TimePoint now() const override { return clock_.now(); }
  platform::Subscription schedule(Duration delay, std::function<void()> callback) override {
    return clock_.schedule(delay, std::move(callback));
  }
  platform::Subscription every(Duration interval, std::function<void()> callback) override {
    return clock_.every(interval, std::move(callback));
  }

 private:
  Clock& clock_;
};

class SharedUrlLauncher final : public UrlLauncher {
 public:
  explicit SharedUrlLauncher(UrlLauncher& launcher) : launcher_(launcher) {}

 protected:
  bool launch(const QUrl& url) override { return launcher_.open(url); }

 private:
  UrlLauncher& launcher_;
};

class SharedClipboard final : public Clipboard {
 public:
  explicit SharedClipboard(Clipboard& clipboard) : clipboard_(clipboard) {}
  QString text() const override { return clipboard_.text(); }
  void setText(const QString& text) override { clipboard_.setText(text); }

 private:
  Clipboard& clipboard_;
};

template <class T>
platform::Subscription mirror(platform::ObservableValue<T>& from, platform::ObservableValue<T>& to) {
  // Copied by hand first, so the target starts with the current value instead of waiting for the
  // next change.
  to.set(from.value());
  return from.listen([&to](const T& value) { to.set(value); });
}

}  // namespace

DerivedEnvironment::DerivedEnvironment(UiEnvironment& parent, std::function<Theme(const Theme&)> themeFor)
    : env_(std::make_unique<UiEnvironment>(std::make_unique<SharedClock>(parent.clock()),
                                           std::make_unique<SharedUrlLauncher>(parent.urlLauncher()),
                                           std::make_unique<SharedClipboard>(parent.clipboard()))) {
  auto& env = *env_;
  // Assigned once, without a listener, unlike the values mirrored below.
  env.feedbackContact = parent.feedbackContact;
  env.helpPanelKey.follow(&parent.helpPanelKey);
  watches_.push_back(mirror(parent.settings, env.settings));
  watches_.push_back(mirror(parent.stillDisplay, env.stillDisplay));
  watches_.push_back(mirror(parent.titleBarAreaActive, env.titleBarAreaActive));
  watches_.push_back(mirror(parent.expandedChoicesEnabled, env.expandedChoicesEnabled));
  env.theme.set(themeFor(parent.currentTheme()));
  // themeFor is captured by copy because the constructor's parameter is gone by the time the
  // parent's theme changes.
  watches_.push_back(
      parent.theme.listen([&env, themeFor](const Theme& theme) { env.theme.set(themeFor(theme)); }));
  watches_.push_back(env.hoveredHelp.listen([&parent](const std::optional<HoveredHelp>& help) {
    // An empty value is not passed up, so clearing hoveredHelp here publishes nothing to the
    // parent.
    if (help) parent.publishHoveredHelp(help->item, help->hovered);
  }));
}

DerivedEnvironment::~DerivedEnvironment() = default;

}  // namespace vornakit::ui_kit
