#include "app/frame/nav_bar.h"

#include <QVBoxLayout>

#include "app/frame/glyph_button.h"
#include "app/frame/instance_actions.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "platform/router.h"
#include "ui_kit/logos.h"

namespace vornakit::app {

namespace {

constexpr char32_t kGlyphList = 0xE896;

ui_kit::HelpItem navHelp(const char* key, const char* title, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("vornakit"), QString::fromLatin1(key))
      .titled(QString::fromLatin1(title))
      .described(QString::fromLatin1(description));
}

std::optional<QString> unitBadge(platform::ProviderContainer& container) {
  const auto units = container.read(host_api::controlUnitConfigProvider).controlUnits.size();
  if (units == 0) return std::nullopt;
  return QString::number(units);
}

QColor logoColor(const ui_kit::Theme& theme, bool selected) {
  return selected ? theme.colors.secondary : theme.icon;
}

}  // namespace

PageKind pageKindOf(const PageLocation& location) {
  if (std::holds_alternative<RondelayLocation>(location)) return PageKind::rondelay;
  if (std::holds_alternative<ProjectionLocation>(location)) return PageKind::projection;
  return PageKind::home;
}

NavBar::NavBar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
               std::function<void()> openInstancePicker, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), openInstancePicker_(std::move(openInstancePicker)) {
  setObjectName(QStringLiteral("navBar"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  watcher_
      .watch(container, currentPageProvider, host_api::instanceSettingsNotifier,
             host_api::controlUnitConfigProvider)
      .watchLook(env);
  rebuild();
}

std::vector<GlyphButton*> NavBar::destinations() const {
  std::vector<GlyphButton*> out;
  for (const auto& d : destinations_) {
    if (d) out.push_back(d);
  }
  return out;
}

void NavBar::refresh() {
  if (env_.currentTheme() != builtTheme_ || env_.uiSettings() != builtSettings_) return rebuild();
  const PageKind selected = pageKindOf(container_.read(currentPageProvider));
  for (std::size_t i = 0; i < destinations_.size(); ++i) {
    if (destinations_[i]) destinations_[i]->setSelected(destinationKinds_[i] == selected);
  }
  if (rondelayLogo_) rondelayLogo_->setColor(logoColor(env_.currentTheme(), selected == PageKind::rondelay));
  if (globalControl_) {
    globalControl_->setSelected(
        container_.read(host_api::instanceSettingsNotifier).control.globalControlEnabled);
    globalControl_->setBadge(unitBadge(container_));
  }
}

void NavBar::rebuild() {
  watcher_.discardPending();
  builtTheme_ = env_.currentTheme();
  builtSettings_ = env_.uiSettings();
  if (content_) {
    layout()->removeWidget(content_);
    content_->hide();
    content_->deleteLater();
  }
  destinations_.clear();
  destinationKinds_.clear();
  auto* rail = new QWidget(this);
  auto* column = new QVBoxLayout(rail);
  column->setContentsMargins(4, 8, 4, 0);
  column->setSpacing(6);
  auto* container = &container_;
  const PageKind selected = pageKindOf(container_.read(currentPageProvider));

  struct Destination {
    PageKind kind;
    const char* key;
    const char* label;
    const char* description;
  };
  const Destination entries[] = {
      {PageKind::home, "navbar/home", "Home", "Shows the Vornakit welcome page."},
      {PageKind::projection, "navbar/projection", "Knobwire Projection",
       "Shows the Knobwire Projection page for this Vornakit instance."},
      {PageKind::rondelay, "navbar/rondelay", "Rondelay",
       "Shows the Rondelay Matrix associated with this Vornakit instance."},
  };
  for (const auto& entry : entries) {
    GlyphButton::Config config;
    config.size = kIconSize;
    config.selected = entry.kind == selected;
    config.helpItem = navHelp(entry.key, entry.label, entry.description);
    config.onPressed = [container, kind = entry.kind] {
      platform::navigateToPath(*container, pathForPageKind(kind));
    };
    switch (entry.kind) {
      case PageKind::home:
        config.glyph = glyphText(kGlyphHome);
        break;
      case PageKind::projection:
        config.glyph = glyphText(kGlyphProjector);
        break;
      case PageKind::rondelay: {
        rondelayLogo_ = new ui_kit::RondelayLogo(env_, env_.scaled(kIconSize),
                                                 logoColor(env_.currentTheme(), config.selected));
        config.view = rondelayLogo_;
        break;
      }
    }
    auto* button = new GlyphButton(env_, std::move(config), rail);
    button->setObjectName(QString::fromLatin1(entry.key));
    destinations_.emplace_back(button);
    destinationKinds_.push_back(entry.kind);
    column->addWidget(button, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);

  {
    GlyphButton::Config config;
    config.glyph = glyphText(kGlyphMidiPort);
    config.size = kIconSize * 0.8;
    config.selected = container_.read(host_api::instanceSettingsNotifier).control.globalControlEnabled;
    config.badge = unitBadge(container_);
    config.helpItem =
        navHelp("navbar/enable-disable-global-control", "Enable/disable global control",
                "Enables or disables the usage of global controllers for this Vornakit instance.");
    config.onPressed = [container] { toggleGlobalControl(*container); };
    globalControl_ = new GlyphButton(env_, std::move(config), rail);
    column->addWidget(globalControl_, 0, Qt::AlignHCenter);
  }
  {
    GlyphButton::Config config;
    config.glyph = glyphText(kGlyphPowerPlug);
    config.size = kIconSize * 0.8;
    config.helpItem = navHelp("navbar/show-vornakit-plugin", "Show Vornakit plug-in",
                              "Opens the Vornakit plug-in which is controlled by this app.");
    config.onPressed = [container] { showVornakitPlugin(*container); };
    plugin_ = new GlyphButton(env_, std::move(config), rail);
    column->addWidget(plugin_, 0, Qt::AlignHCenter);
  }
  picker_ = nullptr;
  if (!host_api::isEmbeddedMode(container_)) {
    GlyphButton::Config config;
    config.glyph = glyphText(kGlyphList);
    config.size = kIconSize * 0.8;
    config.helpItem =
        navHelp("navbar/pick-instance", "Pick another instance", "Lets you pick another Vornakit instance.");
    config.onPressed = openInstancePicker_;
    picker_ = new GlyphButton(env_, std::move(config), rail);
    column->addWidget(picker_, 0, Qt::AlignHCenter);
  }
  column->addSpacing(10);
  content_ = rail;
  layout()->addWidget(rail);
}

}  // namespace vornakit::app
