/*
 * Builds composite number editors from NumberField and small buttons. The time signature field
 * keeps the value in its config and derives both parts' callbacks from it, so a new value has to
 * go through setTimeSignature. The halve and double pair wraps a ready field between two buttons
 * whose enabled state follows from whether they have an action. Edits are reported through the
 * callers' callbacks; the stored time signature does not change by itself.
 */
#include "ui_kit/time_signature_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

#include "ui_kit/drag_value_math.h"
#include "ui_kit/help_item.h"
#include "ui_kit/number_field.h"
#include "ui_kit/text_views.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

NumberFieldConfig timeSignaturePartConfig(int value, std::function<void(int)> onChanged,
                                          std::optional<HelpItem> help) {
  auto c = decimalFieldConfig(value, 1.0, 99.0, 1, 0.1, false);
  if (onChanged) {
    c.onChanged = [onChanged = std::move(onChanged)](double v) {
      // The field works in doubles; rounding turns 3.6 into 4, where a plain cast would give 3.
      onChanged(static_cast<int>(std::lround(v)));
    };
  }
  c.defaultValue = 4;
  c.format = [](double v) { return QString::number(std::lround(v)); };
  // The text being edited is the same whole number as the one displayed.
  c.formatForEditing = c.format;
  c.help = std::move(help);
  return c;
}

// Only the leading stretch is added here; the caller adds its widgets and then a closing stretch,
// and the two together centre them.
QHBoxLayout* centredRow(QWidget* owner) {
  auto* row = new QHBoxLayout(owner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  return row;
}

}  // namespace

TimeSignatureField::TimeSignatureField(UiEnvironment& env, TimeSignatureFieldConfig config, QWidget* parent)
    : QWidget(parent), env_(env), config_(std::move(config)) {
  auto* row = centredRow(this);
  std::optional<HelpItem> numeratorHelp;
  std::optional<HelpItem> denominatorHelp;
  if (config_.showHelp) {
    numeratorHelp = HelpItem::titledOnly(QStringLiteral("Numerator"))
                        .described(QStringLiteral("Defines *how many* note values we are talking about.\n\n"
                                                  "Example: If the denominator is 4 (quarter note), then the "
                                                  "numerator defines the number of quarter notes."));
    denominatorHelp = HelpItem::titledOnly(QStringLiteral("Denominator"))
                          .described(QStringLiteral("Defines the note value.\n\nExample: 4 corresponds to a "
                                                    "quarter note. 1 corresponds to one bar."));
  }
  // Both parts start without a callback; rebuildFields installs them once both fields exist.
  numerator_ = new NumberField(
      env_, timeSignaturePartConfig(config_.timeSignature.numerator, {}, numeratorHelp), this);
  denominator_ = new NumberField(
      env_, timeSignaturePartConfig(config_.timeSignature.denominator, {}, denominatorHelp), this);
  auto* slash = makePlainLabel(env_, QStringLiteral("/"), env_.currentTheme().text.body, this);
  slash->setContentsMargins(2, 0, 2, 0);
  row->addWidget(numerator_);
  row->addWidget(slash);
  row->addWidget(denominator_);
  row->addStretch(1);
  rebuildFields();
}

void TimeSignatureField::setTimeSignature(TimeSignatureValue value) {
  // Stored first, because rebuildFields reads the value from the config.
  config_.timeSignature = value;
  rebuildFields();
}

void TimeSignatureField::rebuildFields() {
  // Each callback captures this snapshot to fill in the part that was not edited: from 3/4, a
  // denominator of 8 reports 3/8. Until the owner passes that back through setTimeSignature, a
  // numerator of 6 would still report 6/4.
  const auto current = config_.timeSignature;
  auto onChanged = config_.onChanged;
  // Starting from the field's present config keeps its format, default value and help; only the
  // value and the callback are replaced.
  auto numerator = numerator_->fieldConfig();
  numerator.value = current.numerator;
  numerator.onChanged = nullptr;
  auto denominator = denominator_->fieldConfig();
  denominator.value = current.denominator;
  denominator.onChanged = nullptr;
  if (onChanged) {
    numerator.onChanged = [onChanged, current](double v) {
      onChanged({static_cast<int>(std::lround(v)), current.denominator});
    };
    denominator.onChanged = [onChanged, current](double v) {
      onChanged({current.numerator, static_cast<int>(std::lround(v))});
    };
  }
  numerator_->setFieldConfig(std::move(numerator));
  denominator_->setFieldConfig(std::move(denominator));
}

SmallTextButton::SmallTextButton(UiEnvironment& env, const QString& text, std::function<void()> onPressed,
                                 QWidget* parent)
    : QPushButton(text, parent), env_(env) {
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QPushButton::clicked, this, [this] {
    if (onPressed_) {
      // The action may call setOnPressed on this very button, which would destroy the function
      // while it runs; the local copy keeps it and its captures alive.
      auto action = onPressed_;
      action();
    }
  });
  lookWatch_ = env_.watchLook([this] { restyle(); });
  // Also does the first styling and sets the enabled state, so it comes last.
  setOnPressed(std::move(onPressed));
}

void SmallTextButton::setOnPressed(std::function<void()> onPressed) {
  onPressed_ = std::move(onPressed);
  setEnabled(static_cast<bool>(onPressed_));
  restyle();
}

void SmallTextButton::restyle() {
  const auto& theme = env_.currentTheme();
  setFont(env_.font(theme.text.body));
  // The colour follows the presence of an action, the same condition that enables the button.
  const QColor text = onPressed_ ? theme.colors.onSecondaryContainer : theme.disabled;
  // name() gives the colour as #rrggbb, so any alpha in the theme's colours is not carried into
  // the style sheet.
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; padding: 4px; "
                               "margin: 0px; min-width: 0px; }")
                    .arg(theme.colors.secondaryContainer.name(), text.name()));
}

HalveDoublePair::HalveDoublePair(UiEnvironment& env, HalveDoubleConfig config, QWidget* field,
                                 QWidget* parent)
    : QWidget(parent), field_(field) {
  auto* row = centredRow(this);
  halve_ = new SmallTextButton(env, QStringLiteral("÷2"), std::move(config.onHalve), this);
  double_ = new SmallTextButton(env, QStringLiteral("×2"), std::move(config.onDouble), this);
  // The pair takes ownership of the field, which must not be null.
  field_->setParent(this);
  row->addWidget(halve_);
  row->addWidget(field_);
  row->addWidget(double_);
  row->addStretch(1);
}

HalveDoublePair* makeLengthHalveDoublePair(UiEnvironment& env, std::optional<double> seconds,
                                           std::optional<double> tempoBpm,
                                           std::function<void(std::optional<double>)> onChanged,
                                           QWidget* parent) {
  auto* field = new NumberField(env, lengthFieldConfig(seconds, tempoBpm, onChanged));
  HalveDoubleConfig config;
  // Without a callback, with no length or with a length of 0, both actions stay empty and the
  // buttons are disabled; halving or doubling 0 would change nothing.
  if (seconds && *seconds != 0 && onChanged) {
    // Fixed when the pair is made: for 2 seconds the buttons report 1 and 4 on every click, until
    // the owner builds a new pair for the new length.
    const double length = *seconds;
    config.onHalve = [onChanged, length] { onChanged(length / 2); };
    config.onDouble = [onChanged, length] { onChanged(length * 2); };
  }
  return new HalveDoublePair(env, std::move(config), field, parent);
}

}  // namespace vornakit::ui_kit
