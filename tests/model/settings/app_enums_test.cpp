/*
 * Checks the names that enum values have as text, and the step from a union value to the plain
 * enum value that stands for its alternative. The expected names are spelled out as strings, so
 * renaming an enum or one of its values breaks these tests. For the unions, primitiveOf is given
 * the wanted enum as a template argument and the union value as its parameter.
 */
#include <gtest/gtest.h>

#include "model/app_enums.h"
#include "model/clip.h"
#include "model/matrix_settings.h"
#include "model/timing.h"
#include "model/union_primitives.h"

namespace vornakit::model {
namespace {

TEST(AppEnums, TextFormIsTypeAndValueName) {
  EXPECT_EQ(toString(ControlShape::circle), "ControlShape.circle");
  EXPECT_EQ(toString(ControlLabelPosition::rightOfRight), "ControlLabelPosition.rightOfRight");
  EXPECT_EQ(toString(PageMode::editMulti), "PageMode.editMulti");
  EXPECT_EQ(toString(Direction::counterClockwise), "Direction.counterClockwise");
  EXPECT_EQ(toString(Placement::outside), "Placement.outside");
  EXPECT_EQ(toString(AppPageKind::projection), "AppPageKind.projection");
  EXPECT_EQ(toString(Area::windowTitleBar), "Area.windowTitleBar");
  EXPECT_EQ(toString(EntryWrapMode::sameOrNextLine), "EntryWrapMode.sameOrNextLine");
  // jsonText gives the value's name alone, whereas toString puts the type's name and a dot before
  // it.
  EXPECT_EQ(jsonText(ControlLabelPosition::aboveTop), "aboveTop");
}

// Every primitive matches its union at compile time; these check the run-time mapping.
TEST(UnionPrimitives, PrimitiveOfAUnionValue) {
  // The fraction 1/4 has no part in the result: the mapping depends on which alternative is held,
  // not on its members.
  EXPECT_EQ(
      primitiveOf<ClipPlayStartTimingPrimitive>(ClipPlayStartTiming{ClipPlayStartTiming::Quantized{{1, 4}}}),
      ClipPlayStartTimingPrimitive::quantized);
  EXPECT_EQ(
      primitiveOf<ClipPlayStopTimingPrimitive>(ClipPlayStopTiming{ClipPlayStopTiming::UntilEndOfClip{}}),
      ClipPlayStopTimingPrimitive::untilEndOfClip);
  // The record timing has its own enum, and its value is likeClipPlayStartTiming; the similar
  // likeClipStartTiming belongs to the stop timing of playing. The two names are not
  // interchangeable.
  EXPECT_EQ(primitiveOf<ClipRecordStartTimingPrimitive>(
                ClipRecordStartTiming{ClipRecordStartTiming::LikeClipPlayStartTiming{}}),
            ClipRecordStartTimingPrimitive::likeClipPlayStartTiming);
  EXPECT_EQ(
      primitiveOf<ClipRecordStopTimingPrimitive>(ClipRecordStopTiming{ClipRecordStopTiming::Immediately{}}),
      ClipRecordStopTimingPrimitive::immediately);
  EXPECT_EQ(primitiveOf<ClipPlayStartTimingOverrideAfterRecordingPrimitive>(
                ClipPlayStartTimingOverrideAfterRecording{
                    ClipPlayStartTimingOverrideAfterRecording::DeriveFromRecordTiming{}}),
            ClipPlayStartTimingOverrideAfterRecordingPrimitive::deriveFromRecordTiming);
  EXPECT_EQ(
      primitiveOf<ClipPlayStopTimingOverrideAfterRecordingPrimitive>(
          ClipPlayStopTimingOverrideAfterRecording{ClipPlayStopTimingOverrideAfterRecording::Inherit{}}),
      ClipPlayStopTimingOverrideAfterRecordingPrimitive::inherit);
  // ClipRecordTimeBase and ClipTimeBase are separate unions with separate enums, so both are
  // checked, this one with Beat and the other with Time.
  EXPECT_EQ(primitiveOf<ClipRecordTimeBasePrimitive>(ClipRecordTimeBase{ClipRecordTimeBase::Beat{}}),
            ClipRecordTimeBasePrimitive::beat);
  EXPECT_EQ(primitiveOf<TriggerSlotBehaviorPrimitive>(TriggerSlotBehavior{TriggerSlotBehavior::Retrigger{}}),
            TriggerSlotBehaviorPrimitive::retrigger);
  // KeepingPitch holds a further union for its mode, left at its default here. The outer
  // alternative alone decides the result.
  EXPECT_EQ(
      primitiveOf<AudioTimeStretchModePrimitive>(AudioTimeStretchMode{AudioTimeStretchMode::KeepingPitch{}}),
      AudioTimeStretchModePrimitive::keepingPitch);
  EXPECT_EQ(primitiveOf<RecordOriginPrimitive>(RecordOrigin{RecordOrigin::TrackAudioOutput{}}),
            RecordOriginPrimitive::trackAudioOutput);
  EXPECT_EQ(primitiveOf<SourcePrimitive>(Source{Source::MidiChunk{}}), SourcePrimitive::midiChunk);
  EXPECT_EQ(primitiveOf<ClipTimeBasePrimitive>(ClipTimeBase{ClipTimeBase::Time{}}),
            ClipTimeBasePrimitive::time);
  // The enums that stand for unions have the same text form as the others, with their own type
  // name in front and not that of the union.
  EXPECT_EQ(toString(ClipPlayStopTimingPrimitive::likeClipStartTiming),
            "ClipPlayStopTimingPrimitive.likeClipStartTiming");
}

}  // namespace
}  // namespace vornakit::model
