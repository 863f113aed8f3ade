#pragma once
// The MIDI-trigger label of a cell or a toolbar control: the key that triggers its target ("-" for
// none); a press learns a key for it, a press with Ctrl (Cmd on macOS) removes the mapping. The learnable
// control puts the label beside any control, shown while the MIDI triggers are shown.
#include <optional>

#include <QColor>
#include <QWidget>

#include "matrix/midi_trigger.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

class MidiTriggerLabel : public QWidget {
 public:
  MidiTriggerLabel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   model::SimpleMappingTarget target, MidiTriggerActions actions, QWidget* parent = nullptr);
  QString text() const { return text_; }
  ui_kit::HelpItem helpItem() const { return midiTriggerHelpItem(mapping_ ? &*mapping_ : nullptr); }
  // The text colour; none: the theme's text colour.
  void setTextColor(std::optional<QColor> color);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  model::SimpleMappingTarget target_;
  MidiTriggerActions actions_;
  std::optional<model::SimpleMapping> mapping_;
  QString text_ = QStringLiteral("-");
  std::optional<QColor> textColor_;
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
