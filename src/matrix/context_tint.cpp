/*
 * Holds one content widget and builds it anew whenever the tint to show changes, because the
 * content is tied to the environment passed to its build function. The constructor, setIndex and
 * the settings watch all lead to refresh, which combines the setting with the index and replaces
 * environment and content together.
 */
#include "matrix/context_tint.h"

#include <QVBoxLayout>

#include "ui_kit/app_settings_state.h"
#include "ui_kit/derived_environment.h"

namespace vornakit::matrix {

QColor contextTintColor(int index) {
  if (index <= 0) return QColor::fromRgbF(0.5451f, 0.7647f, 0.2902f);
  if (index == 1) return QColor::fromRgbF(1.0f, 0.3216f, 0.3216f);
  return QColor::fromRgbF(1.0f, 0.9216f, 0.2314f);
}

namespace {

ui_kit::Theme seedThemeLike(const QColor& seed, const ui_kit::Theme& appTheme) {
  ui_kit::Theme theme = ui_kit::buildSeedTheme(seed, appTheme.brightness());
  theme.fonts = appTheme.fonts;
  theme.text = appTheme.text;
  return theme;
}

}  // namespace

ContextTint::ContextTint(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, Build build,
                         std::optional<int> index, ThemeForSeed themeFor, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      build_(std::move(build)),
      index_(index),
      themeFor_(themeFor ? std::move(themeFor) : ThemeForSeed(seedThemeLike)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  settingsWatch_ = container.listen(ui_kit::settingsStateProvider, [this](const auto&) { refresh(); });
  refresh();
}

ContextTint::~ContextTint() {
  // The content watches the tinted environment: it goes first.
  delete content_;
}

void ContextTint::setIndex(std::optional<int> index) {
  index_ = index;
  refresh();
}

ui_kit::UiEnvironment& ContextTint::contentEnvironment() {
  return tinted_ ? tinted_->env() : env_;
}

void ContextTint::refresh() {
  const bool on = container_.read(ui_kit::settingsStateProvider).main.useContextColoring;
  // Clamping comes before the comparison below, so going from index 2 to 7 keeps the existing
  // content, as both give tint 2.
  const std::optional<int> tint =
      on && index_ ? std::optional<int>(std::max(0, std::min(*index_, 2))) : std::nullopt;
  // built_ marks the first run: an untinted start equals the initial shownTint_, and without the
  // flag nothing would be built.
  if (built_ && shownTint_ == tint) return;
  built_ = true;
  shownTint_ = tint;
  // As in the destructor, the content must go before the environment it watches.
  delete content_;
  tinted_.reset();
  if (tint) {
    const QColor seed = contextTintColor(*tint);
    tinted_ = std::make_unique<ui_kit::DerivedEnvironment>(
        env_,
        [seed, themeFor = themeFor_](const ui_kit::Theme& appTheme) { return themeFor(seed, appTheme); });
  }
  // An empty build function or a null result leaves the wrapper without content.
  content_ = build_ ? build_(contentEnvironment()) : nullptr;
  if (content_) layout()->addWidget(content_);
}

}  // namespace vornakit::matrix
