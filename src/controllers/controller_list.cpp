/*
 * Shows the controllers as a list whose rows are described afresh from provider state each time.
 * One method reads the configuration, the palette and the MIDI device lists and packs them into a
 * spec of row builders; the constructor uses it for the first list and each refresh hands over a
 * new one. The watcher ties the two together by calling the refresh when a provider that the spec
 * was read from changes. Buttons in the rows carry the controller's id, which also serves as row
 * key and as part of the delete button's object name.
 */
#include "controllers/controller_list.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controllers/controller_settings.h"
#include "host_api/controller_commands.h"
#include "host_api/global_commands.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "matrix/color_picker.h"
#include "matrix/small_dialogs.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/status_chip.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers {

using model::Controller;
using ui_kit::HelpItem;

namespace {

// A template because the input and output lists hold different device types; it needs only id()
// and status(), and passes the status on as a plain number.
template <class Device>
std::vector<MidiDeviceState> statesOf(const std::vector<Device>& devices) {
  std::vector<MidiDeviceState> out;
  for (const auto& d : devices)
    out.push_back({static_cast<std::int64_t>(d.id()), static_cast<int>(d.status())});
  return out;
}

const HelpItem kAddHelp = HelpItem::of(QStringLiteral("knobwire"), QStringLiteral("settings/controllers/add"))
                              .titled(QStringLiteral("Add controller"))
                              .described(QStringLiteral("Adds a new controller."));
const HelpItem kDeleteHelp =
    HelpItem::of(QStringLiteral("knobwire"), QStringLiteral("settings/controllers/delete"))
        .titled(QStringLiteral("Delete controller"))
        .described(QStringLiteral("Deletes the controller. This can't be undone."));

QWidget* chipRow(ui_kit::UiEnvironment& env, const std::vector<StatusChipData>& chips) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  for (const auto& data : chips) {
    auto* chip = new ui_kit::StatusChip(env, data.text, data.problem, row);
    if (data.helpItem)
      ui_kit::setHelpItemOf(env, chip, mergeHelpItem(HelpItem::titledOnly(data.text), data.helpItem));
    layout->addWidget(chip);
  }
  // The stretch takes up the spare width, which keeps the chips together on the left.
  layout->addStretch(1);
  return row;
}

}  // namespace

std::optional<QColor> controllerColor(const Controller& controller, const std::vector<QColor>& palette) {
  const auto& index = controller.paletteColor;
  // The index is a signed 64-bit number from the configuration, so both ends are checked before
  // the cast. With 16 colours, 0 to 15 give a colour, while -1 and 16 give none.
  if (!index || *index < 0 || *index >= static_cast<std::int64_t>(palette.size())) return std::nullopt;
  return palette[static_cast<std::size_t>(*index)];
}

bool controllerMatches(const Controller& controller, const QString& filter) {
  // An empty filter is contained in every name, so it matches all controllers.
  return QString::fromStdString(controller.name).toLower().contains(filter.toLower());
}

std::vector<MidiDeviceState> midiInputStates(platform::ProviderContainer& container) {
  return statesOf(container.read(host_api::midiInputDevicesProvider).items);
}

std::vector<MidiDeviceState> midiOutputStates(platform::ProviderContainer& container) {
  return statesOf(container.read(host_api::midiOutputDevicesProvider).items);
}

ControllerListView::ControllerListView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                       QWidget* parent)
    : QWidget(parent), env_(env), container_(container) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ui_kit::IconTextButtonConfig add;
  add.icon = ui_kit::Icon::add;
  add.helpItem = kAddHelp;
  add.onPressed = [this] {
    platform::runGuarded([&] {
      host_api::saveController(host_api::globalCommandContext(container_), host_api::newController());
    });
  };
  add_ = new ui_kit::IconTextButton(env, add);
  add_->setObjectName(QStringLiteral("addController"));
  // The add button is made once and joins the first spec only; spec() does not set
  // extraSearchLineViews, so the specs from refresh() do not name the button.
  auto first = spec();
  first.extraSearchLineViews = {add_};
  list_ = new ui_kit::SelectionListView(env, std::move(first), this);
  layout->addWidget(list_);
  // These are the providers that spec() reads. One that is read there but not watched here would
  // leave the rows out of date. The watch starts after list_ is set, because refresh() uses it.
  watcher_.watch(container, host_api::controllerConfigNotifier, host_api::midiInputDevicesProvider,
                 host_api::midiOutputDevicesProvider, host_api::matrixSettingsProvider);
}

ui_kit::SelectionListSpec ControllerListView::spec() {
  ui_kit::SelectionListConfig<Controller> config;
  config.values = container_.read(host_api::controllerConfigNotifier).controllers;
  const auto palette =
      matrix::uiPaletteFromColorPalette(container_.read(host_api::matrixSettingsProvider).colorPalette);
  const auto inputs = midiInputStates(container_);
  const auto outputs = midiOutputStates(container_);
  // The builders below may run after this method has returned. Capturing this reference gives them
  // the environment itself, not a local; the palette and the device states are captured as copies
  // and stay as they were until the next spec.
  auto& env = env_;
  // Keyed by id and not by name, so a renamed controller keeps its key and two controllers of the
  // same name stay apart.
  config.keyOf = [](const Controller& c) { return std::optional<QString>(QString::fromStdString(c.id)); };
  config.matches = controllerMatches;
  config.leading = [&env, palette](int, const Controller& c) -> QWidget* {
    const auto color = controllerColor(c, palette);
    // Without a colour the swatch gets an outline, as there would be no fill to show where it is.
    return new ui_kit::ColorSwatch(env, color, 20 * env.sizeFactor(),
                                   color ? QPen(Qt::NoPen) : QPen(env.currentTheme().colors.outline, 1));
  };
  config.title = [&env](int, const Controller& c) -> QWidget* {
    auto* name = new ui_kit::FadingLabel(QString::fromStdString(c.name));
    name->setFont(env.font(env.currentTheme().text.body));
    return name;
  };
  config.subtitle = [&env, inputs, outputs](int, const Controller& c) {
    return chipRow(env, controllerStatusChips(c, inputs, outputs));
  };
  config.trailing = [this, &env](int, const Controller& c) -> QWidget* {
    ui_kit::IconTextButtonConfig remove;
    remove.icon = ui_kit::Icon::delete_;
    remove.helpItem = kDeleteHelp;
    // The id is copied, since the controller is only a reference passed in for building the row.
    remove.onPressed = [this, id = c.id] { askToDelete(id); };
    auto* button = new ui_kit::IconTextButton(env, remove);
    // deleteButton() finds the button by this name; the two must be changed together.
    button->setObjectName(QStringLiteral("deleteController:") + QString::fromStdString(c.id));
    return button;
  };
  config.emptyText = QString::fromUtf8(kNoControllersText);
  config.baseEntryHeight = 60;
  config.onSelected = [this](const std::optional<QString>& key) {
    // An empty key means that nothing is selected, and then no dialog is opened.
    if (key) openController(key->toStdString());
  };
  return config.toSpec();
}

void ControllerListView::refresh() {
  list_->setSpec(spec(), true);
}

ui_kit::IconTextButton* ControllerListView::deleteButton(const std::string& id) const {
  return findChild<ui_kit::IconTextButton*>(QStringLiteral("deleteController:") + QString::fromStdString(id));
}

void ControllerListView::openController(const std::string& id) {
  // dialog_ is a QPointer and the dialog deletes itself on closing, so it turns null by itself.
  // Opening another controller makes it point to the newer dialog.
  dialog_ = openControllerSettingsDialog(env_, container_, id, this);
}

void ControllerListView::askToDelete(const std::string& id) {
  auto answer = matrix::chooseOption(env_, this, QString::fromUtf8(kDeleteQuestion),
                                     {{QStringLiteral("false"), QStringLiteral("No"), std::nullopt},
                                      {QStringLiteral("true"), QStringLiteral("Yes"), std::nullopt}},
                                     QStringLiteral("Attention"));
  // The answer arrives later, when this view may be gone. The callback therefore captures the
  // container and a copy of the id, but not the view.
  auto& container = container_;
  answer.whenComplete(container.context(), [&container,
                                            id](const platform::AsyncValue<std::optional<QString>>& result) {
    const auto* chosen = result.valueOrNull();
    // A failed question, an answer without a key and "No" all end here, because an empty optional
    // differs from "true" as well.
    if (!chosen || *chosen != QStringLiteral("true")) return;
    platform::runGuarded([&] { host_api::deleteController(host_api::globalCommandContext(container), id); });
  });
}

}  // namespace vornakit::controllers
