/*
 * Shows the source of a controller's input in one row, built once from the constructor's
 * arguments; a changed state needs a new widget.
 */
#include "ui_kit/controller_connection_label.h"

#include <QHBoxLayout>

#include "ui_kit/fading_label.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

ControllerConnectionLabel::ControllerConnectionLabel(UiEnvironment& env, bool embeddedMidi,
                                                     const QString& inputDeviceName, bool offline,
                                                     QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // With embedded MIDI the device name is ignored, even if it is not empty.
  label_ = new FadingLabel(embeddedMidi ? QStringLiteral("Embedded MIDI") : inputDeviceName, this);
  label_->setFont(env.font(env.currentTheme().text.body));
  label_->setColor(env.currentTheme().colors.onSurface);
  row->addWidget(label_, 1);
  // Without this branch chip_ stays null, so offlineChip() returns null for a controller that is
  // online.
  if (offline) {
    row->addSpacing(8);
    chip_ = new StatusChip(env, QStringLiteral("offline"), true, this);
    row->addWidget(chip_);
  }
}

QString ControllerConnectionLabel::shownText() const {
  return label_->text();
}

}  // namespace vornakit::ui_kit
