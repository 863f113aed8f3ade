#pragma once
// The row of clip chips with which the slot inspector picks the clip whose settings it shows: the
// primary clip first, the others by name. Picking goes by clip index, whatever the display order.
//
//   auto* picker = new SlotClipPicker(env, container, {.clips = model.clips, .pickedIndex = 0,
//                                                      .onPick = [](std::int64_t index) { ... }});
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QLayout>
#include <QWidget>

#include "matrix/clip_chip.h"
#include "matrix/slot_view_model.h"

namespace vornakit::matrix {

// The order of the chips as positions in `clips`: the first clip, then the others by name in
// ascending UTF-16 code-unit order (no name sorts as ""), equal names in slot order.
std::vector<std::size_t> slotClipPickerOrder(const std::vector<SlotClip>& clips);

struct SlotClipPickerInput {
  model::MatrixSettings matrixSettings;
  std::vector<SlotClip> clips;  // in slot order
  std::optional<QColor> columnColor;
  generated::SlotPlayState slotPlayState = generated::SLOT_PLAY_STATE_STOPPED;
  std::int64_t pickedIndex = 0;  // a clip index; 0 is the primary clip
  std::function<void(std::int64_t clipIndex)> onPick;
};

// Lays its items out left to right in lines that wrap and are centred, `spacing` apart in both
// directions, `margin` above and below.
class CentredFlowLayout : public QLayout {
 public:
  explicit CentredFlowLayout(QWidget* parent = nullptr) : QLayout(parent) {}
  ~CentredFlowLayout() override;
  void setGaps(double spacing, double verticalMargin);

  void addItem(QLayoutItem* item) override { items_.push_back(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items (when `apply`) and returns the height used.
  int arrange(const QRect& rect, bool apply) const;
  std::vector<QLayoutItem*> items_;
  int spacing_ = 9;
  int margin_ = 4;
};

class SlotClipPicker : public QWidget {
 public:
  SlotClipPicker(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                 SlotClipPickerInput input, QWidget* parent = nullptr);
  // The chips in display order.
  const std::vector<ClipChip*>& chips() const { return chips_; }

 private:
  void rebuild();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  SlotClipPickerInput input_;
  CentredFlowLayout* layout_;
  std::vector<ClipChip*> chips_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::matrix
