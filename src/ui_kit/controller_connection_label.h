#pragma once
// Where a controller's input comes from, and whether it is offline.
#include <QString>
#include <QWidget>

#include "ui_kit/status_chip.h"

namespace vornakit::ui_kit {

class UiEnvironment;

class FadingLabel;

// "Embedded MIDI" or the input device's name, then an "offline" chip while the controller is offline.
class ControllerConnectionLabel : public QWidget {
 public:
  ControllerConnectionLabel(UiEnvironment& env, bool embeddedMidi, const QString& inputDeviceName,
                            bool offline, QWidget* parent = nullptr);
  QString shownText() const;
  StatusChip* offlineChip() const { return chip_; }

 private:
  FadingLabel* label_;
  StatusChip* chip_ = nullptr;
};

}  // namespace vornakit::ui_kit
