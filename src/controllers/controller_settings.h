#pragma once
// The settings of one controller: the view with its three sections (basics, usage, advanced) and the
// dialog that shows it for a controller id. Every edit copies the controller the view was built with,
// replaces one member and sends the whole controller (SaveController) at once; what the view shows
// changes only when the host reports the new configuration.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/controller_config.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/themed_dialog.h"

class QLabel;
class QVBoxLayout;

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class PropertySectionView;
class UiEnvironment;
}  // namespace vornakit::ui_kit

namespace vornakit::controllers {

// What choosing a connection kind gives: the value itself when it already is of that kind, else that
// kind with every member absent.
std::optional<model::ControllerConnection> chosenConnection(
    const std::optional<model::ControllerConnection>& current, model::ControllerConnectionPrimitive kind);
// The MIDI connection with one port replaced; the identity response and the other port are kept.
model::ControllerConnection withInputPort(const model::MidiControllerConnection& midi,
                                          std::optional<std::int64_t> port);
model::ControllerConnection withOutputPort(const model::MidiControllerConnection& midi,
                                           std::optional<std::int64_t> port);

// The view: a column 400 wide and 400 high of the controller's sections.
class ControllerSettingsView : public QWidget {
 public:
  static constexpr int kSide = 400;

  ControllerSettingsView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                         model::Controller controller, QWidget* parent = nullptr);
  const model::Controller& controller() const { return controller_; }
  std::vector<ui_kit::PropertySectionView*> sections() const { return sections_; }
  // Takes the view out (later deleted): what its editors report as they lose the focus is dropped.
  void retire();

 private:
  void edit(const std::function<void(model::Controller&)>& change);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  model::Controller controller_;
  std::vector<ui_kit::PropertySectionView*> sections_;
  bool retired_ = false;
};

// "Controller "name"" over the settings view of the controller with `id`, looked up in the host's
// configuration on every change; an id no longer there leaves an empty box of size zero.
class ControllerSettingsDialog : public ui_kit::ThemedDialog {
  Q_OBJECT

 public:
  ControllerSettingsDialog(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, std::string id,
                           QWidget* parent = nullptr);
  // The view shown now; none while the controller is gone.
  ControllerSettingsView* view() const { return view_; }
  QString title() const;

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::string id_;
  QLabel* title_ = nullptr;
  QWidget* body_ = nullptr;
  QVBoxLayout* bodyLayout_ = nullptr;
  QPointer<ControllerSettingsView> view_;
  QWidget* empty_ = nullptr;
  // What the shown view was built from, to rebuild only when it changes.
  struct Inputs;
  std::shared_ptr<const Inputs> shown_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

ControllerSettingsDialog* openControllerSettingsDialog(ui_kit::UiEnvironment& env,
                                                       platform::ProviderContainer& container,
                                                       const std::string& id, QWidget* parent);

}  // namespace vornakit::controllers
