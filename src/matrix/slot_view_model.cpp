/*
 * Turns one slot's live observables into a plain value that views can compare and paint from. The
 * free function builds the whole value from the slot, the settings and the look; the source class
 * holds the latest one and rebuilds it in full when something it watches reports a change. Clips
 * are watched apart from the slot, as that set has to follow the clip list.
 */
#include "matrix/slot_view_model.h"

#include "host_api/matrix_state.h"
#include "matrix/slot_colors.h"
#include "ui_kit/cell_frame.h"

namespace vornakit::matrix {

SlotViewModel slotViewModel(const host_api::SlotEntry& slot, const model::MatrixSettings& matrixSettings,
                            const std::optional<QColor>& columnColor, const ui_kit::UiSettings& settings,
                            const ui_kit::Theme& theme) {
  SlotViewModel model;
  model.address = slot.address;
  model.playState = slot.playState.value();
  model.matrixSettings = matrixSettings;
  for (const auto& entry : slot.clips.value()) {
    // Missing entries are dropped, so positions here can differ from the slot's: {none, A} gives
    // clips[0] = A, and A then colours the cell.
    if (!entry) continue;
    model.clips.push_back({entry, entry->clip.value(), entry->contentInfo.value()});
  }
  if (!model.clips.empty()) {
    const auto color =
        resolveClipColor(model.clips.front().clip.color, matrixSettings.colorPalette, columnColor);
    if (color) model.cellColor = cellTintColor(*color, settings.colorIntensity, theme.isDark());
  }
  model.foreground = ui_kit::cellFrameColors(settings, theme, model.cellColor,
                                             ui_kit::SelectionStatus::unselected, !model.clips.empty(), false)
                         .text;
  return model;
}

SlotViewModelSource::SlotViewModelSource(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                         std::shared_ptr<host_api::SlotEntry> slot,
                                         std::optional<QColor> columnColor,
                                         std::function<void(const SlotViewModel&)> onChange)
    : env_(env),
      container_(container),
      slot_(std::move(slot)),
      columnColor_(columnColor),
      onChange_(std::move(onChange)) {
  // Tests the member, as the parameter has been moved from; the rest of the class dereferences
  // slot_ unchecked.
  if (!slot_) throw std::invalid_argument("A slot view model needs a slot");
  model_ = slotViewModel(*slot_, container_.read(host_api::matrixSettingsProvider), columnColor_,
                         env_.uiSettings(), env_.currentTheme());
  watches_.push_back(env_.watchLook([this] { recompute(); }));
  watches_.push_back(
      container_.listen(host_api::matrixSettingsProvider, [this](const auto&) { recompute(); }));
  watches_.push_back(slot_->playState.listen([this](const auto&) { recompute(); }));
  watches_.push_back(slot_->clips.listen([this](const auto&) {
    watchClips();
    recompute();
  }));
  watchClips();
}

// Runs again when the clip list changes; clearing first drops the listeners of entries that left.
void SlotViewModelSource::watchClips() {
  clipWatches_.clear();
  for (const auto& entry : slot_->clips.value()) {
    if (!entry) continue;
    clipWatches_.push_back(entry->clip.listen([this](const auto&) { recompute(); }));
    clipWatches_.push_back(entry->contentInfo.listen([this](const auto&) { recompute(); }));
  }
}

void SlotViewModelSource::recompute() {
  auto next = slotViewModel(*slot_, container_.read(host_api::matrixSettingsProvider), columnColor_,
                            env_.uiSettings(), env_.currentTheme());
  // Entries compare by pointer, so a replaced entry counts as a change even if its values are
  // equal. The model is stored before the callback, which can then read it through value().
  if (next == model_) return;
  model_ = std::move(next);
  if (onChange_) onChange_(model_);
}

}  // namespace vornakit::matrix
