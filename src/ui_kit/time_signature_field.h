#pragma once
// Composite number editors: numerator / denominator side by side, and a number field between a "÷2" and
// a "×2" button.
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;
class NumberField;

struct TimeSignatureValue {
  int numerator = 4;
  int denominator = 4;
  friend bool operator==(const TimeSignatureValue&, const TimeSignatureValue&) = default;
};

struct TimeSignatureFieldConfig {
  TimeSignatureValue timeSignature;
  // None: both parts read-only.
  std::function<void(TimeSignatureValue)> onChanged;
  bool showHelp = false;
};

class TimeSignatureField : public QWidget {
  Q_OBJECT

 public:
  TimeSignatureField(UiEnvironment& env, TimeSignatureFieldConfig config, QWidget* parent = nullptr);
  void setTimeSignature(TimeSignatureValue value);
  NumberField* numeratorField() const { return numerator_; }
  NumberField* denominatorField() const { return denominator_; }

 private:
  void rebuildFields();

  UiEnvironment& env_;
  TimeSignatureFieldConfig config_;
  NumberField* numerator_ = nullptr;
  NumberField* denominator_ = nullptr;
};

// A compact text button on a container colour; disabled (and greyed) without an action.
class SmallTextButton : public QPushButton {
  Q_OBJECT

 public:
  SmallTextButton(UiEnvironment& env, const QString& text, std::function<void()> onPressed,
                  QWidget* parent = nullptr);
  void setOnPressed(std::function<void()> onPressed);

 private:
  void restyle();

  UiEnvironment& env_;
  std::function<void()> onPressed_;
  platform::Subscription lookWatch_;
};

struct HalveDoubleConfig {
  std::function<void()> onHalve;
  std::function<void()> onDouble;
};

// "÷2", the field (taken over as a child), "×2".
class HalveDoublePair : public QWidget {
  Q_OBJECT

 public:
  HalveDoublePair(UiEnvironment& env, HalveDoubleConfig config, QWidget* field, QWidget* parent = nullptr);
  SmallTextButton* halveButton() const { return halve_; }
  SmallTextButton* doubleButton() const { return double_; }
  QWidget* field() const { return field_; }

 private:
  SmallTextButton* halve_;
  SmallTextButton* double_;
  QWidget* field_;
};

// The clip length between halve and double: both report through `onChanged` in seconds, and are
// disabled while no length is set.
HalveDoublePair* makeLengthHalveDoublePair(UiEnvironment& env, std::optional<double> seconds,
                                           std::optional<double> tempoBpm,
                                           std::function<void(std::optional<double>)> onChanged,
                                           QWidget* parent = nullptr);

}  // namespace vornakit::ui_kit
