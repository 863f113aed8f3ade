#pragma once
// The track input field of the track panel: the label of the current input, and the picker that
// chooses another one. The panel gives it new inputs in place.
#include <functional>
#include <optional>

#include <QWidget>

#include "generated/matrix_updates.pb.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

struct TrackInputFieldView {
  QWidget* widget = nullptr;
  std::function<void(const std::optional<generated::TrackInput>&)> setInput;
};

// The container holds the device and channel lists the picker offers (none: empty lists).
TrackInputFieldView buildTrackInputField(ui_kit::UiEnvironment& env, platform::ProviderContainer* container,
                                         const std::optional<generated::TrackInput>& input,
                                         std::function<void(const std::optional<generated::TrackInput>&)> onChanged);

}  // namespace vornakit::inspectors
