#pragma once
// The track picker: a button that shows a track of the project ("3. Bass") and opens the "Tracks"
// dialog, a searchable list of all tracks with their folder depth. The button follows the track's
// name; the texts come from the functions below, so they are checked without widgets.
#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QPushButton>
#include <QString>

#include "host_api/track_state_registry.h"
#include "platform/subscription.h"

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::inspectors {

// The track's name, or "<Track n>" (n counted from 1) while the name is empty or blanks only.
QString trackLabel(const host_api::TrackInfo& info);
// What the button shows: "n. label" with the info, else the placeholder, else "-".
QString trackPickerText(const std::optional<host_api::TrackInfo>& info,
                        const std::optional<QString>& placeholder);
// A list row's text after its number box: one "—" per folder level and a blank before the label (a
// top-level track shows its label alone). Depths past kMaxFolderMarks are drawn as that many.
inline constexpr int kMaxFolderMarks = 16;
QString trackListText(const host_api::TrackInfo& info);
// Whether the search text keeps the track: its label contains it, ignoring case.
bool trackMatches(const host_api::TrackInfo& info, const QString& search);

struct TrackPickerConfig {
  std::optional<std::string> trackId;
  // Shown without a track, and the label of the list's entry for none (no such entry without it).
  std::optional<QString> placeholder;
  std::function<void(const std::optional<std::string>&)> onChanged;
};

class TrackPickerButton : public QPushButton {
 public:
  TrackPickerButton(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                    TrackPickerConfig config, QWidget* parent = nullptr);
  const TrackPickerConfig& config() const { return config_; }
  // Opens the "Tracks" dialog (once: a second press while it is open does nothing).
  void openDialog();
  QWidget* dialog() const { return dialog_; }

 private:
  void showTrack();
  void restyle();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  TrackPickerConfig config_;
  std::shared_ptr<host_api::TrackStateRegistry> registry_;
  QPointer<QWidget> dialog_;
  platform::Subscription infoWatch_;
  platform::Subscription listWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::inspectors
