/*
 * Shows one controller's settings in a dialog and sends each change to the host. The dialog finds
 * its controller by id whenever watched state changes, compares the data behind the form with the
 * data last shown and, if they differ, puts a new form in place of the old one. The form keeps the
 * controller it was built with: a field's change is made on a copy, and the whole copy is sent.
 * The form thus shows a change as stored only once the host's configuration brings it back. A form
 * that is replaced is first retired, so that late reports from its fields send nothing.
 */
#include "controllers/controller_settings.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <limits>

#include "controllers/preset_browser.h"
#include "host_api/controller_commands.h"
#include "host_api/global_commands.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/midi_device_pickers.h"
#include "inspectors/option_selector.h"
#include "matrix/color_picker.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers {

using model::Controller;
using model::ControllerConnection;
using model::ControllerConnectionPrimitive;
using ui_kit::HelpItem;
using ui_kit::PlainRowSpec;
using ui_kit::PropertyRowSpec;
using ui_kit::RowPlacement;

namespace {

HelpItem help(const char* path, const char* text) {
  return HelpItem::of(QStringLiteral("knobwire"), QString::fromUtf8(path)).described(QString::fromUtf8(text));
}

// A port the host gave that the device fields cannot hold counts as not set there.
std::optional<std::uint32_t> devicePort(const std::optional<std::int64_t>& port) {
  // The upper limit matters because a bare cast would wrap: 4294967296 would become port 0. As it
  // is, 4294967295 passes, and both 4294967296 and -1 read as not set. This affects only what the
  // field displays; the stored number stays until that port itself is chosen anew or the
  // connection is replaced.
  if (!port || *port < 0 || *port > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*port);
}

std::optional<std::int64_t> modelPort(const std::optional<std::uint32_t>& id) {
  // No device chosen stays empty and so clears the port in the model; a 32-bit id always fits into
  // the 64-bit field.
  if (!id) return std::nullopt;
  return static_cast<std::int64_t>(*id);
}

}  // namespace

std::optional<ControllerConnection> chosenConnection(const std::optional<ControllerConnection>& current,
                                                     ControllerConnectionPrimitive kind) {
  // Choosing the kind that is already set keeps the connection with its ports. Another kind starts
  // from a new connection, so going from MIDI to OSC and back does not bring the earlier ports
  // back.
  if (current && model::connectionPrimitiveOf(current) == kind) return current;
  return model::newConnection(kind);
}

ControllerConnection withInputPort(const model::MidiControllerConnection& midi,
                                   std::optional<std::int64_t> port) {
  // Changes a copy, so the output port and whatever else the connection holds are kept. An empty
  // port clears the input.
  auto changed = midi;
  changed.inputPort = port;
  return ControllerConnection{ControllerConnection::Midi{changed}};
}

ControllerConnection withOutputPort(const model::MidiControllerConnection& midi,
                                    std::optional<std::int64_t> port) {
  // The same for the output side: the input port is carried over unchanged.
  auto changed = midi;
  changed.outputPort = port;
  return ControllerConnection{ControllerConnection::Midi{changed}};
}

// --- View

ControllerSettingsView::ControllerSettingsView(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container, Controller controller,
                                               QWidget* parent)
    : QWidget(parent), env_(env), container_(container), controller_(std::move(controller)) {
  // The form has the same size whatever it contains; longer content scrolls vertically, so
  // replacing a form does not make the dialog jump.
  setFixedSize(kSide, kSide);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  outer->addWidget(scroll);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 8, 0);
  scroll->setWidget(content);

  const Controller& c = controller_;
  // The row builders and callbacks below may be called after this constructor has ended. These
  // references stand for the environment and the container themselves, so capturing them is not
  // capturing locals. What the builders need of the controller they capture by value.
  auto& env_ref = env_;
  auto& container_ref = container_;
  // Basics.
  ui_kit::PropertySection basics;
  basics.title = QStringLiteral("Basics");
  basics.helpItem = HelpItem::of(QStringLiteral("knobwire"), QStringLiteral("settings/controller/basics"));
  basics.rows.push_back(ui_kit::NameRowSpec{
      QString::fromStdString(c.name),
      [this](const QString& name) { this->edit([name](Controller& x) { x.name = name.toStdString(); }); },
      HelpItem::of(QStringLiteral("knobwire"), QStringLiteral("settings/controller/name"))
          .described(
              QStringLiteral("Descriptive name of the controller.\n\nIf you use multiple controllers of "
                             "the same kind, the name should make clear which particular controller "
                             "instance we are talking about."))});
  {
    const auto palette =
        matrix::uiPaletteFromColorPalette(container_.read(host_api::matrixSettingsProvider).colorPalette);
    std::optional<int> selected;
    // An index outside the palette shows as no selection, the same rule as in controllerColor().
    // The stored index is not touched by this; it changes only when the user picks something.
    if (c.paletteColor && *c.paletteColor >= 0 && *c.paletteColor < static_cast<std::int64_t>(palette.size()))
      selected = static_cast<int>(*c.paletteColor);
    basics.rows.push_back(
        PlainRowSpec{QStringLiteral("Color"),
                     [this, &env_ref, palette, selected] {
                       matrix::ColorPickerConfig config;
                       config.palette = palette;
                       config.selectedIndex = selected;
                       // With the automatic choice on offer the picker can also report no index,
                       // which is stored below as no palette colour.
                       config.offerAuto = true;
                       config.onChanged = [this](std::optional<int> index, std::optional<QColor>) {
                         edit([index](Controller& x) {
                           // Only the index is stored, not the colour value, so the controller's
                           // colour follows later changes of the matrix palette.
                           x.paletteColor = index ? std::optional<std::int64_t>(*index) : std::nullopt;
                         });
                       };
                       return new matrix::ColorPicker(env_ref, std::move(config));
                     },
                     RowPlacement::sameOrNextLine,
                     help("settings/controller/color",
                          "Pick a color for this controller.\n\nThis will be used e.g. for the control unit "
                          "frame in Rondelay.")});
  }
  {
    ui_kit::OptionSet<bool> enabled;
    enabled.first = {false, QStringLiteral("Disabled"), std::nullopt, {}};
    enabled.second = {true, QStringLiteral("Enabled"), std::nullopt, {}};
    enabled.current = c.enabled;
    enabled.onValue = [this](const bool& value) { edit([value](Controller& x) { x.enabled = value; }); };
    const auto item =
        help("settings/controller/enabled", "If disabled, the controller will not have any effect.");
    basics.rows.push_back(
        ui_kit::BuiltRowSpec{[&env_ref, options = enabled.erase(), item](const ui_kit::UiSettings&) {
          return ui_kit::valueEditorRow(env_ref, options, ui_kit::ValueEditorKind::toggle,
                                        QStringLiteral("Enabled"), std::nullopt, item);
        }});
  }
  {
    using Value = std::optional<ControllerConnection>;
    inspectors::OptionSelector<Value> selector;
    selector.value = c.connection;
    selector.onChanged = [this](const Value& value) {
      edit([value](Controller& x) { x.connection = value; });
    };
    selector.keyOf = [](const Value& v) -> std::optional<QString> {
      // "none" is the key of neither option below, so a controller without a connection is not
      // shown as MIDI or OSC. A connection that is not OSC is keyed as MIDI.
      if (!v) return QStringLiteral("none");
      return model::connectionPrimitiveOf(v) == ControllerConnectionPrimitive::osc ? QStringLiteral("osc")
                                                                                   : QStringLiteral("midi");
    };
    inspectors::SelectorOption<Value> midi;
    midi.key = QStringLiteral("midi");
    midi.label = QStringLiteral("MIDI");
    midi.valueOf = [](const Value& v) { return chosenConnection(v, ControllerConnectionPrimitive::midi); };
    midi.subForm = [this, &env_ref, &container_ref](const Value& v) {
      inspectors::SubForm form;
      // Without a MIDI connection the port fields start from a default one. Picking a port then
      // stores a MIDI connection with that port set.
      const auto* current = v ? std::get_if<ControllerConnection::Midi>(&v->variant) : nullptr;
      const model::MidiControllerConnection connection =
          current ? current->value : model::MidiControllerConnection{};
      form.rows.push_back(PlainRowSpec{
          QStringLiteral("Input port"),
          [this, &env_ref, &container_ref, connection] {
            // The field works with 32-bit device ids and the model with optional 64-bit ports:
            // devicePort() converts for display, and modelPort() converts the choice back. The
            // callback holds its own copy of the connection, so the other port goes along with the
            // change.
            return inspectors::midiInputDeviceField(env_ref, container_ref, devicePort(connection.inputPort),
                                                    [this, connection](std::optional<std::uint32_t> id) {
                                                      edit([connection, id](Controller& x) {
                                                        x.connection =
                                                            withInputPort(connection, modelPort(id));
                                                      });
                                                    });
          },
          RowPlacement::sameOrNextLine,
          help("settings/controller/input-port",
               "Choose the MIDI input port to which this controller is connected.\n\nThis is almost always "
               "required, unless you just want to use the controller as display only, in which case you just "
               "set the output port.")});
      form.rows.push_back(PlainRowSpec{
          QStringLiteral("Output port"),
          [this, &env_ref, &container_ref, connection] {
            return inspectors::midiOutputDeviceField(
                env_ref, container_ref, devicePort(connection.outputPort),
                [this, connection](std::optional<std::uint32_t> id) {
                  edit([connection, id](Controller& x) {
                    // Built on the whole connection for the same reason: setting only the output
                    // port must not lose the input port, even one that the input field cannot
                    // display.
                    x.connection = withOutputPort(connection, modelPort(id));
                  });
                });
          },
          RowPlacement::sameOrNextLine,
          help("settings/controller/output-port",
               "Choose the MIDI output port to which this controller is connected.\n\nThis should be set if "
               "the controller supports visual feedback.")});
      return form;
    };
    inspectors::SelectorOption<Value> osc;
    // OSC gets no sub-form, so there are no port rows for it.
    osc.key = QStringLiteral("osc");
    osc.label = QStringLiteral("OSC");
    osc.valueOf = [](const Value& v) { return chosenConnection(v, ControllerConnectionPrimitive::osc); };
    selector.options = {midi, osc};
    const auto item =
        help("settings/controller/connection", "How the controller is connected to this machine.");
    // The selector is captured by value, together with its options and their callbacks, because
    // the local one ends with this block.
    basics.rows.push_back(ui_kit::BuiltRowSpec{[&env_ref, selector, item](const ui_kit::UiSettings&) {
      return inspectors::selectorRow(env_ref, selector, QStringLiteral("Connection"), item);
    }});
  }

  // Usage.
  ui_kit::PropertySection usage;
  usage.title = QStringLiteral("Usage");
  usage.helpItem = HelpItem::of(QStringLiteral("knobwire"), QStringLiteral("settings/controller/usage"));
  usage.rows.push_back(PlainRowSpec{
      QStringLiteral("Main preset"),
      [this, &env_ref, presets = presetEntries(container_.read(host_api::mainPresetsProvider)),
       current = c.defaultMainPreset] {
        return presetField(env_ref, presets, current, [this](const std::string& id) {
          edit([id](Controller& x) { x.defaultMainPreset = id; });
        });
      },
      RowPlacement::sameOrNextLine,
      help("settings/controller/main-preset",
           "This preset decides how your controller will be used, i.e. what exactly it should control.\n\nIf "
           "you "
           "don't choose any main preset or if the main preset is not compatible with your controller, the "
           "controller will not be used at all.")});

  // Advanced.
  ui_kit::PropertySection advanced;
  advanced.title = QStringLiteral("Advanced");
  advanced.helpItem =
      HelpItem::of(QStringLiteral("knobwire"), QStringLiteral("settings/controller/advanced"));
  // The expansion state is held outside the form and asked for with the container and a fixed key.
  // A replacing form uses the same key, so an opened section need not close when an edit leads to
  // a new form.
  advanced.expansion = &inspectors::sectionExpansion(container_, "controllerAdvanced");
  advanced.rows.push_back(PlainRowSpec{
      QStringLiteral("Default controller preset"),
      [this, &env_ref, presets = presetEntries(container_.read(host_api::controllerPresetsProvider)),
       current = c.defaultControllerPreset] {
        return presetField(env_ref, presets, current, [this](const std::string& id) {
          edit([id](Controller& x) { x.defaultControllerPreset = id; });
        });
      },
      RowPlacement::sameOrNextLine,
      help(
          "settings/controller/default-controller-preset",
          "In general, Knobwire will figure out the correct controller preset based on the main preset's "
          "needs "
          "and the connected controller.\n\n**Only set this if you came up with your own controller preset "
          "and "
          "want to use that instead of the auto-detected one!** Even then, Knobwire might choose a different "
          "controller preset if your one doesn't provide at least one of the virtual control schemes "
          "required "
          "by the main preset.")});

  // The order here is the order on the page.
  for (const auto* section : {&basics, &usage, &advanced}) {
    sections_.push_back(new ui_kit::PropertySectionView(env_, *section, content));
    column->addWidget(sections_.back());
  }
  column->addStretch(1);
  // In a dialog a push button takes Return as its default: Return in the name field must not toggle
  // "Enabled".
  for (auto* button : findChildren<QPushButton*>()) {
    // findChildren() returns only buttons that exist at this point, so this loop has to stay after
    // the sections have been built. Clearing the automatic default alone would not be enough for a
    // button that already is the default.
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

void ControllerSettingsView::retire() {
  // The flag must be set before hide(): hiding takes the focus from a field, which may then report
  // its text, and edit() has to ignore that. The deletion is deferred because the form may be
  // replaced while a handler of one of its own widgets is still running.
  retired_ = true;
  hide();
  deleteLater();
}

void ControllerSettingsView::edit(const std::function<void(Controller&)>& change) {
  // Nothing may be sent from a retired form, as its copy of the controller is outdated and would
  // overwrite newer settings.
  if (retired_) return;
  platform::runGuarded([&] {
    // The member itself stays as it is. Renaming "A" to "B" sends a copy named "B", while
    // controller_ keeps "A" until the dialog builds a form from the new configuration. The changes
    // made in the form leave the id alone, so the dialog can find the controller again.
    Controller changed = controller_;
    change(changed);
    // A field that loses the focus reports its text again: unchanged, it is no edit.
    if (changed == controller_) return;
    host_api::saveController(host_api::globalCommandContext(container_), changed);
  });
}

// --- Dialog

struct ControllerSettingsDialog::Inputs {
  // The data a form copies when it is built. Anything added to the form in that way has to be
  // added here and to the comparison, or a change of it would leave the old form standing. The
  // MIDI device lists are not included, because the device fields are given the container instead.
  Controller controller;
  std::vector<model::ControllerPreset> controllerPresets;
  std::vector<model::MainPreset> mainPresets;
  model::ColorPalette palette;
  bool operator==(const Inputs& other) const {
    return controller == other.controller && controllerPresets == other.controllerPresets &&
           mainPresets == other.mainPresets && palette == other.palette;
  }
};

ControllerSettingsDialog::ControllerSettingsDialog(ui_kit::UiEnvironment& env,
                                                   platform::ProviderContainer& container, std::string id,
                                                   QWidget* parent)
    : ThemedDialog(env, parent), env_(env), container_(container), id_(std::move(id)) {
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  title_ = ui_kit::makeStyledLabel(env, {}, env.currentTheme().text.title, std::nullopt, this);
  title_->setAlignment(Qt::AlignCenter);
  layout->addWidget(title_);
  body_ = new QWidget(this);
  bodyLayout_ = new QVBoxLayout(body_);
  bodyLayout_->setContentsMargins(0, 8, 0, 0);
  layout->addWidget(body_);
  empty_ = new QWidget(body_);
  // A widget without size that stands in for the form while there is no controller to show.
  empty_->setFixedSize(0, 0);
  bodyLayout_->addWidget(empty_);
  watcher_.watch(container, host_api::controllerConfigNotifier, host_api::controllerPresetsProvider,
                 host_api::mainPresetsProvider, host_api::matrixSettingsProvider);
  // The first form is built at once instead of waiting for a change. The title, the body layout
  // and the placeholder must exist by now, since refresh() uses them. A refresh that is still
  // pending afterwards would only repeat this one, so it is dropped.
  refresh();
  watcher_.discardPending();
}

QString ControllerSettingsDialog::title() const {
  return title_->text();
}

void ControllerSettingsDialog::refresh() {
  const auto& config = container_.read(host_api::controllerConfigNotifier);
  // Points into the provider's state and is used only during this call; the form and the inputs
  // get copies. The loop runs to the end, so if an id occurred twice the last one would count.
  const Controller* found = nullptr;
  for (const auto& c : config.controllers) {
    if (c.id == id_) found = &c;
  }
  if (!found) {
    // The controller was deleted or is not known yet. The dialog stays open with an empty body and
    // the title it had. Clearing shown_ makes sure that a controller which comes back gets a new
    // form.
    if (view_) view_->retire();
    shown_.reset();
    empty_->show();
    return;
  }
  title_->setText(QStringLiteral("Controller \"") + QString::fromStdString(found->name) +
                  QStringLiteral("\""));
  setWindowTitle(title_->text());
  auto inputs =
      std::make_shared<Inputs>(Inputs{*found, container_.read(host_api::controllerPresetsProvider),
                                      container_.read(host_api::mainPresetsProvider),
                                      container_.read(host_api::matrixSettingsProvider).colorPalette});
  // The configuration holds all controllers, so this method also runs when a different one is
  // renamed. The inputs are equal then, and the form stays with its focus and scroll position. A
  // new name, colour or preset list makes them differ and leads to a new form.
  if (shown_ && *shown_ == *inputs && view_) return;
  shown_ = inputs;
  empty_->hide();
  // The old form is deleted later but hidden at once. A hidden widget takes no room in the layout,
  // so the two forms do not appear below each other.
  if (view_) view_->retire();
  view_ = new ControllerSettingsView(env_, container_, *found, body_);
  bodyLayout_->addWidget(view_);
  adjustSize();
}

ControllerSettingsDialog* openControllerSettingsDialog(ui_kit::UiEnvironment& env,
                                                       platform::ProviderContainer& container,
                                                       const std::string& id, QWidget* parent) {
  auto* dialog = new ControllerSettingsDialog(env, container, id, parent);
  // The dialog deletes itself when closed, so a caller that keeps the returned pointer needs one
  // that notices this, such as a QPointer.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns immediately, unlike exec(), so the caller goes on while the dialog is showing.
  // For an id that matches no controller the dialog opens with an empty body.
  dialog->open();
  return dialog;
}

}  // namespace vornakit::controllers
