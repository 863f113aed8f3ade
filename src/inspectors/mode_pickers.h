#pragma once
// The pickers of the host's resample and time-stretch algorithms: a button with the chosen mode's name
// that opens a searchable list in a dialog. Modes are known by index only; names come from the host's
// current lists (`resampleModesProvider`, `pitchShiftModesProvider`).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QPushButton>
#include <QString>

#include "model/timing.h"
#include "platform/subscription.h"

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::inspectors {

// A listed mode as the host names it; a time-stretch main mode with its sub modes.
struct ListedMode {
  std::int64_t index = 0;
  QString name;
  std::vector<ListedMode> subModes;
};

std::vector<ListedMode> listedResampleModes(platform::ProviderContainer& container);
// Both lists as one text: a view that shows them is built again when it changes.
std::string listedModesText(platform::ProviderContainer& container);
std::vector<ListedMode> listedTimeStretchModes(platform::ProviderContainer& container);

// What one picker shows and reports: the button label, the dialog's texts and entries, and the callback
// with the chosen index (none for the none entry).
struct ModePickerSpec {
  QString buttonLabel;
  QString dialogTitle;
  std::vector<ListedMode> entries;
  std::optional<QString> noneLabel;
  QString emptyText;
  std::optional<std::int64_t> current;
  bool singleLineEntries = false;
  std::function<void(std::optional<std::int64_t>)> onChosen;
};

ModePickerSpec resampleModePicker(const std::vector<ListedMode>& modes,
                                  const model::VirtualResampleMode& value,
                                  std::function<void(const model::VirtualResampleMode&)> onChanged);
ModePickerSpec timeStretchMainModePicker(const std::vector<ListedMode>& modes,
                                         std::optional<std::int64_t> mode,
                                         std::function<void(std::optional<std::int64_t>)> onChanged);
ModePickerSpec timeStretchSubModePicker(const std::vector<ListedMode>& modes, std::int64_t mode,
                                        std::int64_t subMode, std::function<void(std::int64_t)> onChanged);

// The look of a picker button: flat, left-aligned text on a level-2 surface (after every change of the look).
void stylePickerButton(ui_kit::UiEnvironment& env, QPushButton& button);

// The flat picker button; a click opens the dialog (500 wide) with the list. Choosing an entry calls the
// spec's callback and closes the dialog.
class ModePickerButton : public QPushButton {
 public:
  ModePickerButton(ui_kit::UiEnvironment& env, ModePickerSpec spec, QWidget* parent = nullptr);
  const ModePickerSpec& spec() const { return spec_; }
  void openDialog();
  QWidget* dialog() const { return dialog_; }

 private:
  void restyle();

  ui_kit::UiEnvironment& env_;
  ModePickerSpec spec_;
  QPointer<QWidget> dialog_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::inspectors
