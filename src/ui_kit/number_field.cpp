/*
 * Turns a description of a number (value, range, step, text functions, change callback) into a
 * field that can be dragged and typed into, and builds ready descriptions for several units.
 * NumberField gives its base control a drag configuration, a painter and an editor builder, and
 * the base calls back into them with its view state. Dragged values pass through the clamp and
 * quantize functions handed to the base; typed text is parsed and clamped but not quantized. The
 * builders at the end stack by wrapping change and format functions, so the field works in its
 * shown unit and converts on reporting.
 */
#include "ui_kit/number_field.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <cfloat>
#include <cmath>
#include <limits>

#include "ui_kit/db_curve.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

constexpr double kPadding = 4;
constexpr double kCornerRadius = 4;

// Ends text entry without a change when the input loses the focus (a click elsewhere).
class FocusLossFilter final : public QObject {
 public:
  // The parent is the line edit being watched, so the filter is destroyed together with it and
  // needs no other owner.
  FocusLossFilter(QObject* parent, std::function<void()> onLoss)
      : QObject(parent), onLoss_(std::move(onLoss)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) onLoss_();
    // Returning false lets the line edit still handle its own focus loss.
    return false;
  }

 private:
  std::function<void()> onLoss_;
};

// Keeps Enter from travelling on to the field, which would take it for a new entry gesture.
class FieldLineEdit final : public TextEntryField {
 public:
  FieldLineEdit(UiEnvironment& env, QWidget* parent) : TextEntryField(env, {}, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // QLineEdit emits returnPressed from inside this call and leaves Return unaccepted for the
    // parent widget, so the accept has to come after it.
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
  }
};

}  // namespace

QuantizeFn numberFieldQuantize(double step) {
  return [step](double v, bool fine) { return quantizeForStep(v, fine, step); };
}

QString formatFixed2Text(double value) {
  return QString::fromStdString(formatFixed2(value));
}

std::optional<double> parseNumberText(const QString& text) {
  return parseNumber(text.toStdString());
}

// The painter and editor builder are installed before the first applyConfig. A look change runs
// applyConfig again and not just update(), because a different body font changes the width and
// height of the field.
NumberField::NumberField(UiEnvironment& env, NumberFieldConfig config, QWidget* parent)
    : DragValueControl(parent), env_(env), field_(std::move(config)) {
  setPainter([this](QPainter& p, const QRectF& r, const DragValueViewState& s) { paintField(p, r, s); });
  setEditorBuilder([this](QWidget* parent, const DragValueViewState& s) { return buildEditor(parent, s); });
  lookWatch_ = env_.watchLook([this] {
    applyConfig();
    update();
  });
  applyConfig();
  setHelpItemOf(env_, this, field_.help);
}

// Replaces the whole description; nothing of the earlier one is merged in, so a range, default or
// help item left out is gone.
void NumberField::setFieldConfig(NumberFieldConfig config) {
  field_ = std::move(config);
  applyConfig();
  setHelpItemOf(env_, this, field_.help);
}

// Translates field_ into the base control's configuration, then derives the box size from the body
// font. The functions passed on hold copies of the range, step and callback, so they don't depend
// on field_ staying as it is.
void NumberField::applyConfig() {
  DragValueConfig drag;
  drag.value = field_.value;
  drag.editable = true;
  drag.onChanged = field_.onChanged;
  const auto min = field_.min;
  const auto max = field_.max;
  drag.clamp = [min, max](double v) { return clampToRange(v, min, max); };
  drag.quantize = numberFieldQuantize(field_.step);
  drag.step = field_.step;
  drag.stepScale = field_.stepScale;
  drag.reportWhileDragging = field_.reportWhileDragging;
  // A reset needs both a callback and a default. The default is reported as it stands, without the
  // clamp, so it should lie within the range.
  if (field_.onChanged && field_.defaultValue) {
    drag.onReset = [onChanged = field_.onChanged, value = *field_.defaultValue] { onChanged(value); };
  }
  setConfig(std::move(drag));
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.body));
  setPreferredSize(QSize(fieldWidth(), static_cast<int>(std::ceil(metrics.height() + 2 * kPadding))));
  // The minimum follows the size hint, so it is set after the preferred size has been updated.
  setMinimumSize(sizeHint());
}

// The sample wins over the range. Without one, an open maximum is measured as DBL_MAX, whose text
// can be very long, so a field without an upper bound needs a sample. With neither sample nor
// format the result is the padding alone, 8. Rounding up keeps a fractional text width from being
// cut.
int NumberField::fieldWidth() const {
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.body));
  double width = 0;
  if (field_.widthSample) {
    width = metrics.horizontalAdvance(*field_.widthSample);
  } else if (field_.format) {
    width = std::max(metrics.horizontalAdvance(field_.format(field_.max.value_or(DBL_MAX))),
                     metrics.horizontalAdvance(
                         field_.format(field_.min.value_or(-std::numeric_limits<double>::infinity()))));
  }
  return static_cast<int>(std::ceil(width + 2 * kPadding));
}

QString NumberField::shownText() const {
  return field_.format ? field_.format(shownValue()) : QString();
}

void NumberField::paintField(QPainter& painter, const QRectF& rect, const DragValueViewState& state) {
  const auto& theme = env_.currentTheme();
  // While typing, just the background is drawn: the editor on top is transparent, and the old text
  // would show through it.
  if (state.editing) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colors.surfaceContainerHighest);
    painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius);
    return;
  }
  if (state.hovered || state.dragging) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.colors.secondaryContainer);
    painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius);
  }
  const QFont font = env_.font(theme.text.body);
  painter.setFont(font);
  const QColor color = field_.onChanged ? theme.colors.onSurface : theme.disabled;
  const QString text = field_.format ? field_.format(state.value) : QString();
  const QRectF inner = rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
  const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
  // Text that doesn't fit is aligned left so that its beginning stays readable. With an inner
  // width of 50 it is opaque for the first 40 and fades to nothing over the last 10.
  if (textWidth > inner.width()) {
    // One line, faded where it overflows.
    QLinearGradient fade(inner.left(), 0, inner.right(), 0);
    fade.setColorAt(0, color);
    fade.setColorAt(0.8, color);
    QColor clear = color;
    clear.setAlphaF(0);
    fade.setColorAt(1, clear);
    painter.setPen(QPen(QBrush(fade), 1));
    painter.setClipRect(inner);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.setClipping(false);
  } else {
    painter.setPen(color);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, text);
  }
}

// Builds the line edit for one round of text entry. The text is fully selected, so typing replaces
// it at once.
QWidget* NumberField::buildEditor(QWidget* parent, const DragValueViewState& state) {
  auto* edit = new FieldLineEdit(env_, parent);
  const auto& theme = env_.currentTheme();
  edit->setFont(env_.font(theme.text.body));
  edit->setAlignment(Qt::AlignCenter);
  edit->setFrame(false);
  edit->setTextMargins(0, 0, 0, 0);
  edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; padding: %2px; }")
                          .arg(theme.colors.onSurface.name())
                          .arg(static_cast<int>(kPadding)));
  edit->setText(field_.formatForEditing ? field_.formatForEditing(state.value) : QString());
  edit->selectAll();
  // Copied because the handlers below run long after this call, when the state reference may no
  // longer be valid.
  auto finish = state.finishEditing;
  QObject::connect(edit, &QLineEdit::returnPressed, edit, [this, edit, finish] {
    // The text is parsed and the callback and range are copied before finish(), as neither the
    // edit nor field_ may be used after it. Unreadable text ends the entry without a report. With
    // a range of 0 to 4, typing 7 reports 4, while 2.37 is reported unrounded even when the step
    // is 1.
    const auto parsed = field_.parse ? field_.parse(edit->text()) : std::nullopt;
    auto onChanged = field_.onChanged;
    const auto min = field_.min;
    const auto max = field_.max;
    // Leave text entry first: reporting may rebuild or remove the field.
    finish();
    if (parsed && onChanged) onChanged(clampToRange(*parsed, min, max));
  });
  edit->installEventFilter(new FocusLossFilter(edit, finish));
  return edit;
}

// Leaves onChanged, defaultValue, widthSample and help unset; until a caller fills in onChanged
// the field is read-only.
NumberFieldConfig decimalFieldConfig(double value, std::optional<double> min, std::optional<double> max,
                                     double step, double stepScale, bool reportWhileDragging) {
  NumberFieldConfig c;
  c.value = value;
  c.min = min;
  c.max = max;
  c.format = formatFixed2Text;
  c.formatForEditing = formatFixed2Text;
  c.parse = parseNumberText;
  c.step = step;
  c.stepScale = stepScale;
  c.reportWhileDragging = reportWhileDragging;
  return c;
}

NumberFieldConfig beatsFieldConfig(double beats, std::function<void(double)> onChanged) {
  auto c = decimalFieldConfig(beats, 0.0, 4.0, 1, 0.1, false);
  c.onChanged = std::move(onChanged);
  // The unit goes into the display format alone. The editing text stays a bare number, which is
  // what parseNumberText is given back.
  c.format = [](double v) { return formatFixed2Text(v) + QStringLiteral(" beats"); };
  return c;
}

NumberFieldConfig barsFieldConfig(double bars, std::function<void(double)> onChanged) {
  auto c = decimalFieldConfig(bars, 0.0, 100.0, 1, 1, true);
  // Wrapped only when there is a callback: a wrapper around an empty function would itself count
  // as set and make a read-only field look editable. A typed 3.7 is reported as 3.
  if (onChanged) c.onChanged = [onChanged = std::move(onChanged)](double v) { onChanged(std::trunc(v)); };
  c.format = [](double v) {
    return QString::number(static_cast<long long>(std::trunc(v))) + QStringLiteral(" bars");
  };
  return c;
}

// The field holds the shown unit. At 120 BPM perSecond is 2, so 3 seconds show as 6 beats, and a
// change to 8 beats reports 4 seconds. A missing, zero or negative tempo falls back to seconds
// with a factor of 1, so the division when reporting never meets zero.
NumberFieldConfig secondsOrBeatsFieldConfig(double seconds, std::optional<double> tempoBpm,
                                            std::function<void(double)> onChanged) {
  const bool beats = tempoBpm && *tempoBpm > 0;
  const double perSecond = beats ? *tempoBpm / 60 : 1;
  auto c = decimalFieldConfig(seconds * perSecond, 0.0, beats ? 256.0 : 1000.0, 1, 0.1, true);
  if (onChanged)
    c.onChanged = [onChanged = std::move(onChanged), perSecond](double v) { onChanged(v / perSecond); };
  const QString unit = beats ? QStringLiteral(" beats") : QStringLiteral("s");
  c.format = [unit](double v) { return formatFixed2Text(v) + unit; };
  return c;
}

// Changes pass two wrappers: the inner builder turns beats into seconds, then report turns 0 into
// none. At 120 BPM, 4 beats arrive as 2 seconds.
NumberFieldConfig lengthFieldConfig(std::optional<double> seconds, std::optional<double> tempoBpm,
                                    std::function<void(std::optional<double>)> onChanged) {
  std::function<void(double)> report;
  if (onChanged) {
    report = [onChanged = std::move(onChanged)](double s) {
      // An exact comparison is enough, since 0 divided by the positive factor stays exactly 0.
      if (s == 0) return onChanged(std::nullopt);
      onChanged(s);
    };
  }
  auto c = secondsOrBeatsFieldConfig(seconds.value_or(0), tempoBpm, std::move(report));
  c.defaultValue = 0;
  // The earlier format is copied into the capture before c.format is overwritten, so the new one
  // can call it for values other than 0.
  c.format = [format = c.format](double v) { return v == 0 ? QStringLiteral("Original") : format(v); };
  return c;
}

NumberFieldConfig plainDecimalFieldConfig(double value, std::function<void(double)> onChanged) {
  auto c = decimalFieldConfig(value, std::nullopt, std::nullopt, 1, 1, true);
  c.onChanged = std::move(onChanged);
  c.defaultValue = 0;
  // There are no bounds to measure, so the width has to come from a sample.
  c.widthSample = QStringLiteral("999.00");
  return c;
}

// The three text functions convert between position and dB, so dragging and clamping act on the
// position from 0 to 1. A typed -6 is parsed into its fader position, clamped there and turned
// back into dB for the callback.
NumberFieldConfig dbNumberFieldConfig(double db, std::function<void(double)> onChanged,
                                      bool reportWhileDragging) {
  NumberFieldConfig c;
  c.value = dbToFaderPosition(db);
  if (onChanged) {
    c.onChanged = [onChanged = std::move(onChanged)](double position) {
      onChanged(faderPositionToDb(position));
    };
  }
  c.min = 0;
  c.max = 1;
  c.defaultValue = zeroDbFaderPosition();
  c.widthSample = QStringLiteral("-110.000dB");
  c.format = [](double position) { return QString::fromStdString(formatDb(faderPositionToDb(position))); };
  c.formatForEditing = [](double position) { return formatFixed2Text(faderPositionToDb(position)); };
  c.parse = [](const QString& text) -> std::optional<double> {
    const auto db = parseNumberText(text);
    if (!db) return std::nullopt;
    return dbToFaderPosition(*db);
  };
  c.step = 0.01;
  c.stepScale = 1;
  c.reportWhileDragging = reportWhileDragging;
  return c;
}

}  // namespace vornakit::ui_kit
