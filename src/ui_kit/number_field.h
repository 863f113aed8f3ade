#pragma once
// The app's compact numeric value: a short centred text that is dragged up and down, scrolled, reset by
// a double click and typed into after a right click (or Return). Built on DragValueControl.
#include <QString>
#include <functional>
#include <optional>

#include "platform/subscription.h"
#include "ui_kit/drag_value_control.h"
#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

class UiEnvironment;

struct NumberFieldConfig {
  double value = 0;
  // None: read-only.
  std::function<void(double)> onChanged;
  std::optional<double> min;
  std::optional<double> max;
  // What the reset gesture reports.
  std::optional<double> defaultValue;
  std::function<QString(double)> format;
  std::function<QString(double)> formatForEditing;
  std::function<std::optional<double>(const QString&)> parse;
  // A text whose width the field takes; none: the wider of format(max) and format(min).
  std::optional<QString> widthSample;
  bool reportWhileDragging = false;
  double step = 1;
  double stepScale = 1;
  std::optional<HelpItem> help;
};

class NumberField : public DragValueControl {
  Q_OBJECT

 public:
  NumberField(UiEnvironment& env, NumberFieldConfig config, QWidget* parent = nullptr);

  void setFieldConfig(NumberFieldConfig config);
  const NumberFieldConfig& fieldConfig() const { return field_; }
  // The text shown now.
  QString shownText() const;
  // Width of the box: the sample (or the range's texts) plus 4 on each side.
  int fieldWidth() const;

 private:
  void applyConfig();
  void paintField(QPainter& painter, const QRectF& rect, const DragValueViewState& state);
  QWidget* buildEditor(QWidget* parent, const DragValueViewState& state);

  UiEnvironment& env_;
  NumberFieldConfig field_;
  platform::Subscription lookWatch_;
};

// The quantize rule of number fields: whole numbers (rounded down) for steps of 1 or more unless fine.
QuantizeFn numberFieldQuantize(double step);

// Shared text functions as Qt texts.
QString formatFixed2Text(double value);
std::optional<double> parseNumberText(const QString& text);

// A decimal edited with two digits (formatFixed2 / parseNumber) over the range, with the given drag
// behaviour; the base of the instances below.
NumberFieldConfig decimalFieldConfig(double value, std::optional<double> min, std::optional<double> max,
                                     double step, double stepScale, bool reportWhileDragging);
// Seconds (0 ... 1000, "2.00s") without a tempo, beats (0 ... 256, "4.00 beats") with one; the change is
// always in seconds.
NumberFieldConfig secondsOrBeatsFieldConfig(double seconds, std::optional<double> tempoBpm,
                                            std::function<void(double seconds)> onChanged);

// Ready-made instances. Each gives the whole configuration; callers may add a help item.
NumberFieldConfig beatsFieldConfig(double beats, std::function<void(double)> onChanged);
// Reports whole bars (the fraction dropped).
NumberFieldConfig barsFieldConfig(double bars, std::function<void(double)> onChanged);
// A length in seconds, shown in beats when a tempo is known; "Original" for none / 0, which is reported
// as none. The change is always in seconds.
NumberFieldConfig lengthFieldConfig(std::optional<double> seconds, std::optional<double> tempoBpm,
                                    std::function<void(std::optional<double> seconds)> onChanged);
NumberFieldConfig plainDecimalFieldConfig(double value, std::function<void(double)> onChanged);
// The field works on fader positions; value and change are in dB.
NumberFieldConfig dbNumberFieldConfig(double db, std::function<void(double db)> onChanged,
                                      bool reportWhileDragging);

}  // namespace vornakit::ui_kit
