#pragma once
// One clip of a slot as a chip: its name (the primary clip marked with a star), its colour, an
// "offline" badge and its play progress. A click picks it, a double click opens it for editing, a
// drag carries it to another slot, and its menu removes it or makes it the primary clip.
//
//   auto* chip = new ClipChip(env, container, {.clip = entry, .matrixSettings = settings,
//                                             .primary = true, .onTap = [] { ... }});
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_grid.h"
#include "model/matrix_settings.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/tap_gesture.h"
#include "ui_kit/ui_environment.h"

class QMimeData;

namespace vornakit::matrix {

struct ClipChipInput {
  std::shared_ptr<host_api::ClipEntry> clip;  // address, value and live state
  model::MatrixSettings matrixSettings;       // the colour palette
  std::optional<QColor> columnColor;          // what a track-coloured clip shows
  bool picked = false;                        // the clip whose settings the inspector shows
  bool primary = false;                       // the slot's first clip, the one the matrix shows
  generated::SlotPlayState slotPlayState = generated::SLOT_PLAY_STATE_STOPPED;
  std::function<void()> onTap;
};

// The clip's name, "Clip " and the clip index + 1 without one; "★ " before it for the primary clip.
QString clipChipLabel(const model::Clip& clip, std::int64_t clipIndex, bool primary);

// The play progress the chip shows: none while the slot is stopped or only ignited.
std::optional<ui_kit::CellProgress> clipChipProgress(generated::SlotPlayState slotPlayState,
                                                     const host_api::ContinuousClipValue& continuous);

// "Remove clip from slot", and "Promote clip to top" for all but the primary clip.
std::vector<ui_kit::MenuEntry> clipChipMenuEntries(platform::ProviderContainer& container,
                                                   const host_api::ClipAddress& clip);

ui_kit::HelpItem clipChipHelp();

class ClipChip : public QWidget {
 public:
  ClipChip(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, ClipChipInput input,
           QWidget* parent = nullptr);

  const ClipChipInput& input() const { return input_; }
  QString label() const;
  bool showsOfflineBadge() const;
  std::optional<ui_kit::CellProgress> progress() const;
  ui_kit::CellFrameColors colors() const;
  // The data a drag of this chip carries (the caller owns it).
  QMimeData* dragMime() const;
  std::vector<ui_kit::MenuEntry> menuEntries() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void startDrag();
  void changed();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  ClipChipInput input_;
  bool hovered_ = false;
  std::optional<QPoint> pressedAt_;
  ui_kit::TapGesture taps_;
  std::vector<platform::Subscription> watches_;
};

}  // namespace vornakit::matrix
