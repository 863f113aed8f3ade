#pragma once
// The small trigger button of a single cell (a column's stop button, a slot's play, stop or record
// button): an icon or a short text whose colour and blinking show whether it is active or scheduled.
// With a double-press action a press waits out the double-click interval and is dropped when the
// double click comes; without one it acts at once.
#include <functional>
#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "matrix/cell_trigger_style.h"
#include "platform/subscription.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/help_item.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

struct CellTriggerButtonConfig {
  CellTriggerContent content;
  std::function<void()> onPress;
  std::function<void()> onDoublePress;
  std::function<void()> onSecondary;  // the secondary (right) button
  // For momentary triggering: the press acts when the button goes down, and the release has its own action.
  bool pressOnPointerDown = false;
  std::function<void()> onRelease;
  CellTriggerState state = CellTriggerState::inactive;
  bool accent = false;  // the red accent while active or scheduled (a slot that records)
  std::optional<QColor> cellColor;
  std::optional<ui_kit::HelpItem> helpItem;
  // The owner's phase (the matrix's beat position), not owned; none: the app-wide blink clock.
  ui_kit::PhaseStream* phase = nullptr;
};

class CellTriggerButton : public QWidget {
 public:
  CellTriggerButton(ui_kit::UiEnvironment& env, CellTriggerButtonConfig config, QWidget* parent = nullptr);
  void setConfig(CellTriggerButtonConfig config);
  const CellTriggerButtonConfig& config() const { return config_; }
  // The phase the icon is drawn at now.
  double phase() const { return phase_; }
  double iconOpacity() const;
  QColor iconColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void resubscribe();
  void setPhase(double phase);
  static void run(const std::function<void()>& action);

  enum class PhaseSource { none, blinkClock, own };

  ui_kit::UiEnvironment& env_;
  CellTriggerButtonConfig config_;
  PhaseSource phaseSource_ = PhaseSource::none;
  ui_kit::PhaseStream* watchedPhase_ = nullptr;
  double phase_ = 1.0;
  bool releaseEndsDoubleClick_ = false;
  platform::Subscription pendingPress_;
  platform::Subscription phaseWatch_;
  platform::Subscription stillWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::matrix
