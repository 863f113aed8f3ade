#pragma once
// Builders of the address messages that commands carry. Every id, index and count goes through
// checkedUint32: the wire holds uint32, and a value outside it is refused rather than wrapped.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "generated/addresses.pb.h"

namespace vornakit::host_api {

// Thrown when a value does not fit the uint32 field it is meant for; nothing is built or sent.
class Uint32RangeError : public std::invalid_argument {
 public:
  Uint32RangeError(std::string_view field, std::string value);
};

[[noreturn]] void throwUint32RangeError(std::string_view field, std::string value);

// The value as uint32, or Uint32RangeError naming `field`.
template <typename T>
std::uint32_t checkedUint32(T value, std::string_view field) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "ids and indexes are integers");
  if (!std::in_range<std::uint32_t>(value)) throwUint32RangeError(field, std::to_string(value));
  return static_cast<std::uint32_t>(value);
}

// Integer type accepted by the builders: wide enough for every value a caller holds, so that an
// out-of-range value arrives here intact and is refused.
using WireIndex = std::int64_t;

generated::FullColumnAddress fullColumnAddress(WireIndex matrixId, WireIndex columnIndex);
generated::FullRowAddress fullRowAddress(WireIndex matrixId, WireIndex rowIndex);
generated::FullTrackAddress fullTrackAddress(WireIndex matrixId, std::string trackId);
generated::SlotAddress slotAddress(WireIndex columnIndex, WireIndex rowIndex);
generated::FullSlotAddress fullSlotAddress(WireIndex matrixId, WireIndex columnIndex, WireIndex rowIndex);
generated::ClipAddress clipAddress(WireIndex columnIndex, WireIndex rowIndex, WireIndex clipIndex);
generated::FullClipAddress fullClipAddress(WireIndex matrixId, WireIndex columnIndex, WireIndex rowIndex,
                                           WireIndex clipIndex);
generated::FullClipId fullClipId(WireIndex matrixId, std::string clipId);
generated::FullSequenceId fullSequenceId(WireIndex matrixId, std::string sequenceId);
// An absent index stays absent on the wire (no column, or no row).
generated::CellAddress cellAddress(std::optional<WireIndex> columnIndex, std::optional<WireIndex> rowIndex);
generated::FullCompartmentId fullCompartmentId(WireIndex instanceId, WireIndex unitId,
                                               generated::Compartment compartment);

}  // namespace vornakit::host_api
