#pragma once
// The MIDI-trigger label of a cell or a toolbar control: the key that triggers its target ("-" for
// none); a press learns a key for it, a press with Ctrl (Cmd on macOS) removes the mapping. The learnable
// control puts the label beside any control, shown while the MIDI triggers are shown. The text takes
// the palette's text colour, so that a cell frame can colour it like its other labels.
#include <optional>

#include <QLabel>
#include <QWidget>

#include "matrix/midi_trigger.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

class MidiTriggerLabel : public QLabel {
 public:
  MidiTriggerLabel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   model::SimpleMappingTarget target, MidiTriggerActions actions, QWidget* parent = nullptr);
  ui_kit::HelpItem helpItem() const { return midiTriggerHelpItem(mapping_ ? &*mapping_ : nullptr); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  model::SimpleMappingTarget target_;
  MidiTriggerActions actions_;
  std::optional<model::SimpleMapping> mapping_;
  platform::Subscription lookWatch_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

class LearnableControl : public QWidget {
 public:
  // Takes `control` as its child.
  LearnableControl(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   model::SimpleMappingTarget target, MidiTriggerActions actions, QWidget* control,
                   QWidget* parent = nullptr);
  QWidget* control() const { return control_; }
  MidiTriggerLabel* label() const { return label_; }

 private:
  void followSettings();

  ui_kit::UiEnvironment& env_;
  QWidget* control_;
  MidiTriggerLabel* label_;
  platform::Subscription settingsWatch_;
};

}  // namespace vornakit::matrix
