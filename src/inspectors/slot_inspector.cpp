/*
 * Shows one matrix slot: a clip picker while there is more than one clip, and below it the
 * inspector of the chosen clip. Changes of the grid, the slot, its clips, the settings or the
 * track states lead to refresh() through watcher_, and so does pick(), which stores the tapped
 * index first. refresh() gathers what the picker needs, then decides separately for the picker and
 * the clip inspector whether the present view can stay, by comparing with pickerShape_ and
 * shownIndex_.
 */
#include "inspectors/slot_inspector.h"

#include <QVBoxLayout>

#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "inspectors/clip_inspector.h"
#include "matrix/slot_clip_picker.h"
#include "matrix/slot_colors.h"
#include "model/json_io.h"
#include "platform/state_container.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/property_rows.h"

namespace vornakit::inspectors {

namespace {

ui_kit::HelpItem clipPickerHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("inspector/slot/clip-picker"))
      .titled(QStringLiteral("Clip picker"))
      .described(QStringLiteral(
          "Rondelay lets you have *multiple* clips within one slot, which is great for layering clips on top "
          "of each other.\n\nClick on one of the clips to reveal its settings!"));
}

}  // namespace

// Falls back to the first clip when the picked one isn't there: 2 of 3 clips gives 2, 2 of 2 gives
// 0, and no clips gives none. The picked index itself isn't changed, so clip 2 shows again once
// there are three.
std::optional<std::int64_t> shownClipIndex(std::int64_t pickedIndex, std::size_t clipCount) {
  if (clipCount == 0) return std::nullopt;
  if (pickedIndex >= 0 && static_cast<std::uint64_t>(pickedIndex) < clipCount) return pickedIndex;
  return 0;
}

SlotInspector::SlotInspector(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                             model::SlotAddress address, QWidget* parent)
    : InspectorPanel(env, QStringLiteral("Slot %1/%2").arg(address.columnIndex + 1).arg(address.rowIndex + 1),
                     InspectorPanelKind::none, parent),
      container_(container),
      address_(address),
      watcher_([this] { refresh(); }) {
  // Covers the slot's clip list and play state. A change within a clip, such as its name, is
  // caught by the listeners of watchClips().
  watcher_.watchThrough(container_, host_api::matrixGridProvider,
                        [address](const std::shared_ptr<host_api::MatrixGrid>& grid, ui_kit::WatchSet& set) {
                          if (auto* slot = grid ? host_api::slotAtAddress(*grid, address) : nullptr) {
                            set.watch(slot->clips);
                            set.watch(slot->playState);
                          }
                        });
  watcher_.watch(container_, host_api::matrixSettingsProvider, host_api::trackStateRegistryProvider);
  refresh();
}

SlotInspector::~SlotInspector() = default;

// Null while the slot has fewer than two clips. refresh() may replace the section, so callers
// shouldn't hold on to the pointer.
ui_kit::PropertySectionView* SlotInspector::pickerSection() const {
  return pickerSection_;
}

matrix::SlotClipPicker* SlotInspector::picker() const {
  return picker_;
}

ClipInspector* SlotInspector::clipInspector() const {
  return clipInspector_;
}

void SlotInspector::pick(std::int64_t clipIndex) {
  // Any index is accepted; refresh() settles one that is out of range through shownClipIndex().
  picked_ = clipIndex;
  // Not now: the tapped chip is still handling its tap.
  watcher_.schedule();
}

void SlotInspector::watchClips() {
  // The chips' order follows the clips' names, so every clip of the slot is watched.
  std::vector<const void*> now;
  host_api::ClipEntryList clips;
  if (const auto grid = container_.read(host_api::matrixGridProvider)) {
    if (const auto* slot = host_api::slotAtAddress(*grid, address_)) clips = slot->clips.value();
  }
  for (const auto& clip : clips) now.push_back(clip.get());
  // The same entries in the same order keep their listeners. A renamed clip ends up here too, by
  // way of refresh(), and changes nothing.
  if (now == watchedClips_) return;
  watchedClips_ = now;
  clipWatches_.clear();
  for (const auto& clip : clips) {
    clipWatches_.push_back(clip->clip.listen([this](const auto&) { watcher_.schedule(); }));
  }
}

void SlotInspector::refresh() {
  watcher_.discardPending();
  watchClips();
  matrix::SlotClipPickerInput input;
  const host_api::SlotEntry* slot = nullptr;
  // This local shared pointer keeps the grid alive while `slot` points into it.
  const auto grid = container_.read(host_api::matrixGridProvider);
  if (grid) slot = host_api::slotAtAddress(*grid, address_);
  if (slot) {
    for (const auto& entry : slot->clips.value()) {
      if (entry) input.clips.push_back({entry, entry->clip.value(), entry->contentInfo.value()});
    }
    input.slotPlayState = slot->playState.value();
    // A slot was found, so the grid isn't null here. Without a column the color stays unset and
    // adds nothing to the shape.
    if (const auto* column = host_api::columnAt(*grid, address_.columnIndex)) {
      input.columnColor =
          matrix::columnTrackColor(*column, container_.read(host_api::trackStateRegistryProvider).get());
    }
  }
  input.matrixSettings = container_.read(host_api::matrixSettingsProvider);
  input.pickedIndex = picked_;

  // The picker, while there is something to pick from; built again only when what it shows changed.
  std::string shape;
  // The shape joins all that may cause a rebuild: each clip's identity and name in order, the
  // picked index, play state, palette and column color. Anything else the picker should react to
  // has to be added here. With one clip or none it stays empty, which means no picker.
  if (input.clips.size() > 1) {
    for (const auto& c : input.clips) {
      shape += std::to_string(reinterpret_cast<std::uintptr_t>(c.entry.get())) + ":" +
               c.clip.name.value_or("") + "\n";
    }
    shape += std::to_string(picked_) + "|" + std::to_string(input.slotPlayState) + "|" +
             model::toJsonText(input.matrixSettings.colorPalette) + "|" +
             (input.columnColor ? input.columnColor->name(QColor::HexArgb).toStdString() : std::string());
  }
  // The second test builds the section again if it is gone although the shape is the same.
  if (shape != pickerShape_ || (!shape.empty() && !pickerSection_)) {
    pickerShape_ = shape;
    retireView(pickerSection_);
    pickerSection_ = nullptr;
    picker_ = nullptr;
    if (!shape.empty()) {
      // The picker may still call after the panel is gone, so the callback checks a QPointer.
      input.onPick = [self = QPointer<SlotInspector>(this)](std::int64_t index) {
        if (self) self->pick(index);
      };
      ui_kit::PropertySection section;
      section.title = QStringLiteral("Select clip");
      ui_kit::PropertyRow row;
      row.placement = ui_kit::RowPlacement::sameOrNextLine;
      // The editor may run after refresh() has returned, so it takes `input` by value. picker_ is
      // set in here and stays null until then.
      row.editor = [this, input] {
        auto* picker = new matrix::SlotClipPicker(env_, container_, input);
        ui_kit::setHelpItemOf(env_, picker, clipPickerHelp());
        picker_ = picker;
        return static_cast<QWidget*>(picker);
      };
      section.rows.push_back(ui_kit::BuiltRowSpec{[row](const ui_kit::UiSettings&) { return row; }});
      pickerSection_ = new ui_kit::PropertySectionView(env_, section);
      // Goes in at the top because the clip inspector may already be there, as when a slot grows
      // from one clip to two.
      body()->insertWidget(0, pickerSection_);
    }
  }

  // The clip inspector follows its clip by itself; another shown index is another inspector.
  const auto shown = shownClipIndex(picked_, input.clips.size());
  // Compares the shown index, not the picked one: with a single clip, picking 0 or 5 both show 0
  // and keep the inspector.
  if (shown != shownIndex_ || (shown && !clipInspector_)) {
    shownIndex_ = shown;
    retireView(clipInspector_);
    clipInspector_ = nullptr;
    if (shown) {
      clipInspector_ = new ClipInspector(env_, container_, host_api::ClipAddress{address_, *shown});
      body()->addWidget(clipInspector_);
    }
  }
}

// The panel is returned without a parent; the caller has to give it one or delete it.
QWidget* buildSlotPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                        model::SlotAddress address) {
  return new SlotInspector(env, container, address);
}

}  // namespace vornakit::inspectors
