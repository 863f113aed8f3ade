/*
 * Shows the key mapped to one target and turns presses into the learn or remove action it was
 * given. On each change of the mappings the label copies its own mapping, from which text and help
 * are made; a press only runs an action and leaves the text to the next refresh. The learnable
 * control sets such a label beside another widget and hides or shows it with the UI settings.
 */
#include "matrix/midi_trigger_label.h"

#include <cmath>

#include <QHBoxLayout>
#include <QMouseEvent>

#include "ui_kit/help_attach.h"

namespace vornakit::matrix {

MidiTriggerLabel::MidiTriggerLabel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   model::SimpleMappingTarget target, MidiTriggerActions actions,
                                   QWidget* parent)
    : QLabel(parent),
      env_(env),
      container_(container),
      target_(std::move(target)),
      actions_(std::move(actions)) {
  setCursor(Qt::PointingHandCursor);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setWordWrap(false);
  const auto applyLook = [this] {
    setFont(env_.font(env_.currentTheme().text.smallLabel));
    const int margin = static_cast<int>(std::lround(env_.scaled(2)));
    setContentsMargins(margin, 0, margin, 0);
  };
  applyLook();
  lookWatch_ = env_.watchLook(applyLook);
  watcher_.watch(container_, mappingsByTargetProvider);
  refresh();
}

void MidiTriggerLabel::refresh() {
  const auto& mappings = container_.read(mappingsByTargetProvider);
  const auto* mapping = mappingOf(mappings, target_);
  // A copy, since the pointer leads into the provider's map, which a rebuild may replace, while
  // helpItem() can be called at any time.
  mapping_ = mapping ? std::optional(*mapping) : std::nullopt;
  const QString text = midiTriggerLabelText(mapping);
  // The local `text` hides the member function of that name, hence the qualified call.
  if (text != QLabel::text()) setText(text);
  ui_kit::setHelpItemOf(env_, this, helpItem());
}

void MidiTriggerLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  // An accepted press does not travel on to the parent widget, so a cell around the label does not
  // react to it.
  event->accept();
  // Qt reports the Command key of macOS as Control, and cannot tell the left key from the right one.
  const auto& action =
      event->modifiers().testFlag(Qt::ControlModifier) ? actions_.remove : actions_.toggleLearn;
  // Calling an empty std::function would throw; without an action the press does nothing.
  if (action) action();
}

void MidiTriggerLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The press was the label's: the cell around it must not take the release for a tap.
  if (event->button() == Qt::LeftButton) return event->accept();
  QLabel::mouseReleaseEvent(event);
}

LearnableControl::LearnableControl(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   model::SimpleMappingTarget target, MidiTriggerActions actions,
                                   QWidget* control, QWidget* parent)
    : QWidget(parent),
      env_(env),
      control_(control),
      label_(new MidiTriggerLabel(env, container, std::move(target), std::move(actions), this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(static_cast<int>(env.scaled(2)));
  // Without a control the row holds the label alone.
  if (control_) layout->addWidget(control_);
  layout->addWidget(label_);
  settingsWatch_ = env_.settings.listen([this](const ui_kit::UiSettings&) { followSettings(); });
  followSettings();
}

void LearnableControl::followSettings() {
  // The label only takes room while the MIDI triggers are shown.
  label_->setVisible(env_.uiSettings().showMappings);
}

}  // namespace vornakit::matrix
