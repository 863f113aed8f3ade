// The request builders: the values reach their fields, and ids and indexes outside uint32 are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "host_api/addresses.h"
#include "host_api/requests.h"

namespace vornakit::host_api {
namespace {

// Checks the functions that build addresses, requests and envelopes from plain values, with no
// host or connection involved. The addresses come first and are passed into the request builders,
// whose results are then wrapped into the command envelope. One rule runs through the numeric
// arguments: a value that does not fit uint32 raises Uint32RangeError instead of being cut.
// WireIndex is wider than 32 bits, so this constant plus one is 4294967296 and not 0.
constexpr WireIndex kMaxUint32 = 4294967295;

TEST(Builders, RefuseValuesOutsideUint32InsteadOfWrapping) {
  // Both limits belong to the range: 4294967295 and 0 pass unchanged.
  EXPECT_EQ(checkedUint32(kMaxUint32, "x"), 4294967295u);
  EXPECT_EQ(checkedUint32(std::uint64_t{0}, "x"), 0u);
  EXPECT_THROW(checkedUint32(kMaxUint32 + 1, "x"), Uint32RangeError);
  EXPECT_THROW(checkedUint32(-1, "x"), Uint32RangeError);
  // The largest uint64 would be -1 if read as signed and 4294967295 if cut to 32 bits. It must be
  // refused, not mistaken for the upper limit.
  EXPECT_THROW(checkedUint32(std::numeric_limits<std::uint64_t>::max(), "x"), Uint32RangeError);
  // A plain try is used because the message is checked too: it names the argument and the refused
  // value. The handler catches std::invalid_argument, so callers need not know the more special
  // type.
  try {
    fullColumnAddress(1, kMaxUint32 + 1);
    // Reached only when nothing was thrown; it fails and ends the test.
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "columnIndex out of range for uint32: 4294967296");
  }

  // Every builder that takes an id, index or count checks it.
  const std::vector<std::function<void()>> outOfRange{
      [] { triggerMatrixRequest(-1, generated::TRIGGER_MATRIX_ACTION_UNDO); },
      [] { triggerInstanceRequest(kMaxUint32 + 1, generated::TRIGGER_INSTANCE_ACTION_HIDE_APP); },
      [] { fullRowAddress(1, -5); },
      [] { fullSlotAddress(1, 0, kMaxUint32 + 1); },
      [] { fullClipAddress(1, 0, 0, -1); },
      [] { fullTrackAddress(-1, "t"); },
      [] { fullClipId(-1, "c"); },
      [] { fullSequenceId(-1, "s"); },
      [] { cellAddress(-1, std::nullopt); },
      [] { fullCompartmentId(1, -1, generated::COMPARTMENT_MAIN); },
      [] { insertColumnsRequest(fullColumnAddress(1, 0), kMaxUint32 + 1, generated::COLUMN_KIND_MIDI); },
      [] { openTrackFxRequest(fullTrackAddress(1, "t"), -1); },
      [] { dragColumnRequest(1, 0, -1, generated::DRAG_COLUMN_ACTION_REORDER); },
      [] { dragRowRequest(1, kMaxUint32 + 1, 0, generated::DRAG_ROW_ACTION_REORDER); },
      [] { setMatrixTimeSignatureRequest(1, 4, -4); },
      [] { midiTrackInput(std::nullopt, 16, kMaxUint32 + 1); },
      [] { monoTrackInput(-1); },
      [] { queryRequest(-1, generated::Query()); },
      [] { request(kMaxUint32 + 1, generated::CommandRequest()); },
      [] { announcementRequest(-1, 0); },
      [] { setInstanceSettingsRequest(-1, "{}"); },
      [] { notifyAppIsReadyRequest(kMaxUint32 + 1, 1); },
  };
  // The index printed on failure tells which lambda did not throw, counted from 0.
  for (std::size_t i = 0; i < outOfRange.size(); ++i) EXPECT_THROW(outOfRange[i](), Uint32RangeError) << i;
}

// Most arguments here are plain integers, so a wrong order would still compile. The values differ
// within each address so that a swap shows: in (4, 2, 7) the matrix is 4, the column 2 and the row
// 7.
TEST(Builders, FillAddressesInTheirOrder) {
  const auto slot = fullSlotAddress(4, 2, 7);
  EXPECT_EQ(slot.matrixid(), 4u);
  EXPECT_EQ(slot.slotaddress().columnindex(), 2u);
  EXPECT_EQ(slot.slotaddress().rowindex(), 7u);
  const auto clip = fullClipAddress(4, 1, 3, 2);
  EXPECT_EQ(clip.clipaddress().slotaddress().columnindex(), 1u);
  EXPECT_EQ(clip.clipaddress().slotaddress().rowindex(), 3u);
  EXPECT_EQ(clip.clipaddress().clipindex(), 2u);
  // Track ids are free text, and braces pass through unchanged.
  EXPECT_EQ(fullTrackAddress(4, "{T-1}").trackid(), "{T-1}");
  EXPECT_EQ(fullSequenceId(4, "seq").sequenceid(), "seq");
  const auto compartment = fullCompartmentId(4, 2, generated::COMPARTMENT_CONTROLLER);
  EXPECT_EQ(compartment.instanceid(), 4u);
  EXPECT_EQ(compartment.unitid(), 2u);
  // The byte 0x18 is the wire key of a varint field numbered 3 (3 << 3 | 0). A default enum value
  // is not serialized, so the key must be absent. The ids 4 and 2 were chosen well for this
  // search: an id of 24 would put the same byte into the output.
  EXPECT_TRUE(compartment.SerializeAsString().find('\x18') ==
              std::string::npos);  // controller is the default
}

// The type of the request alone selects the envelope member; the caller names no member.
TEST(Builders, CommandsWrapIntoTheirEnvelopeMember) {
  const auto insert = insertColumnsRequest(fullColumnAddress(1, 3), 1, generated::COLUMN_KIND_MIDI);
  const generated::CommandRequest command = commandRequest(insert);
  EXPECT_EQ(command.value_case(), generated::CommandRequest::kInsertColumns);
  EXPECT_EQ(command.insertcolumns().count(), 1u);
  EXPECT_EQ(command.insertcolumns().kind(), generated::COLUMN_KIND_MIDI);
  EXPECT_EQ(command.insertcolumns().columnaddress().columnindex(), 3u);

  EXPECT_EQ(commandRequest(setAppIsInTextEntryModeRequest(1, true)).value_case(),
            generated::CommandRequest::kSetAppIsInTextEntryMode);
  // The request of an update stream is wrapped by the same function as a command.
  EXPECT_EQ(commandRequest(generated::GetOccasionalRondelayEngineUpdatesRequest()).value_case(),
            generated::CommandRequest::kGetOccasionalRondelayEngineUpdates);
  EXPECT_EQ(query(generated::GetCustomInstanceDataRequest()).value_case(),
            generated::Query::kGetCustomInstanceData);

  const generated::Request announcement = announcementRequest(12, 0xdeadbeefcafeull);
  // The matrix id 12 goes into the announcement itself, and the envelope's instance id stays 0.
  EXPECT_EQ(announcement.instanceid(), 0u);
  EXPECT_EQ(announcement.commandrequest().notifyappisready().matrixid(), 12u);
  // This address needs 48 bits, so a detour through a 32-bit type would lose its upper part.
  EXPECT_EQ(announcement.commandrequest().notifyappisready().appcallbackaddress(), 0xdeadbeefcafeull);
}

TEST(Builders, TrackInputsAndColours) {
  const auto midi = midiTrackInput(2, std::nullopt, std::nullopt).midi();
  EXPECT_TRUE(midi.has_device());
  EXPECT_EQ(midi.device(), 2u);
  // An absent channel must stay unset, because a 0 in the field would be a value.
  EXPECT_FALSE(midi.has_channel());
  EXPECT_FALSE(midi.has_destinationchannel());
  EXPECT_EQ(stereoTrackInput(2).input_case(), generated::TrackInput::kStereo);
  EXPECT_EQ(loopbackMonoTrackInput(0).input_case(), generated::TrackInput::kLoopbackMono);
  EXPECT_EQ(noTrackInput().input_case(), generated::TrackInput::INPUT_NOT_SET);

  // Only the 24 colour bits travel; an alpha byte is dropped.
  EXPECT_EQ(setTrackColorRequest(fullTrackAddress(1, "t"), 0xFF00FF00u).color().color(), 0x00FF00);
  EXPECT_EQ(rgbColor(0x123456).color(), 0x123456);
}

TEST(Builders, DocumentsAndListsTravelUnchanged) {
  const auto import = importFilesRequest(fullSlotAddress(1, 0, 0), {"/b.wav", "/a.wav"});
  ASSERT_EQ(import.files_size(), 2);
  // The files are given out of alphabetical order, so sorting them would fail here.
  EXPECT_EQ(import.files(0), "/b.wav");
  EXPECT_EQ(import.files(1), "/a.wav");
  EXPECT_EQ(importFilesRequest(fullSlotAddress(1, 0, 0), {}).files_size(), 0);
  EXPECT_EQ(setRowDataRequest(fullRowAddress(1, 2), R"({"id":"2"})").data(), R"({"id":"2"})");
  const auto drag = dragRowRequest(1, 3, 3, generated::DRAG_ROW_ACTION_COPY_CONTENT);
  // Source and destination may be the same row; the builder does not refuse it.
  EXPECT_EQ(drag.sourcerowindex(), drag.destinationrowindex());
  const auto dragClip =
      dragClipRequest(1, clipAddress(0, 1, 2), slotAddress(3, 4), generated::DRAG_CLIP_ACTION_MOVE);
  EXPECT_EQ(dragClip.sourceclipaddress().clipindex(), 2u);
  EXPECT_EQ(dragClip.destinationslotaddress().columnindex(), 3u);
  const auto saved = saveCustomCompartmentDataRequest(
      fullCompartmentId(1, 0, generated::COMPARTMENT_CONTROLLER), "companion", "{}");
  EXPECT_EQ(saved.customkey(), "companion");
  // The denominator is sent as given, so 7/8 carries 8 and not an exponent.
  EXPECT_EQ(setMatrixTimeSignatureRequest(1, 7, 8).timesignature().denominator(), 8u);
}

}  // namespace
}  // namespace vornakit::host_api
