#pragma once
// A normalized value (0 ... 1) edited with a small painted knob: dragged, scrolled, reset to the centre
// by a double click, with a value label that pops up beside the knob while the pointer is over it.
#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "platform/subscription.h"
#include "ui_kit/drag_value_control.h"
#include "ui_kit/help_item.h"
#include "ui_kit/painters.h"

namespace vornakit::ui_kit {

class UiEnvironment;
class KnobValuePopup;

struct RotaryKnobConfig {
  double value = 0;
  // None: read-only, drawn half transparent.
  std::function<void(double)> onChanged;
  std::optional<QColor> color;
  std::function<QString(double)> formatLabel;
  bool bipolar = false;
  // Passed to the painter with `bipolar`: the knob gets its centre disc.
  bool painterOption = false;
  bool reportWhileDragging = true;
  // What the reset gesture (double click) reports.
  double resetValue = 0.5;
  std::optional<HelpItem> help;
};

// Size of a knob in a parent that offers height h (30 when unbounded): 1.15 h wide, stroke h / 12.
struct KnobGeometry {
  double width;
  double height;
  double strokeWidth;
  double diameter;  // what the painter draws: 1.15 h − stroke
};
KnobGeometry knobGeometry(std::optional<double> offeredHeight);

// The painter configuration of a knob showing `value`.
KnobPainterConfig knobPainterConfig(const KnobGeometry& geometry, double value, const QColor& mainColor,
                                    const QColor& trackColor, const QColor& indicatorColor,
                                    const QColor& discColor, bool bipolar, bool painterOption);

class RotaryKnob : public DragValueControl {
  Q_OBJECT

 public:
  RotaryKnob(UiEnvironment& env, RotaryKnobConfig config, QWidget* parent = nullptr);
  ~RotaryKnob() override;

  void setKnobConfig(RotaryKnobConfig config);
  const RotaryKnobConfig& knobConfig() const { return knob_; }
  // The pop-up label while it is shown (none otherwise).
  QWidget* popup() const;
  QString popupText() const;

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void applyConfig();
  void paintKnobState(QPainter& painter, const QRectF& rect, const DragValueViewState& state);
  void showPopup();
  void hidePopup();
  void placePopup();

  UiEnvironment& env_;
  RotaryKnobConfig knob_;
  QPointer<KnobValuePopup> popup_;
  platform::Subscription lookWatch_;
};

// The shell's knob (value, reset value, change callback, label formatter) is the same control.
using KnobControl = RotaryKnob;
using KnobControlConfig = RotaryKnobConfig;

}  // namespace vornakit::ui_kit
