/*
 * Declares free functions that turn plain values into the protobuf messages sent to the host. A
 * command takes three steps: a builder such as triggerMatrixRequest fills the specific message, a
 * commandRequest overload puts it into a CommandRequest, and request adds the instance id. A query
 * takes one step more, since queryRequest attaches an id to the Query before request wraps the
 * result. The two member lists are X-macros, which tie each message type to its accessor and let
 * the overloads be generated from one table. Messages are passed and returned by value, so a
 * caller can move one stage's result straight into the next.
 */
#pragma once
// Builders of the command requests, and the wrapping of commands and queries into the envelopes of
// the embedded transport. Ids, indexes and counts are checked as in addresses.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "generated/queries.pb.h"
#include "host_api/addresses.h"

namespace vornakit::host_api {

// Every command member of CommandRequest: its message type and the generated accessor's name.
#define VORNAKIT_COMMAND_MEMBERS(X)                                                \
  X(NotifyAppIsReadyRequest, notifyappisready)                                     \
  X(TriggerMatrixRequest, triggermatrix)                                           \
  X(SetMatrixSettingsRequest, setmatrixsettings)                                   \
  X(SetMatrixTempoRequest, setmatrixtempo)                                         \
  X(SetMatrixVolumeRequest, setmatrixvolume)                                       \
  X(SetMatrixPanRequest, setmatrixpan)                                             \
  X(TriggerColumnRequest, triggercolumn)                                           \
  X(SetColumnSettingsRequest, setcolumnsettings)                                   \
  X(SetTrackVolumeRequest, settrackvolume)                                         \
  X(SetTrackPanRequest, settrackpan)                                               \
  X(SetColumnTrackRequest, setcolumntrack)                                         \
  X(DragColumnRequest, dragcolumn)                                                 \
  X(SetTrackNameRequest, settrackname)                                             \
  X(SetTrackInputRequest, settrackinput)                                           \
  X(SetTrackInputMonitoringRequest, settrackinputmonitoring)                       \
  X(TriggerRowRequest, triggerrow)                                                 \
  X(SetRowDataRequest, setrowdata)                                                 \
  X(DragRowRequest, dragrow)                                                       \
  X(TriggerSlotRequest, triggerslot)                                               \
  X(DragSlotRequest, dragslot)                                                     \
  X(TriggerClipRequest, triggerclip)                                               \
  X(SetClipNameRequest, setclipname)                                               \
  X(SetClipDataRequest, setclipdata)                                               \
  X(GetOccasionalMatrixUpdatesRequest, getoccasionalmatrixupdates)                 \
  X(GetOccasionalTrackUpdatesRequest, getoccasionaltrackupdates)                   \
  X(GetOccasionalSlotUpdatesRequest, getoccasionalslotupdates)                     \
  X(TriggerTrackRequest, triggertrack)                                             \
  X(SetMatrixTimeSignatureRequest, setmatrixtimesignature)                         \
  X(SetTrackColorRequest, settrackcolor)                                           \
  X(DragClipRequest, dragclip)                                                     \
  X(ImportFilesRequest, importfiles)                                               \
  X(GetOccasionalClipUpdatesRequest, getoccasionalclipupdates)                     \
  X(TriggerSequenceRequest, triggersequence)                                       \
  X(SetSequenceInfoRequest, setsequenceinfo)                                       \
  X(GetOccasionalGlobalUpdatesRequest, getoccasionalglobalupdates)                 \
  X(SaveControllerRequest, savecontroller)                                         \
  X(DeleteControllerRequest, deletecontroller)                                     \
  X(GetOccasionalInstanceUpdatesRequest, getoccasionalinstanceupdates)             \
  X(SetInstanceSettingsRequest, setinstancesettings)                               \
  X(SetAppSettingsRequest, setappsettings)                                         \
  X(SaveCustomCompartmentDataRequest, savecustomcompartmentdata)                   \
  X(GetOccasionalUnitUpdatesRequest, getoccasionalunitupdates)                     \
  X(TriggerGlobalRequest, triggerglobal)                                           \
  X(InsertColumnsRequest, insertcolumns)                                           \
  X(TriggerInstanceRequest, triggerinstance)                                       \
  X(SetRondelayEngineSettingsRequest, setrondelayenginesettings)                   \
  X(OpenTrackFxRequest, opentrackfx)                                               \
  X(SetCustomInstanceDataRequest, setcustominstancedata)                           \
  X(SetMatrixPlayRateRequest, setmatrixplayrate)                                   \
  X(GetOccasionalRondelayEngineUpdatesRequest, getoccasionalrondelayengineupdates) \
  X(SetAppIsInTextEntryModeRequest, setappisintextentrymode)

// Every member of Query, likewise.
#define VORNAKIT_QUERY_MEMBERS(X)                  \
  X(ProveAuthenticityRequest, proveauthenticity)   \
  X(GetClipDetailRequest, getclipdetail)           \
  X(GetProjectDirRequest, getprojectdir)           \
  X(GetHostInfoRequest, gethostinfo)               \
  X(GetArrangementInfoRequest, getarrangementinfo) \
  X(GetAppSettingsRequest, getappsettings)         \
  X(GetCompartmentDataRequest, getcompartmentdata) \
  X(GetCustomInstanceDataRequest, getcustominstancedata)

// The CommandRequest that carries exactly this command.
#define VORNAKIT_DECLARE_WRAP(Type, member) generated::CommandRequest commandRequest(generated::Type request);
// Each entry becomes one overload, so X(DragRowRequest, dragrow) declares
// commandRequest(generated::DragRowRequest). The argument's type alone selects the overload, which
// is why a message type belongs in the list once. The accessor name goes unused in this expansion;
// it is there for expansions that have to reach the member itself.
VORNAKIT_COMMAND_MEMBERS(VORNAKIT_DECLARE_WRAP)
#undef VORNAKIT_DECLARE_WRAP

// The Query that carries exactly this query.
#define VORNAKIT_DECLARE_WRAP(Type, member) generated::Query query(generated::Type request);
VORNAKIT_QUERY_MEMBERS(VORNAKIT_DECLARE_WRAP)
#undef VORNAKIT_DECLARE_WRAP

// Envelopes. A command or query goes to one instance; the announcement carries no instance id.
generated::Request request(WireIndex instanceId, generated::CommandRequest command);
// Takes a QueryRequest rather than a bare Query, so a query has to pass through queryRequest
// first. The overload is chosen by the second argument's type, and both kinds of payload end up in
// the same Request envelope.
generated::Request request(WireIndex instanceId, generated::QueryRequest query);
// The id belongs to this one query and is separate from the instance id that request adds
// afterwards. Commands have no matching step: commandRequest takes no id.
generated::QueryRequest queryRequest(WireIndex id, generated::Query query);
// Returns a finished Request, so the result must not go through request again. It takes the same
// two values as notifyAppIsReadyRequest, whose result is a bare command that still needs both
// wrapping steps.
generated::Request announcementRequest(WireIndex matrixId, std::uint64_t appCallbackAddress);

// Triggers.
generated::TriggerGlobalRequest triggerGlobalRequest(generated::TriggerGlobalAction action);
// The instance id here is a field of the command itself. The envelope built by request takes its
// own instance id, so a caller supplies one at each of the two stages.
generated::TriggerInstanceRequest triggerInstanceRequest(WireIndex instanceId,
                                                         generated::TriggerInstanceAction action);
// A matrix is named by its id alone, while the triggers for tracks, columns, rows, slots, clips
// and sequences below take a ready-made Full address or id message.
generated::TriggerMatrixRequest triggerMatrixRequest(WireIndex matrixId,
                                                     generated::TriggerMatrixAction action);
// The action enum is specific to the target: a TriggerColumnAction does not compile here. That
// keeps a track address from being paired with an action meant for another kind of object.
generated::TriggerTrackRequest triggerTrackRequest(generated::FullTrackAddress trackAddress,
                                                   generated::TriggerTrackAction action);
generated::TriggerColumnRequest triggerColumnRequest(generated::FullColumnAddress columnAddress,
                                                     generated::TriggerColumnAction action);
generated::TriggerRowRequest triggerRowRequest(generated::FullRowAddress rowAddress,
                                               generated::TriggerRowAction action);
// Addresses a slot as a whole. To act on a single clip inside it, use triggerClipRequest, whose
// address also says which clip of the slot is meant.
generated::TriggerSlotRequest triggerSlotRequest(generated::FullSlotAddress slotAddress,
                                                 generated::TriggerSlotAction action);
generated::TriggerClipRequest triggerClipRequest(generated::FullClipAddress clipAddress,
                                                 generated::TriggerClipAction action);
// A sequence is named by id, not by position as the column, row, slot and clip triggers are.
generated::TriggerSequenceRequest triggerSequenceRequest(generated::FullSequenceId sequenceId,
                                                         generated::TriggerSequenceAction action);

// Matrix values. Documents travel as their JSON text.
generated::SetMatrixSettingsRequest setMatrixSettingsRequest(WireIndex matrixId, std::string settingsJson);
// The tempo is in beats per minute and is a double, so a fractional tempo such as 120.5 can be
// passed as it is.
generated::SetMatrixTempoRequest setMatrixTempoRequest(WireIndex matrixId, double bpm);
generated::SetMatrixPlayRateRequest setMatrixPlayRateRequest(WireIndex matrixId, double playRate);
// Both halves of the signature are WireIndex values and so fall under the number check described
// at the top. They share one type, so the compiler will not notice a swap: 3/4 is passed as 3,
// then 4.
generated::SetMatrixTimeSignatureRequest setMatrixTimeSignatureRequest(WireIndex matrixId,
                                                                       WireIndex numerator,
                                                                       WireIndex denominator);
// The kind picks which of the matrix's volumes is set, so the same db value can mean different
// changes. Pan has no such choice.
generated::SetMatrixVolumeRequest setMatrixVolumeRequest(WireIndex matrixId, generated::MatrixVolumeKind kind,
                                                         double db);
// Pan and volume are both plain doubles, yet volume is given in decibels and pan is not, so the
// two values are not interchangeable.
generated::SetMatrixPanRequest setMatrixPanRequest(WireIndex matrixId, double pan);

// Track values.
generated::SetTrackVolumeRequest setTrackVolumeRequest(generated::FullTrackAddress trackAddress, double db);
generated::SetTrackPanRequest setTrackPanRequest(generated::FullTrackAddress trackAddress, double pan);
generated::SetTrackNameRequest setTrackNameRequest(generated::FullTrackAddress trackAddress,
                                                   std::string name);
// `rgb` is 0xRRGGBB; bits above the 24 colour bits (an alpha byte) are dropped.
generated::RgbColor rgbColor(std::uint32_t rgb);
// Takes the packed integer that rgbColor takes, not an RgbColor message. For example, 0x336699
// stands for red 0x33, green 0x66 and blue 0x99, and 0xFF336699 gives the same colour because the
// top byte is dropped.
generated::SetTrackColorRequest setTrackColorRequest(generated::FullTrackAddress trackAddress,
                                                     std::uint32_t rgb);
// The input comes from one of the TrackInput builders below. Clearing a track's input is also done
// through this request, with noTrackInput() as the value.
generated::SetTrackInputRequest setTrackInputRequest(generated::FullTrackAddress trackAddress,
                                                     generated::TrackInput input);
// Monitoring is a command of its own, so changing a track's input with setTrackInputRequest does
// not carry a monitoring mode along.
generated::SetTrackInputMonitoringRequest setTrackInputMonitoringRequest(
    generated::FullTrackAddress trackAddress, generated::TrackInputMonitoring inputMonitoring);
// The effect is picked by its index in the track's chain, so an index remembered from before the
// chain changed may point at a different effect.
generated::OpenTrackFxRequest openTrackFxRequest(generated::FullTrackAddress trackAddress, WireIndex fxIndex);

// Record inputs of a track. An absent MIDI field means all devices, all channels, or the event's own channel.
generated::TrackInput noTrackInput();
// Takes a channel index, not a device. The loopback variants below have the same parameter but
// build a different kind of input, so the choice of function is what separates the two.
generated::TrackInput monoTrackInput(WireIndex channelIndex);
// Just the first channel of the pair is passed. There is no parameter for the second, so two
// freely chosen channels cannot be combined into one stereo input.
generated::TrackInput stereoTrackInput(WireIndex firstChannelIndex);
generated::TrackInput loopbackMonoTrackInput(WireIndex channelIndex);
generated::TrackInput loopbackStereoTrackInput(WireIndex firstChannelIndex);
// Absent and zero are different: midiTrackInput(std::nullopt, 0, std::nullopt) listens to all
// devices on the channel with index 0 and lets events keep their channel. All three parameters
// share a type, so their order has to be watched.
generated::TrackInput midiTrackInput(std::optional<WireIndex> device, std::optional<WireIndex> channel,
                                     std::optional<WireIndex> destinationChannel);

// Columns, rows, clips, sequences.
generated::SetColumnTrackRequest setColumnTrackRequest(generated::FullColumnAddress columnAddress,
                                                       std::string trackId);
// The settings are one JSON document, so this is not a way to send a single changed field by
// itself. Column settings reported by the host arrive as JSON too and are read into
// model::ColumnSettings.
generated::SetColumnSettingsRequest setColumnSettingsRequest(generated::FullColumnAddress columnAddress,
                                                             std::string settingsJson);
// The count is a WireIndex and so is checked like an index, and one kind applies to the whole
// batch. Inserting columns of two kinds takes two requests.
generated::InsertColumnsRequest insertColumnsRequest(generated::FullColumnAddress columnAddress,
                                                     WireIndex count, generated::ColumnKind kind);
generated::SetRowDataRequest setRowDataRequest(generated::FullRowAddress rowAddress, std::string rowJson);
// The name is plain text, unlike the JSON arguments of its neighbours, and must not be quoted or
// escaped as JSON by the caller.
generated::SetClipNameRequest setClipNameRequest(generated::FullClipAddress clipAddress, std::string name);
// Carries the clip as a whole document. For a mere rename, setClipNameRequest avoids sending the
// rest of the clip with possibly outdated values.
generated::SetClipDataRequest setClipDataRequest(generated::FullClipAddress clipAddress,
                                                 std::string clipJson);
generated::SetSequenceInfoRequest setSequenceInfoRequest(generated::FullSequenceId sequenceId,
                                                         std::string sequenceInfoJson);
// The files in the caller's order.
generated::ImportFilesRequest importFilesRequest(generated::FullSlotAddress slotAddress,
                                                 std::vector<std::string> files);

// Drag and drop within one matrix.
generated::DragColumnRequest dragColumnRequest(WireIndex matrixId, WireIndex sourceColumnIndex,
                                               WireIndex destinationColumnIndex,
                                               generated::DragColumnAction action);
// Source comes before destination, and both have the same type: moving row 3 to row 0 is
// dragRowRequest(matrixId, 3, 0, action).
generated::DragRowRequest dragRowRequest(WireIndex matrixId, WireIndex sourceRowIndex,
                                         WireIndex destinationRowIndex, generated::DragRowAction action);
// Both ends are plain SlotAddress values without a matrix id of their own. The one matrixId covers
// both, so a drag from one matrix to another cannot be expressed.
generated::DragSlotRequest dragSlotRequest(WireIndex matrixId, generated::SlotAddress sourceSlotAddress,
                                           generated::SlotAddress destinationSlotAddress,
                                           generated::DragSlotAction action);
// The source names a clip but the destination names a slot, so the request cannot ask for a
// particular position among the clips already there.
generated::DragClipRequest dragClipRequest(WireIndex matrixId, generated::ClipAddress sourceClipAddress,
                                           generated::SlotAddress destinationSlotAddress,
                                           generated::DragClipAction action);

// Instance, app and controller commands.
generated::NotifyAppIsReadyRequest notifyAppIsReadyRequest(WireIndex matrixId,
                                                           std::uint64_t appCallbackAddress);
generated::SetAppIsInTextEntryModeRequest setAppIsInTextEntryModeRequest(WireIndex matrixId,
                                                                         bool isInTextEntryMode);
generated::SetInstanceSettingsRequest setInstanceSettingsRequest(WireIndex instanceId,
                                                                 std::string settingsJson);
// The data is filed under customKey within one instance. getCustomInstanceDataRequest takes the
// same instance id and key, so both must match to read the data back.
generated::SetCustomInstanceDataRequest setCustomInstanceDataRequest(WireIndex instanceId,
                                                                     std::string customKey,
                                                                     std::string customData);
generated::SaveCustomCompartmentDataRequest saveCustomCompartmentDataRequest(
    generated::FullCompartmentId compartmentId, std::string customKey, std::string customData);
// Takes no matrix or instance id, since the settings are not those of a single instance. The
// envelope still requires an instance id when the command is sent.
generated::SetAppSettingsRequest setAppSettingsRequest(std::string appSettingsJson);
generated::SetRondelayEngineSettingsRequest setRondelayEngineSettingsRequest(std::string settingsJson);
generated::SaveControllerRequest saveControllerRequest(std::string controllerJson);
// Needs just the controller's id, whereas saving sends the full controller as JSON.
generated::DeleteControllerRequest deleteControllerRequest(std::string controllerId);

// Queries with fields of their own (the others are sent empty).
generated::ProveAuthenticityRequest proveAuthenticityRequest(std::string challenge);
// Names the clip by id rather than by FullClipAddress, which the clip commands use, so a caller
// holding just a position must first find the clip's id.
generated::GetClipDetailRequest getClipDetailRequest(generated::FullClipId clipId);
generated::GetProjectDirRequest getProjectDirRequest(WireIndex matrixId);
generated::GetArrangementInfoRequest getArrangementInfoRequest(WireIndex matrixId);
// The key is part of the query, so each request fetches the data of one key.
generated::GetCustomInstanceDataRequest getCustomInstanceDataRequest(WireIndex instanceId,
                                                                     std::string customKey);

}  // namespace vornakit::host_api
