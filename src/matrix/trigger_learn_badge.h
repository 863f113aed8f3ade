#pragma once
// A button that learns a MIDI trigger for its target: drawn in the red accent while the host learns
// this target, in the theme's colour otherwise, and put beside its MIDI-trigger label (shown while the
// mappings are shown).
#include <QColor>
#include <QPointer>
#include <QWidget>

#include "matrix/midi_trigger.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

class LearnableControl;

// The red accent of a target being learned.
QColor learningAccentColor();

class TriggerLearnBadge : public QWidget {
 public:
  // Takes `button` as its child.
  TriggerLearnBadge(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                    model::SimpleMappingTarget target, MidiTriggerActions actions, QWidget* button,
                    QWidget* parent = nullptr);
  bool isLearning() const { return learning_; }
  QWidget* button() const { return button_; }
  LearnableControl* learnControl() const { return control_; }

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  model::SimpleMappingTarget target_;
  QPointer<QWidget> button_;
  LearnableControl* control_;
  bool learning_ = false;
  platform::Subscription learnWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::matrix
