#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/value_core.h"

namespace vornakit::model {

// Marks a feature that is not finished. The first two mean the feature does not exist yet, the last two
// that it exists. The order matters: anything after feedbackWanted is treated as toBeImproved.
enum class DevStatus : std::uint8_t { todo, doesntExistAndUnsureIfNecessary, feedbackWanted, toBeImproved };
VORNAKIT_ENUM_NAMED(DevStatus, todo, doesntExistAndUnsureIfNecessary, feedbackWanted, toBeImproved)

// The help items' badge uses the same values.
using FeatureStatus = DevStatus;

// The value name, e.g. "feedbackWanted".
std::string_view devStatusName(DevStatus status);

// Diagnostic text form: type name, a point, value name ("DevStatus.todo").
std::string toText(DevStatus status);

// Short badge label, e.g. "Planned!".
std::string_view devStatusLabel(DevStatus status);

// The sentence that explains the badge; `contactEmail` is where users can send their opinion.
std::string devStatusSentence(DevStatus status, std::string_view contactEmail);

}  // namespace vornakit::model
