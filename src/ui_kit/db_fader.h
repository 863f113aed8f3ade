#pragma once
// One volume in dB with the live peaks of one or two channels. Gauge form: the volume as text over a
// vertical scale with dB marks, a level bar per channel and a draggable handle. Compact form: the dB
// number field on a background that brightens with the average peak.
//
// Gestures of the gauge form: drag the handle; drag anywhere vertically (500 pixels cross the range);
// the wheel; a double click resets to 0 dB. The shown volume always comes from `volume` (the host's
// confirmed value), so the handle follows the host, not the pointer.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

class UiEnvironment;
class NumberField;

struct FaderMark {
  QString label;
  double position;
  friend bool operator==(const FaderMark&, const FaderMark&) = default;
};
// "-inf" at 0, then the dB marks from +12 down: all ten above 200 pixels of gauge, else seven.
std::vector<FaderMark> faderScaleMarks(double gaugeHeight);
// The level bars' positions: peaks[0] left, peaks[1] right, clamped to 0 ... 1; later values unused.
std::vector<double> peakBarPositions(const std::vector<double>& peaks);
// The compact form's background opacity: the mean peak's position (0 dB without peaks), at most 0.5.
double compactPeakOpacity(const std::vector<double>& peaks);
// Position after a vertical drag of `delta` pixels (down positive) from `start`.
double faderDragPosition(double start, double delta);
// Position after a wheel movement of `delta` pixels (down positive) from the volume's position.
double faderWheelPosition(double volumeDb, double delta);

struct DbFaderConfig {
  std::function<void(double db)> onChanged;
  // Both must outlive the fader.
  platform::ObservableValue<double>* volume = nullptr;
  platform::ObservableValue<std::vector<double>>* peaks = nullptr;
  bool showGauge = true;
  std::optional<HelpItem> help;
};

class DbFader : public QWidget {
  Q_OBJECT

 public:
  DbFader(UiEnvironment& env, DbFaderConfig config, QWidget* parent = nullptr);
  ~DbFader() override;

  // The scale's area (gauge form).
  QRectF gaugeRect() const;
  QRectF handleRect() const;
  // What a change of the peaks repaints in the gauge form: the level bars' track.
  QRectF meterRect() const;
  std::vector<FaderMark> shownMarks() const;
  std::optional<double> pendingPosition() const { return pendingPosition_; }
  bool handleHovered() const { return handleHovered_; }
  NumberField* numberField() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  double volume() const;
  std::vector<double> peaks() const;
  double positionAtY(double y) const;
  void report(double position);
  void paintGauge(QPainter& painter);
  // The track and the bars, within `exposed`.
  void paintBars(QPainter& painter, const QRect& exposed);
  // What a change to `peaks` repaints: the spans of the bars between their shown and new levels.
  QRectF changedBarsRect(const std::vector<double>& peaks);
  void paintHandle(QPainter& painter);
  void paintCompactBackground(QPainter& painter);

  UiEnvironment& env_;
  DbFaderConfig config_;
  QPointer<NumberField> numberField_;
  std::optional<double> pendingPosition_;
  bool handleHovered_ = false;
  // The current press: on the handle, or a drag of the whole form.
  enum class Press { none, handle, form } press_ = Press::none;
  double lastY_ = 0;
  std::optional<LevelMeterColors> meterColors_;
  std::vector<double> shownBars_;
  // Heights of the volume text and of the scale labels.
  mutable std::optional<std::pair<double, double>> textHeights_;
  platform::Subscription volumeWatch_;
  platform::Subscription peaksWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
