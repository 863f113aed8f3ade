// Golden encodings: the bytes that the host expects, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "generated/envelope.pb.h"
#include "host_api/addresses.h"
#include "host_api/requests.h"

namespace vornakit::host_api {
namespace {

// Values are appended one at a time, so zero bytes stay in the string and count towards its
// length, which a C string literal would cut short.
std::string bytes(std::initializer_list<unsigned> values) {
  std::string out;
  for (unsigned value : values) out.push_back(static_cast<char>(value));
  return out;
}

// EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void. After a
// failed parse the test is marked failed but still goes on with whatever was read.
template <typename Message>
Message decode(const std::string& wire) {
  Message message;
  EXPECT_TRUE(message.ParseFromString(wire));
  return message;
}

// A tag byte is the field number times 8 plus the wire type, so 0x08 is field 1 as a varint. MIDI
// panic is action 1 and therefore is written. In the volume request 0x19 is field 3 as 64 bits,
// and -6.0 follows with its low byte first, ending in 0x18 0xc0.
TEST(Wire, DefaultValuesAreNotWritten) {
  // Stop all clips is action 0: only the matrix id goes on the wire.
  EXPECT_EQ(triggerMatrixRequest(1, generated::TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS).SerializeAsString(),
            bytes({0x08, 0x01}));
  EXPECT_EQ(triggerGlobalRequest(generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC).SerializeAsString(),
            bytes({0x08, 0x01}));
  // Master volume is kind 0: field 2 is left out, the decibels are a fixed 64-bit double.
  EXPECT_EQ(setMatrixVolumeRequest(2, generated::MATRIX_VOLUME_KIND_MASTER, -6.0).SerializeAsString(),
            bytes({0x08, 0x02, 0x19, 0, 0, 0, 0, 0, 0, 0x18, 0xc0}));
  EXPECT_TRUE(generated::GetHostInfoRequest().SerializeAsString().empty());
  EXPECT_TRUE(generated::GetAppSettingsRequest().SerializeAsString().empty());
}

TEST(Wire, TheFirstSlotIsAnEmptyAddressThatStillIsPresent) {
  // The slot is field 2 with length 0 (0x12 0x00). Its column and row are both zero and leave no
  // bytes, yet the field itself must be written, or the reader would see no slot address at all.
  const std::string wire = fullSlotAddress(3, 0, 0).SerializeAsString();
  EXPECT_EQ(wire, bytes({0x08, 0x03, 0x12, 0x00}));
  const auto decoded = decode<generated::FullSlotAddress>(wire);
  EXPECT_TRUE(decoded.has_slotaddress());
  EXPECT_EQ(decoded.slotaddress().columnindex(), 0u);
  EXPECT_EQ(decoded.slotaddress().rowindex(), 0u);
}

// Reading inwards: 0x0a 0x0a opens ten bytes of address with matrix 1, then 0x12 0x06 the clip
// address, then 0x0a 0x04 the slot with column 2 and row 3. Clip index 0 is left out, and 0x10
// 0x09 is the action.
TEST(Wire, NestedAddressesOfATriggerClipRequest) {
  const auto request =
      triggerClipRequest(fullClipAddress(1, 2, 3, 0), generated::TRIGGER_CLIP_ACTION_TOGGLE_MIDI_OVERDUB);
  EXPECT_EQ(request.SerializeAsString(),
            bytes({0x0a, 0x0a, 0x08, 0x01, 0x12, 0x06, 0x0a, 0x04, 0x08, 0x02, 0x10, 0x03, 0x10, 0x09}));
}

TEST(Wire, TheAnnouncementCarriesNoInstanceId) {
  // The outer field 1 is missing here; the 5 sits two messages deeper. 0x1000 becomes the varint
  // 0x80 0x20, since 0x20 times 128 is 4096.
  const generated::Request announcement = announcementRequest(5, 0x1000);
  EXPECT_EQ(announcement.SerializeAsString(), bytes({0x12, 0x07, 0x0a, 0x05, 0x08, 0x05, 0x10, 0x80, 0x20}));
  // An ordinary command names its instance first.
  const generated::Request command =
      request(5, commandRequest(triggerMatrixRequest(5, generated::TRIGGER_MATRIX_ACTION_UNDO)));
  EXPECT_EQ(command.SerializeAsString(), bytes({0x08, 0x05, 0x12, 0x06, 0x1a, 0x04, 0x08, 0x05, 0x10, 0x07}));
}

TEST(Wire, AQueryRequestWithAnEmptyQueryMessage) {
  // The query has no content, but its member is still written as 0x22 0x00. Those two bytes alone
  // tell the reader which query was asked.
  const generated::Request asked = request(9, queryRequest(7, query(generated::GetHostInfoRequest())));
  EXPECT_EQ(asked.SerializeAsString(), bytes({0x08, 0x09, 0x1a, 0x06, 0x08, 0x07, 0x12, 0x02, 0x22, 0x00}));
  EXPECT_EQ(asked.queryrequest().query().value_case(), generated::Query::kGetHostInfo);
}

// ZigZag maps -1 to 1, so the bar takes one byte after its tag. Packed peaks share one tag (0x22)
// and a length of 8; unpacked ones repeat the tag 0x21 before each double, and the parser must
// take both forms.
TEST(Wire, SignedBarsAreZigZagAndPeaksArePacked) {
  generated::ContinuousMatrixUpdate update;
  update.set_bar(-1);
  update.add_peaks(1.0);
  const std::string wire = update.SerializeAsString();
  EXPECT_EQ(wire, bytes({0x10, 0x01, 0x22, 0x08, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f}));
  EXPECT_EQ(decode<generated::ContinuousMatrixUpdate>(wire).bar(), -1);
  // The same peaks sent unpacked, one field per value.
  const auto unpacked = decode<generated::ContinuousMatrixUpdate>(
      bytes({0x21, 0, 0, 0, 0, 0, 0, 0xf0, 0x3f, 0x21, 0, 0, 0, 0, 0, 0, 0, 0x40}));
  ASSERT_EQ(unpacked.peaks_size(), 2);
  EXPECT_EQ(unpacked.peaks(0), 1.0);
  EXPECT_EQ(unpacked.peaks(1), 2.0);
}

TEST(Wire, AnActiveCellWithOnlyARowKeepsThePresentZero) {
  // Row 0 is written as 0x10 0x00 because the field tracks its presence: a row of zero and no row
  // are different addresses.
  const std::string wire = cellAddress(std::nullopt, 0).SerializeAsString();
  EXPECT_EQ(wire, bytes({0x10, 0x00}));
  const auto decoded = decode<generated::CellAddress>(wire);
  EXPECT_FALSE(decoded.has_columnindex());
  EXPECT_TRUE(decoded.has_rowindex());
  EXPECT_TRUE(cellAddress(std::nullopt, std::nullopt).SerializeAsString().empty());
}

TEST(Wire, FramePositionsKeepTheirSixtyFourBits) {
  generated::ContinuousClipUpdate update;
  // One past the 32-bit range would already do; cut to 32 bits this value would come back as
  // -2147483643.
  update.set_sourcepositioninframes((std::int64_t{1} << 31) + 5);
  EXPECT_EQ(decode<generated::ContinuousClipUpdate>(update.SerializeAsString()).sourcepositioninframes(),
            (std::int64_t{1} << 31) + 5);
}

TEST(Wire, UnknownFieldsAreKeptAsideAndWrittenBack) {
  // matrixId 1 and a field 99 (varint 5) that this schema does not know.
  const std::string wire = bytes({0x08, 0x01, 0x98, 0x06, 0x05});
  const auto decoded = decode<generated::TriggerMatrixRequest>(wire);
  EXPECT_EQ(decoded.matrixid(), 1u);
  EXPECT_EQ(decoded.SerializeAsString(), wire);
  // Likewise in the free tags of the matrix update, which decodes as having no member.
  const auto update = decode<generated::OccasionalMatrixUpdate>(bytes({0x20, 0x01}));
  EXPECT_EQ(update.update_case(), generated::OccasionalMatrixUpdate::UPDATE_NOT_SET);
}

// Merely asking for the mutable tempo member switches the oneof to it and drops the global trigger
// set before.
TEST(Wire, AOneofKeepsOnlyTheLastMemberSet) {
  generated::CommandRequest command =
      commandRequest(triggerGlobalRequest(generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC));
  *command.mutable_setmatrixtempo() = setMatrixTempoRequest(1, 120.0);
  EXPECT_EQ(command.value_case(), generated::CommandRequest::kSetMatrixTempo);
  EXPECT_FALSE(command.has_triggerglobal());
  EXPECT_EQ(generated::Reply().value_case(), generated::Reply::VALUE_NOT_SET);
  // An error result with an empty text is still the error member.
  generated::QueryResult result;
  result.set_error("");
  EXPECT_EQ(decode<generated::QueryResult>(result.SerializeAsString()).value_case(),
            generated::QueryResult::kError);
}

TEST(Wire, AColourMapKeepsTheLaterOfTwoEqualKeys) {
  // Two entries "a": first 1, then 2.
  const auto scheme =
      decode<generated::HostColorScheme>(bytes({0x0a, 0x07, 0x0a, 0x01, 'a', 0x12, 0x02, 0x08, 0x01, 0x0a,
                                                0x07, 0x0a, 0x01, 'a', 0x12, 0x02, 0x08, 0x02}));
  // Each map entry travels as a nested message with the key in field 1 and the value in field 2,
  // so the wire can hold a key twice. The map keeps one entry for it.
  ASSERT_EQ(scheme.colors().size(), 1u);
  EXPECT_EQ(scheme.colors().at("a").color(), 2);
}

}  // namespace
}  // namespace vornakit::host_api
