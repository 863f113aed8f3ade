#pragma once
// The trigger-mode selection of the column and matrix inspectors. A column may leave the mode to the
// matrix ("Inherit", the absent value); the matrix always holds one.
#include <functional>
#include <optional>

#include "inspectors/option_selector.h"
#include "model/timing.h"

namespace vornakit::inspectors {

using OptionalTriggerBehavior = std::optional<model::TriggerSlotBehavior>;

OptionSelector<OptionalTriggerBehavior> triggerModeSelector(
    const OptionalTriggerBehavior& value, bool allowInherit,
    std::function<void(const OptionalTriggerBehavior&)> onChanged);

}  // namespace vornakit::inspectors
