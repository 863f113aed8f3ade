#pragma once
// The controller page: the host's controllers in a searchable list, each with its colour, its name and
// its status chips, a delete button per row and an add button beside the search. Opening a row shows its
// settings dialog. The app keeps no controller of its own: add and delete are commands, and the list
// changes when the host reports the new configuration.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "controllers/controller_status.h"
#include "model/controller_config.h"
#include "ui_kit/state_watcher.h"

class QDialog;

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class IconTextButton;
struct SelectionListSpec;
class SelectionListView;
class UiEnvironment;
}  // namespace vornakit::ui_kit

namespace vornakit::controllers {

inline constexpr const char* kNoControllersText = "No controller has been added yet";
inline constexpr const char* kDeleteQuestion =
    "Do you really want to delete this controller? This can't be undone.";

// The controller's palette colour; none when it has none or the index is outside the palette.
std::optional<QColor> controllerColor(const model::Controller& controller,
                                      const std::vector<QColor>& palette);
// The lower-cased name contains the lower-cased filter.
bool controllerMatches(const model::Controller& controller, const QString& filter);

// The host's device lists in the form the status chips read.
std::vector<MidiDeviceState> midiInputStates(platform::ProviderContainer& container);
std::vector<MidiDeviceState> midiOutputStates(platform::ProviderContainer& container);

class ControllerListView : public QWidget {
 public:
  ControllerListView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                     QWidget* parent = nullptr);
  ui_kit::SelectionListView* list() const { return list_; }
  ui_kit::IconTextButton* addButton() const { return add_; }
  // The delete button of the row with that id, none when not shown.
  ui_kit::IconTextButton* deleteButton(const std::string& id) const;
  // The settings dialog opened last, while it is open.
  QDialog* openDialog() const { return dialog_; }
  void openController(const std::string& id);
  // "Attention" with "No" and "Yes"; only "Yes" deletes.
  void askToDelete(const std::string& id);

 private:
  ui_kit::SelectionListSpec spec();
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  ui_kit::SelectionListView* list_ = nullptr;
  ui_kit::IconTextButton* add_ = nullptr;
  QPointer<QDialog> dialog_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::controllers
