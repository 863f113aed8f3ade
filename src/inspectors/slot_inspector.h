#pragma once
// The panel of one slot: its position as the title, the clip picker while the slot holds more than
// one clip, and the clip inspector of the picked clip. It sends nothing itself. The picked index is
// the view's own: it starts at the primary clip, and a clip list that no longer reaches it shows the
// primary clip while the index stays.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "inspectors/inspector_panel.h"
#include "model/matrix.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"

namespace vornakit::platform {
class ProviderContainer;
}
namespace vornakit::ui_kit {
class PropertySectionView;
}
namespace vornakit::matrix {
class SlotClipPicker;
}

namespace vornakit::inspectors {

class ClipInspector;

// The clip index shown for a picked index: that clip, else the primary clip; none for an empty slot.
std::optional<std::int64_t> shownClipIndex(std::int64_t pickedIndex, std::size_t clipCount);

class SlotInspector : public InspectorPanel {
 public:
  SlotInspector(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                model::SlotAddress address, QWidget* parent = nullptr);
  ~SlotInspector() override;

  const model::SlotAddress& address() const { return address_; }
  std::int64_t pickedIndex() const { return picked_; }
  // Null while the slot holds one clip or none.
  ui_kit::PropertySectionView* pickerSection() const;
  matrix::SlotClipPicker* picker() const;
  // Null while the slot holds no clip.
  ClipInspector* clipInspector() const;
  // Brings the panel up to date now (it does so by itself after the event that changed something).
  void refresh();

 private:
  void pick(std::int64_t clipIndex);
  void watchClips();

  platform::ProviderContainer& container_;
  const model::SlotAddress address_;
  std::int64_t picked_ = 0;
  std::string pickerShape_;
  std::optional<std::int64_t> shownIndex_;
  QPointer<ui_kit::PropertySectionView> pickerSection_;
  QPointer<matrix::SlotClipPicker> picker_;
  QPointer<ClipInspector> clipInspector_;
  std::vector<const void*> watchedClips_;
  std::vector<platform::Subscription> clipWatches_;
  ui_kit::StateWatcher watcher_;
};

QWidget* buildSlotPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                        model::SlotAddress address);

}  // namespace vornakit::inspectors
