#pragma once
// What the views of one slot read: its clips with their current values, its colours, its play state
// and the matrix settings. Views rebuild when the model changes, not on every change of the slot's
// observables (a continuous position, for example, leaves it as it is).
//
//   SlotViewModelSource source(env, container, slotEntry, columnColor, [&](const SlotViewModel& m) { ... });
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>

#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_grid.h"
#include "model/matrix_settings.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

// A clip of the slot: its live entry, and the values the views show.
struct SlotClip {
  std::shared_ptr<host_api::ClipEntry> entry;
  model::Clip clip;
  host_api::ProtoValue<generated::ClipContentInfo> contentInfo;
  friend bool operator==(const SlotClip&, const SlotClip&) = default;
};

struct SlotViewModel {
  model::SlotAddress address;
  std::vector<SlotClip> clips;  // in slot order, the primary clip first
  // The primary clip's colour as the cell shows it; none for an empty slot or an unknown palette index.
  std::optional<QColor> cellColor;
  QColor foreground;  // of the cell frame
  generated::SlotPlayState playState = generated::SLOT_PLAY_STATE_STOPPED;
  model::MatrixSettings matrixSettings;
  friend bool operator==(const SlotViewModel&, const SlotViewModel&) = default;
};

// The model of the slot now. `columnColor` is what track-coloured clips take.
SlotViewModel slotViewModel(const host_api::SlotEntry& slot, const model::MatrixSettings& matrixSettings,
                            const std::optional<QColor>& columnColor, const ui_kit::UiSettings& settings,
                            const ui_kit::Theme& theme);

// Follows one slot: calls `onChange` with the new model whenever it differs from the last one.
class SlotViewModelSource {
 public:
  SlotViewModelSource(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                      std::shared_ptr<host_api::SlotEntry> slot, std::optional<QColor> columnColor,
                      std::function<void(const SlotViewModel&)> onChange);
  const SlotViewModel& value() const { return model_; }

 private:
  void recompute();
  void watchClips();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::shared_ptr<host_api::SlotEntry> slot_;
  std::optional<QColor> columnColor_;
  std::function<void(const SlotViewModel&)> onChange_;
  SlotViewModel model_;
  std::vector<platform::Subscription> watches_;
  std::vector<platform::Subscription> clipWatches_;
};

}  // namespace vornakit::matrix
