/*
 * Turns signed 64-bit ids and indexes into protobuf address messages. Each number is range-checked
 * on its way into a setter, so an exception leaves the builder before a partly filled message can
 * be returned. Composite addresses are nested: fullClipAddress gets its inner part from
 * clipAddress, which in turn calls slotAddress, so a bad column is reported the same way from each
 * of them. String ids and the compartment are stored as given.
 */
#include "host_api/addresses.h"

namespace vornakit::host_api {

// For matrixId -1 the text reads "matrixId out of range for uint32: -1".
Uint32RangeError::Uint32RangeError(std::string_view field, std::string value)
    : std::invalid_argument(std::string(field) + " out of range for uint32: " + value) {}

// The value arrives already as text, so this one plain function serves every integer type that
// checkedUint32 is used with.
void throwUint32RangeError(std::string_view field, std::string value) {
  throw Uint32RangeError(field, std::move(value));
}

generated::FullColumnAddress fullColumnAddress(WireIndex matrixId, WireIndex columnIndex) {
  generated::FullColumnAddress address;
  // 4294967295 is the largest id that passes; 4294967296 throws here instead of becoming 0.
  address.set_matrixid(checkedUint32(matrixId, "matrixId"));
  address.set_columnindex(checkedUint32(columnIndex, "columnIndex"));
  return address;
}

generated::FullRowAddress fullRowAddress(WireIndex matrixId, WireIndex rowIndex) {
  generated::FullRowAddress address;
  address.set_matrixid(checkedUint32(matrixId, "matrixId"));
  address.set_rowindex(checkedUint32(rowIndex, "rowIndex"));
  return address;
}

generated::FullTrackAddress fullTrackAddress(WireIndex matrixId, std::string trackId) {
  generated::FullTrackAddress address;
  address.set_matrixid(checkedUint32(matrixId, "matrixId"));
  // Not checked: an empty track id is stored like any other.
  address.set_trackid(std::move(trackId));
  return address;
}

generated::SlotAddress slotAddress(WireIndex columnIndex, WireIndex rowIndex) {
  generated::SlotAddress address;
  // The column is checked before the row, so when both are out of range the error names
  // columnIndex.
  address.set_columnindex(checkedUint32(columnIndex, "columnIndex"));
  address.set_rowindex(checkedUint32(rowIndex, "rowIndex"));
  return address;
}

generated::FullSlotAddress fullSlotAddress(WireIndex matrixId, WireIndex columnIndex, WireIndex rowIndex) {
  generated::FullSlotAddress address;
  address.set_matrixid(checkedUint32(matrixId, "matrixId"));
  *address.mutable_slotaddress() = slotAddress(columnIndex, rowIndex);
  return address;
}

generated::ClipAddress clipAddress(WireIndex columnIndex, WireIndex rowIndex, WireIndex clipIndex) {
  generated::ClipAddress address;
  *address.mutable_slotaddress() = slotAddress(columnIndex, rowIndex);
  address.set_clipindex(checkedUint32(clipIndex, "clipIndex"));
  return address;
}

generated::FullClipAddress fullClipAddress(WireIndex matrixId, WireIndex columnIndex, WireIndex rowIndex,
                                           WireIndex clipIndex) {
  generated::FullClipAddress address;
  address.set_matrixid(checkedUint32(matrixId, "matrixId"));
  *address.mutable_clipaddress() = clipAddress(columnIndex, rowIndex, clipIndex);
  return address;
}

generated::FullClipId fullClipId(WireIndex matrixId, std::string clipId) {
  generated::FullClipId id;
  id.set_matrixid(checkedUint32(matrixId, "matrixId"));
  id.set_clipid(std::move(clipId));
  return id;
}

generated::FullSequenceId fullSequenceId(WireIndex matrixId, std::string sequenceId) {
  generated::FullSequenceId id;
  id.set_matrixid(checkedUint32(matrixId, "matrixId"));
  id.set_sequenceid(std::move(sequenceId));
  return id;
}

generated::CellAddress cellAddress(std::optional<WireIndex> columnIndex, std::optional<WireIndex> rowIndex) {
  generated::CellAddress address;
  // Tests whether an index is present, not whether it is nonzero: cellAddress(0, nullopt) sets
  // column 0 and leaves the row unset.
  if (columnIndex) address.set_columnindex(checkedUint32(*columnIndex, "columnIndex"));
  if (rowIndex) address.set_rowindex(checkedUint32(*rowIndex, "rowIndex"));
  return address;
}

generated::FullCompartmentId fullCompartmentId(WireIndex instanceId, WireIndex unitId,
                                               generated::Compartment compartment) {
  generated::FullCompartmentId id;
  id.set_instanceid(checkedUint32(instanceId, "instanceId"));
  id.set_unitid(checkedUint32(unitId, "unitId"));
  id.set_compartment(compartment);
  return id;
}

}  // namespace vornakit::host_api
