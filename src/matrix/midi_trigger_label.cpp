#include "matrix/midi_trigger_label.h"

#include <cmath>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "ui_kit/help_attach.h"

namespace vornakit::matrix {

MidiTriggerLabel::MidiTriggerLabel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   model::SimpleMappingTarget target, MidiTriggerActions actions,
                                   QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      target_(std::move(target)),
      actions_(std::move(actions)) {
  setCursor(Qt::PointingHandCursor);
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
  watcher_.watch(container_, mappingsByTargetProvider);
  refresh();
}

void MidiTriggerLabel::setTextColor(std::optional<QColor> color) {
  textColor_ = color;
  update();
}

void MidiTriggerLabel::refresh() {
  const auto mappings = container_.read(mappingsByTargetProvider);
  const auto* mapping = mappingOf(mappings, target_);
  mapping_ = mapping ? std::optional(*mapping) : std::nullopt;
  const QString text = midiTriggerLabelText(mapping);
  if (text != text_) {
    text_ = text;
    updateGeometry();
    update();
  }
  ui_kit::setHelpItemOf(env_, this, helpItem());
}

QSize MidiTriggerLabel::sizeHint() const {
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.smallLabel));
  return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_) + env_.scaled(4))),
               static_cast<int>(std::ceil(metrics.height())));
}

void MidiTriggerLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const auto& theme = env_.currentTheme();
  painter.setFont(env_.font(theme.text.smallLabel));
  painter.setPen(textColor_.value_or(theme.colors.onSurface));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void MidiTriggerLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  event->accept();
  // Qt reports the Command key of macOS as Control, and cannot tell the left key from the right one.
  const auto& action =
      event->modifiers().testFlag(Qt::ControlModifier) ? actions_.remove : actions_.toggleLearn;
  if (action) action();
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
