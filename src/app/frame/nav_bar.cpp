/*
 * Builds the column of icon buttons at the left and keeps it in step with the app's state. A click
 * on a destination only navigates; its mark comes back through the watched current page, so the
 * route decides what is selected, not the click. The watcher calls refresh(), which updates the
 * existing buttons and falls back to rebuild() when the look has changed. The lists of destination
 * buttons and of their kinds run in parallel: rebuild() fills them together and refresh() pairs
 * them by index.
 */
#include "app/frame/nav_bar.h"

#include <QVBoxLayout>

#include "app/frame/instance_actions.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "platform/router.h"
#include "ui_kit/logos.h"

namespace vornakit::app {

namespace {

ui_kit::HelpItem navHelp(const char* key, const char* title, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("vornakit"), QString::fromLatin1(key))
      .titled(QString::fromLatin1(title))
      .described(QString::fromLatin1(description));
}

// Zero units give no badge at all instead of a "0"; two units give "2".
std::optional<QString> unitBadge(platform::ProviderContainer& container) {
  const auto units = container.read(host_api::controlUnitConfigProvider).controlUnits.size();
  if (units == 0) return std::nullopt;
  return QString::number(units);
}

QColor logoColor(const ui_kit::Theme& theme, bool selected) {
  return selected ? theme.colors.secondary : theme.icon;
}

}  // namespace

// A location that is neither of the two tested kinds counts as home, so a further alternative of
// the variant would mark the home button until it gets a line here.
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

// Buttons that are already deleted read as null and are left out, so the result can be shorter
// than destinations_.
std::vector<ui_kit::NavRailButton*> NavBar::destinations() const {
  std::vector<ui_kit::NavRailButton*> out;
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
  // The logo is a widget with a colour of its own, set here apart from the button's selected
  // state.
  if (rondelayLogo_) rondelayLogo_->setColor(logoColor(env_.currentTheme(), selected == PageKind::rondelay));
  if (globalControl_) {
    globalControl_->setSelected(
        container_.read(host_api::instanceSettingsNotifier).control.globalControlEnabled);
    globalControl_->setBadge(unitBadge(container_));
  }
}

void NavBar::rebuild() {
  // The build below reads the current state, so a refresh still waiting would only repeat the
  // work.
  watcher_.discardPending();
  builtTheme_ = env_.currentTheme();
  builtSettings_ = env_.uiSettings();
  // A handler of an old button may still be on the stack, hence the deferred deletion; hiding
  // keeps the old rail from showing beside the new one until then.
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
    const bool isSelected = entry.kind == selected;
    const auto help = navHelp(entry.key, entry.label, entry.description);
    // The kind is copied into the closure because `entry` refers to a local array that is gone
    // when the click comes.
    auto go = [container, kind = entry.kind] { platform::navigateToPath(*container, pathForPageKind(kind)); };
    ui_kit::NavRailButton* button = nullptr;
    if (entry.kind == PageKind::rondelay) {
      // The logo is made with its final colour and a size already scaled, whereas setIconSize()
      // below is given the unscaled kIconSize.
      rondelayLogo_ =
          new ui_kit::RondelayLogo(env_, env_.scaled(kIconSize), logoColor(env_.currentTheme(), isSelected));
      button = new ui_kit::NavRailButton(env_, rondelayLogo_, isSelected, go, help, rail);
    } else {
      const auto icon = entry.kind == PageKind::home ? ui_kit::Icon::home : ui_kit::Icon::projection;
      button = new ui_kit::NavRailButton(env_, icon, isSelected, go, help, rail);
    }
    button->setIconSize(kIconSize);
    button->setObjectName(QString::fromLatin1(entry.key));
    destinations_.emplace_back(button);
    destinationKinds_.push_back(entry.kind);
    column->addWidget(button, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);

  // The rail's smaller buttons below its destinations.
  auto smallButton = [&](ui_kit::Icon icon, bool isSelected, std::function<void()> action,
                         ui_kit::HelpItem help) {
    auto* button =
        new ui_kit::NavRailButton(env_, icon, isSelected, std::move(action), std::move(help), rail);
    // With kIconSize at 30 this gives 24.
    button->setIconSize(kIconSize * 0.8);
    column->addWidget(button, 0, Qt::AlignHCenter);
    return button;
  };
  globalControl_ = smallButton(
      ui_kit::Icon::midiPort,
      container_.read(host_api::instanceSettingsNotifier).control.globalControlEnabled,
      [container] { toggleGlobalControl(*container); },
      navHelp("navbar/enable-disable-global-control", "Enable/disable global control",
              "Enables or disables the usage of global controllers for this Vornakit instance."));
  globalControl_->setBadge(unitBadge(container_));
  plugin_ = smallButton(
      ui_kit::Icon::plugIn, false, [container] { showVornakitPlugin(*container); },
      navHelp("navbar/show-vornakit-plugin", "Show Vornakit plug-in",
              "Opens the Vornakit plug-in which is controlled by this app."));
  // Cleared first because no picker is made in embedded mode, and pickerButton() must not return
  // one from the rail just taken down, which exists until its deferred deletion.
  picker_ = nullptr;
  if (!host_api::isEmbeddedMode(container_)) {
    picker_ = smallButton(
        ui_kit::Icon::instanceList, false, openInstancePicker_,
        navHelp("navbar/pick-instance", "Pick another instance", "Lets you pick another Vornakit instance."));
  }
  column->addSpacing(10);
  content_ = rail;
  layout()->addWidget(rail);
}

}  // namespace vornakit::app
