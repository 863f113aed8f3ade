#pragma once
// The visual metronome of the transport toolbar: the position within the bar (a beat counter), or the
// tap icon in silence mode. A pointer-down on it taps the tempo; the tap is sent at the press, not at
// the release, so that its timing is exact.
#include <QWidget>

#include "platform/providers.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

QWidget* buildVisualMetronome(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              QWidget* parent = nullptr);

// The metronome in a centred row; with `showNameHalves` the two halves of the product name stand
// around it ("Rond" before, "elay" after).
QWidget* buildLogoWithVisualMetronome(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                      bool showNameHalves, QWidget* parent = nullptr);

}  // namespace vornakit::matrix
