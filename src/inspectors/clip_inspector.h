#pragma once
// The panel that shows and edits one clip: quick actions, then collapsible sections of property rows.
// Every row edits one field: it takes the clip as last shown, replaces that field and sends the whole
// clip (SetClipData); Name sends SetClipName alone. The panel shows only what the host reports back:
// a host update rebuilds the sections whose values changed, the others stay as they are.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "host_api/matrix_grid.h"
#include "inspectors/live_section.h"
#include "model/clip.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/state_watcher.h"

class QVBoxLayout;

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::inspectors {

bool isMidiClip(const model::Clip& clip);
// The tempo by which positions show in beats: none for a time-based clip, 120 for MIDI, else the
// clip's original tempo (which may be absent).
std::optional<double> positionTempo(const model::Clip& clip);

// The app-wide open state of the inspector sections with that key, made on first use. Expert
// settings and the controllers' advanced section start closed, all others open.
platform::ObservableValue<bool>& sectionExpansion(platform::ProviderContainer& container,
                                                  const std::string& key);

class ClipInspector : public QWidget {
 public:
  static constexpr int kSectionCount = 8;

  ClipInspector(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                host_api::ClipAddress address, QWidget* parent = nullptr);
  ~ClipInspector() override;

  const host_api::ClipAddress& address() const { return address_; }
  // The clip as last shown; none once the grid no longer holds it.
  const std::optional<model::Clip>& shownClip() const { return clip_; }
  // The section views shown now, top to bottom (the quick actions first).
  std::vector<ui_kit::PropertySectionView*> sections() const;
  // Brings the panel up to date now (it does so by itself after the event that changed something).
  void refresh();

 private:
  struct Inputs;
  ui_kit::PropertySection buildSection(int index, const Inputs& inputs);
  std::optional<Inputs> readInputs();
  void edit(const std::function<void(model::Clip&)>& change);
  void rename(const QString& name);
  void rebindEntry();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  const host_api::ClipAddress address_;
  std::optional<model::Clip> clip_;
  QVBoxLayout* layout_ = nullptr;
  QWidget* missing_ = nullptr;
  std::array<LiveSection, kSectionCount> sections_{};
  std::array<std::string, kSectionCount> signatures_{};
  std::shared_ptr<host_api::ClipEntry> entry_;
  std::vector<platform::Subscription> entryWatches_;
  ui_kit::StateWatcher watcher_;
};

}  // namespace vornakit::inspectors
