/*
 * Translates settings such as tempo, latency and percentages into field configurations and builds
 * the widgets that use them. The config functions set range, texts and parsing; the make functions
 * and TempoRangeField put the results into widgets. A user's edit runs from the field, in several
 * cases through a lambda that converts the number to the setting's type, to the owner's onChanged.
 * Where onChanged is wrapped, an empty one is left unwrapped, so the field can tell that no change
 * operation exists.
 */
#include "ui_kit/value_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "ui_kit/text_views.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

QString formatTempo(double bpm) {
  return formatFixed2Text(bpm);
}

NumberFieldConfig tempoFieldConfig(double bpm, std::function<void(double)> onChanged) {
  auto c = decimalFieldConfig(bpm, 1.0, 960.0, 1, 0.1, false);
  c.onChanged = std::move(onChanged);
  c.defaultValue = 120.0;
  c.format = formatTempo;
  return c;
}

NumberFieldConfig tempoLatencyFieldConfig(const std::optional<model::TempoLatency>& latency,
                                          std::function<void(model::TempoLatency)> onChanged) {
  auto c = decimalFieldConfig(static_cast<double>(model::tempoLatencyEditorValue(latency)), 0.0,
                              static_cast<double>(model::kMaxTempoLatencyMillis), 1, 10, false);
  // Wrapping an empty function would give a callback that looks set but throws
  // std::bad_function_call when run.
  if (onChanged) {
    c.onChanged = [onChanged = std::move(onChanged)](double v) {
      onChanged(model::tempoLatencyFromEditor(v));
    };
  }
  c.defaultValue = 500.0;
  c.format = [](double v) { return QString::fromStdString(model::tempoLatencyLabel(std::llround(v))); };
  // Editing starts from bare digits instead of the label, so 0 appears as "0" rather than
  // "Automatic".
  c.formatForEditing = [](double v) { return QString::number(std::llround(v)); };
  return c;
}

NumberFieldConfig durationFieldConfig(double seconds, std::optional<double> tempoBpm,
                                      std::function<void(double)> onChanged) {
  return secondsOrBeatsFieldConfig(seconds, tempoBpm, std::move(onChanged));
}

NumberFieldConfig percentageFieldConfig(std::optional<double> fraction, bool allowInherit,
                                        std::function<void(std::optional<double>)> onChanged) {
  // An absent fraction becomes -0.01, one percent below zero, which stands for inheriting in the
  // callback and the texts below.
  auto c = decimalFieldConfig(fraction.value_or(-0.01), allowInherit ? -0.01 : 0.0, 1.0, 0.01, 1, false);
  if (onChanged) {
    c.onChanged = [onChanged = std::move(onChanged)](double v) {
      if (v < 0) return onChanged(std::nullopt);
      onChanged(v);
    };
  }
  c.defaultValue = 0.0;
  c.format = [](double v) {
    return v < 0 ? QStringLiteral("Inherit") : QString::number(std::llround(v * 100)) + QStringLiteral("%");
  };
  c.formatForEditing = [](double v) { return QString::number(std::llround(v * 100)); };
  // Typed text is in percent but the field works in fractions: "50" gives 0.5, and a negative
  // number is clamped to 0.
  c.parse = [](const QString& text) -> std::optional<double> {
    const auto percent = parseNumberText(text);
    if (!percent) return std::nullopt;
    return std::clamp(*percent, 0.0, 200.0) / 100;
  };
  return c;
}

QWidget* makeTempoField(UiEnvironment& env, double bpm, std::function<void(double)> onChanged,
                        bool withHalveDouble, QWidget* parent) {
  // Between the buttons the field starts without a parent, as the pair built below takes it.
  auto* field = new NumberField(env, tempoFieldConfig(bpm, onChanged), withHalveDouble ? nullptr : parent);
  if (!withHalveDouble) return field;
  HalveDoubleConfig config;
  // Both buttons work from the bpm given here: at 120 they report 60 and 240, again and again
  // until the owner builds a new widget.
  if (onChanged) {
    config.onHalve = [onChanged, bpm] { onChanged(bpm / 2); };
    config.onDouble = [onChanged, bpm] { onChanged(bpm * 2); };
  }
  return new HalveDoublePair(env, std::move(config), field, parent);
}

NumberField* makeTempoLatencyControl(UiEnvironment& env, const std::optional<model::TempoLatency>& latency,
                                     std::function<void(model::TempoLatency)> onChanged, QWidget* parent) {
  return new NumberField(env, tempoLatencyFieldConfig(latency, std::move(onChanged)), parent);
}

// With 60 to 120, a new minimum of 150 gives 150 to 150, and one of 90 gives 90 to 120.
model::TempoRange tempoRangeWithMin(const model::TempoRange& range, double min) {
  return {min, std::max(range.max, min)};
}

model::TempoRange tempoRangeWithMax(const model::TempoRange& range, double max) {
  return {std::min(range.min, max), max};
}

TempoRangeField::TempoRangeField(UiEnvironment& env, model::TempoRange range,
                                 std::function<void(model::TempoRange)> onChanged, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  auto minConfig = tempoFieldConfig(range.min, nullptr);
  auto maxConfig = tempoFieldConfig(range.max, nullptr);
  if (onChanged) {
    // Each lambda combines the edited bound with the range given at construction, so after a
    // report the owner has to build a field for the new range before the next edit.
    minConfig.onChanged = [onChanged, range](double v) { onChanged(tempoRangeWithMin(range, v)); };
    maxConfig.onChanged = [onChanged, range](double v) { onChanged(tempoRangeWithMax(range, v)); };
  }
  minConfig.help = HelpItem::titledOnly(QStringLiteral("Minimum tempo"))
                       .described(QStringLiteral("Rondelay will try not to detect tempos below this tempo."));
  maxConfig.help = HelpItem::titledOnly(QStringLiteral("Maximum tempo"))
                       .described(QStringLiteral("Rondelay will try not to detect tempos above this tempo."));
  min_ = new NumberField(env, std::move(minConfig), this);
  max_ = new NumberField(env, std::move(maxConfig), this);
  auto label = [&](const QString& text) {
    auto* l = makePlainLabel(env, text, env.currentTheme().text.body, this);
    l->setContentsMargins(2, 0, 2, 0);
    return l;
  };
  row->addWidget(min_);
  row->addWidget(label(QStringLiteral("-")));
  row->addWidget(max_);
  row->addWidget(label(QStringLiteral("bpm")));
  row->addStretch(1);
}

TimeSignatureField* makeTimeSignatureWrapper(UiEnvironment& env, int numerator, int denominator,
                                             std::function<void(int, int)> onChanged, QWidget* parent) {
  TimeSignatureFieldConfig config;
  config.timeSignature = {numerator, denominator};
  if (onChanged) {
    config.onChanged = [onChanged = std::move(onChanged)](TimeSignatureValue v) {
      onChanged(v.numerator, v.denominator);
    };
  }
  config.showHelp = true;
  return new TimeSignatureField(env, std::move(config), parent);
}

}  // namespace vornakit::ui_kit
