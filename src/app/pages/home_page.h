#pragma once
// The home page (welcome text and the three module cards) and the instance picker: a searchable list
// of the host's plug-in instances in a dialog; picking one goes to the same page of that instance.
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "generated/global_updates.pb.h"
#include "host_api/proto_value.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
class DialogFrame;
class SelectionListView;
}  // namespace vornakit::ui_kit

namespace vornakit::app {

inline constexpr const char* kWelcomeHeadline = "Welcome to the Vornakit App!";
inline constexpr const char* kWelcomeText =
    "Vornakit is a collection of creative tools that turns REAPER itself into a powerful instrument.";
inline constexpr const char* kNoInstancesText = "Instance list not available yet";

QWidget* buildHomePage(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                       QWidget* parent = nullptr);

struct InstanceChip {
  QString text;
  std::optional<ui_kit::HelpItem> help;
  friend bool operator==(const InstanceChip&, const InstanceChip&) = default;
};
// Where the instance sits (project, track, FX; or the monitoring FX chain), then its tags.
std::vector<InstanceChip> instanceChips(const generated::VornakitInstance& instance);
// The search: the key in lower case contains the text in lower case.
bool instanceMatches(const generated::VornakitInstance& instance, const QString& search);

// The list of instances, kept current from the host; `onPicked` runs after a pick went to its page.
class InstanceListView : public QWidget {
 public:
  InstanceListView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   std::function<void()> onPicked, QWidget* parent = nullptr);
  ui_kit::SelectionListView* list() const { return list_; }

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::function<void()> onPicked_;
  ui_kit::SelectionListView* list_ = nullptr;
  host_api::ProtoList<generated::VornakitInstance> shown_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

// The modal "Vornakit instances" dialog, 800 wide (standalone mode only).
ui_kit::DialogFrame* openInstancePicker(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                        QWidget* parent);

}  // namespace vornakit::app
