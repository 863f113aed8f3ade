#pragma once
// Ready-made value fields for the clip launcher's settings: tempo (optionally between halve and double),
// tempo latency, tempo range, duration in seconds or beats, a percentage with "Inherit" below zero, dB,
// and the time signature. Each keeps no state: it reports through the owner's operation.
#include <QWidget>
#include <functional>
#include <optional>

#include "model/engine_settings.h"
#include "model/matrix_settings.h"
#include "ui_kit/number_field.h"
#include "ui_kit/time_signature_field.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// Tempo texts: "120.00" (the range field writes "bpm" beside it).
QString formatTempo(double bpm);

NumberFieldConfig tempoFieldConfig(double bpm, std::function<void(double)> onChanged);
// 0 shows "Automatic" and is reported as Auto; any other value as Manual with whole milliseconds.
NumberFieldConfig tempoLatencyFieldConfig(const std::optional<model::TempoLatency>& latency,
                                          std::function<void(model::TempoLatency)> onChanged);
// Seconds without a tempo; beats (seconds × T / 60) with tempo T; always reported in seconds.
NumberFieldConfig durationFieldConfig(double seconds, std::optional<double> tempoBpm,
                                      std::function<void(double seconds)> onChanged);
// A fraction; absent (inherit) shows as −0.01 "Inherit" when the owner allows inheriting.
NumberFieldConfig percentageFieldConfig(std::optional<double> fraction, bool allowInherit,
                                        std::function<void(std::optional<double>)> onChanged);
inline NumberFieldConfig dbFieldConfig(double db, std::function<void(double)> onChanged,
                                       bool reportWhileDragging) {
  return dbNumberFieldConfig(db, std::move(onChanged), reportWhileDragging);
}

// The tempo field, between halve and double buttons when `withHalveDouble` (disabled without a change
// operation).
QWidget* makeTempoField(UiEnvironment& env, double bpm, std::function<void(double)> onChanged,
                        bool withHalveDouble, QWidget* parent = nullptr);

// The engine's tempo latency editor (the shell's TempoLatencyControl).
NumberField* makeTempoLatencyControl(UiEnvironment& env, const std::optional<model::TempoLatency>& latency,
                                     std::function<void(model::TempoLatency)> onChanged,
                                     QWidget* parent = nullptr);

// A new minimum or maximum keeps min ≤ max by moving the other bound along.
model::TempoRange tempoRangeWithMin(const model::TempoRange& range, double min);
model::TempoRange tempoRangeWithMax(const model::TempoRange& range, double max);

class TempoRangeField : public QWidget {
  Q_OBJECT

 public:
  TempoRangeField(UiEnvironment& env, model::TempoRange range,
                  std::function<void(model::TempoRange)> onChanged, QWidget* parent = nullptr);
  NumberField* minField() const { return min_; }
  NumberField* maxField() const { return max_; }

 private:
  NumberField* min_;
  NumberField* max_;
};

// The time signature as two integers; read-only without a change operation.
TimeSignatureField* makeTimeSignatureWrapper(UiEnvironment& env, int numerator, int denominator,
                                             std::function<void(int numerator, int denominator)> onChanged,
                                             QWidget* parent = nullptr);

}  // namespace vornakit::ui_kit
