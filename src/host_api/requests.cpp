/*
 * Builds the protobuf messages that the app sends, in layers. A builder fills one typed request;
 * commandRequest() or query() puts it into the matching member of the general message;
 * queryRequest() adds an id to a query; and request() adds the instance id to form the envelope.
 * The functions keep no state, and they take messages and strings by value so that callers can
 * move them in. Ids, indexes and counts pass through checkedUint32() together with a field name
 * before they enter an unsigned field, while JSON texts are put in as given.
 */
#include "host_api/requests.h"

#include <utility>

namespace vornakit::host_api {

namespace {

// A trigger aimed at one address: the address in field 1, the action in field 2.
template <typename Request, typename Address, typename Action>
Request addressedAction(Address* (Request::*mutableAddress)(), Address address, Action action) {
  // The generated accessor comes in as a member pointer because the address field has a different
  // name in each request type. Calling it creates the nested message, which then takes over the
  // address. Address is deduced from both the accessor and the argument, so a clip address handed
  // to a slot trigger does not compile.
  Request request;
  *(request.*mutableAddress)() = std::move(address);
  request.set_action(action);
  return request;
}

// A query whose only field is the matrix id.
template <typename Request>
Request matrixQuery(WireIndex matrixId) {
  // Request appears only in the return type, so callers have to name it:
  // matrixQuery<generated::GetProjectDirRequest>(id).
  Request request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  return request;
}

}  // namespace

// Defines one overload of commandRequest() for a command type. The argument's type alone picks the
// member to fill, so a caller cannot put a request into the wrong one.
#define VORNAKIT_DEFINE_WRAP(Type, member)                            \
  generated::CommandRequest commandRequest(generated::Type request) { \
    generated::CommandRequest command;                                \
    *command.mutable_##member() = std::move(request);                 \
    return command;                                                   \
  }
// The list supplies the pairs of type and member name. A new command gets its overload by being
// added there; a type listed twice would define the same function twice and fail to compile. The
// macro is undefined afterwards because the queries reuse its name with another body.
VORNAKIT_COMMAND_MEMBERS(VORNAKIT_DEFINE_WRAP)
#undef VORNAKIT_DEFINE_WRAP

#define VORNAKIT_DEFINE_WRAP(Type, member)          \
  generated::Query query(generated::Type request) { \
    generated::Query query;                         \
    *query.mutable_##member() = std::move(request); \
    return query;                                   \
  }
VORNAKIT_QUERY_MEMBERS(VORNAKIT_DEFINE_WRAP)
#undef VORNAKIT_DEFINE_WRAP

generated::Request request(WireIndex instanceId, generated::CommandRequest command) {
  // The command variant of the envelope; the overload below does the same for queries. The
  // instance id is set here, apart from any matrix or instance id that the command itself carries.
  generated::Request envelope;
  envelope.set_instanceid(checkedUint32(instanceId, "instanceId"));
  *envelope.mutable_commandrequest() = std::move(command);
  return envelope;
}

// A query needs one more layer than a command. In request(3, queryRequest(7,
// query(getProjectDirRequest(3)))) the envelope gets instance id 3, the query request id 7 and the
// innermost message matrix id 3.
generated::Request request(WireIndex instanceId, generated::QueryRequest query) {
  generated::Request envelope;
  envelope.set_instanceid(checkedUint32(instanceId, "instanceId"));
  *envelope.mutable_queryrequest() = std::move(query);
  return envelope;
}

// This id belongs to the single query, not to the instance or the matrix.
generated::QueryRequest queryRequest(WireIndex id, generated::Query query) {
  generated::QueryRequest request;
  request.set_id(checkedUint32(id, "id"));
  *request.mutable_query() = std::move(query);
  return request;
}

generated::Request announcementRequest(WireIndex matrixId, std::uint64_t appCallbackAddress) {
  // Built without request(), so the envelope carries no instance id; the matrix id travels only
  // inside the command.
  generated::Request envelope;
  *envelope.mutable_commandrequest() = commandRequest(notifyAppIsReadyRequest(matrixId, appCallbackAddress));
  return envelope;
}

// Triggers.

generated::TriggerGlobalRequest triggerGlobalRequest(generated::TriggerGlobalAction action) {
  // Needs no id or address, since the action is the whole content.
  generated::TriggerGlobalRequest request;
  request.set_action(action);
  return request;
}

generated::TriggerInstanceRequest triggerInstanceRequest(WireIndex instanceId,
                                                         generated::TriggerInstanceAction action) {
  // The id is part of the command here. request() still sets its own instance id on the envelope,
  // so a caller supplies both.
  generated::TriggerInstanceRequest request;
  request.set_instanceid(checkedUint32(instanceId, "instanceId"));
  request.set_action(action);
  return request;
}

generated::TriggerMatrixRequest triggerMatrixRequest(WireIndex matrixId,
                                                     generated::TriggerMatrixAction action) {
  // A matrix is named by a bare id, which is why this trigger does not go through
  // addressedAction() as those for tracks, columns, rows, slots, clips and sequences do.
  generated::TriggerMatrixRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_action(action);
  return request;
}

generated::TriggerTrackRequest triggerTrackRequest(generated::FullTrackAddress trackAddress,
                                                   generated::TriggerTrackAction action) {
  // The accessor fixes the request type, so no template argument is needed here or in the triggers
  // below.
  return addressedAction(&generated::TriggerTrackRequest::mutable_trackaddress, std::move(trackAddress),
                         action);
}

generated::TriggerColumnRequest triggerColumnRequest(generated::FullColumnAddress columnAddress,
                                                     generated::TriggerColumnAction action) {
  return addressedAction(&generated::TriggerColumnRequest::mutable_columnaddress, std::move(columnAddress),
                         action);
}

generated::TriggerRowRequest triggerRowRequest(generated::FullRowAddress rowAddress,
                                               generated::TriggerRowAction action) {
  return addressedAction(&generated::TriggerRowRequest::mutable_rowaddress, std::move(rowAddress), action);
}

generated::TriggerSlotRequest triggerSlotRequest(generated::FullSlotAddress slotAddress,
                                                 generated::TriggerSlotAction action) {
  return addressedAction(&generated::TriggerSlotRequest::mutable_slotaddress, std::move(slotAddress), action);
}

generated::TriggerClipRequest triggerClipRequest(generated::FullClipAddress clipAddress,
                                                 generated::TriggerClipAction action) {
  return addressedAction(&generated::TriggerClipRequest::mutable_clipaddress, std::move(clipAddress), action);
}

generated::TriggerSequenceRequest triggerSequenceRequest(generated::FullSequenceId sequenceId,
                                                         generated::TriggerSequenceAction action) {
  // A sequence has a full id instead of an address. The helper fits all the same, as it asks only
  // for an accessor and a value of the matching type.
  return addressedAction(&generated::TriggerSequenceRequest::mutable_sequenceid, std::move(sequenceId),
                         action);
}

// Matrix values.

generated::SetMatrixSettingsRequest setMatrixSettingsRequest(WireIndex matrixId, std::string settingsJson) {
  // The text is not parsed here. In the other direction applyOccasionalMatrixUpdate() reads matrix
  // settings from JSON as model::MatrixSettings, so the caller is expected to pass that form.
  generated::SetMatrixSettingsRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_settings(std::move(settingsJson));
  return request;
}

generated::SetMatrixTempoRequest setMatrixTempoRequest(WireIndex matrixId, double bpm) {
  generated::SetMatrixTempoRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  // Sent as given: keeping the tempo in range is up to the caller.
  request.set_bpm(bpm);
  return request;
}

generated::SetMatrixPlayRateRequest setMatrixPlayRateRequest(WireIndex matrixId, double playRate) {
  generated::SetMatrixPlayRateRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_playrate(playRate);
  return request;
}

generated::SetMatrixTimeSignatureRequest setMatrixTimeSignatureRequest(WireIndex matrixId,
                                                                       WireIndex numerator,
                                                                       WireIndex denominator) {
  generated::SetMatrixTimeSignatureRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  // The first mutable_timesignature() call creates the nested message and the second returns the
  // same one, so both numbers end up together. For 6/8 it holds numerator 6 and denominator 8.
  request.mutable_timesignature()->set_numerator(checkedUint32(numerator, "numerator"));
  request.mutable_timesignature()->set_denominator(checkedUint32(denominator, "denominator"));
  return request;
}

generated::SetMatrixVolumeRequest setMatrixVolumeRequest(WireIndex matrixId, generated::MatrixVolumeKind kind,
                                                         double db) {
  // One request type serves several volumes: kind says which one is meant, and db is the new value
  // in decibels.
  generated::SetMatrixVolumeRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_kind(kind);
  request.set_db(db);
  return request;
}

generated::SetMatrixPanRequest setMatrixPanRequest(WireIndex matrixId, double pan) {
  generated::SetMatrixPanRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_pan(pan);
  return request;
}

// Track values.

generated::SetTrackVolumeRequest setTrackVolumeRequest(generated::FullTrackAddress trackAddress, double db) {
  // The track setters share this shape: the full address is moved into the nested message, then
  // the one changed value is set. Nothing else about the track is sent.
  generated::SetTrackVolumeRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  request.set_db(db);
  return request;
}

generated::SetTrackPanRequest setTrackPanRequest(generated::FullTrackAddress trackAddress, double pan) {
  generated::SetTrackPanRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  request.set_pan(pan);
  return request;
}

generated::SetTrackNameRequest setTrackNameRequest(generated::FullTrackAddress trackAddress,
                                                   std::string name) {
  generated::SetTrackNameRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  request.set_name(std::move(name));
  return request;
}

generated::RgbColor rgbColor(std::uint32_t rgb) {
  generated::RgbColor color;
  // The mask drops the top byte, so a colour with alpha is accepted: 0xFF336699 is sent as
  // 0x336699. It also keeps the value at or below 16,777,215, so the cast to the signed field
  // never gives a negative number.
  color.set_color(static_cast<std::int32_t>(rgb & 0xFFFFFFu));
  return color;
}

generated::SetTrackColorRequest setTrackColorRequest(generated::FullTrackAddress trackAddress,
                                                     std::uint32_t rgb) {
  // The colour goes through rgbColor(), so an alpha byte in rgb is ignored here too.
  generated::SetTrackColorRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  *request.mutable_color() = rgbColor(rgb);
  return request;
}

generated::SetTrackInputRequest setTrackInputRequest(generated::FullTrackAddress trackAddress,
                                                     generated::TrackInput input) {
  // Takes a finished input from one of the builders below, from noTrackInput() to
  // midiTrackInput(), and replaces the whole nested message with it.
  generated::SetTrackInputRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  *request.mutable_input() = std::move(input);
  return request;
}

generated::SetTrackInputMonitoringRequest setTrackInputMonitoringRequest(
    generated::FullTrackAddress trackAddress, generated::TrackInputMonitoring inputMonitoring) {
  generated::SetTrackInputMonitoringRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  request.set_inputmonitoring(inputMonitoring);
  return request;
}

generated::OpenTrackFxRequest openTrackFxRequest(generated::FullTrackAddress trackAddress,
                                                 WireIndex fxIndex) {
  generated::OpenTrackFxRequest request;
  *request.mutable_trackaddress() = std::move(trackAddress);
  // Counted within the addressed track, whose address is already in the request.
  request.set_fxindex(checkedUint32(fxIndex, "fxIndex"));
  return request;
}

generated::TrackInput noTrackInput() {
  // An input with none of its alternatives set. This differs from monoTrackInput(0), which sets
  // the mono field to channel 0.
  return {};
}

generated::TrackInput monoTrackInput(WireIndex channelIndex) {
  generated::TrackInput input;
  // The name given to the check is that of the message field, not of the parameter; the other
  // input builders do the same.
  input.set_mono(checkedUint32(channelIndex, "mono"));
  return input;
}

generated::TrackInput stereoTrackInput(WireIndex firstChannelIndex) {
  generated::TrackInput input;
  // One index describes the pair: the message holds the first channel and not the second.
  input.set_stereo(checkedUint32(firstChannelIndex, "stereo"));
  return input;
}

generated::TrackInput loopbackMonoTrackInput(WireIndex channelIndex) {
  // Loopback inputs have fields of their own, so the same channel number gives a different input
  // than in monoTrackInput().
  generated::TrackInput input;
  input.set_loopbackmono(checkedUint32(channelIndex, "loopbackMono"));
  return input;
}

generated::TrackInput loopbackStereoTrackInput(WireIndex firstChannelIndex) {
  generated::TrackInput input;
  input.set_loopbackstereo(checkedUint32(firstChannelIndex, "loopbackStereo"));
  return input;
}

generated::TrackInput midiTrackInput(std::optional<WireIndex> device, std::optional<WireIndex> channel,
                                     std::optional<WireIndex> destinationChannel) {
  generated::TrackInput input;
  // mutable_midi() marks the input as MIDI even if all three arguments are empty; without this
  // call such an input would equal noTrackInput().
  generated::TrackMidiInput* midi = input.mutable_midi();
  // An empty argument leaves its field unset, which is not the same as 0.
  // midiTrackInput(std::nullopt, 9, std::nullopt) sets channel 9 and leaves the device and the
  // destination channel open.
  if (device) midi->set_device(checkedUint32(*device, "device"));
  if (channel) midi->set_channel(checkedUint32(*channel, "channel"));
  if (destinationChannel)
    midi->set_destinationchannel(checkedUint32(*destinationChannel, "destinationChannel"));
  return input;
}

// Columns, rows, clips, sequences.

generated::SetColumnTrackRequest setColumnTrackRequest(generated::FullColumnAddress columnAddress,
                                                       std::string trackId) {
  // The column is found by its address but the track by its id, so the two arguments are not
  // interchangeable positions.
  generated::SetColumnTrackRequest request;
  *request.mutable_columnaddress() = std::move(columnAddress);
  request.set_trackid(std::move(trackId));
  return request;
}

generated::SetColumnSettingsRequest setColumnSettingsRequest(generated::FullColumnAddress columnAddress,
                                                             std::string settingsJson) {
  // Replaces the settings as one JSON text; there is no way here to send a single changed setting.
  generated::SetColumnSettingsRequest request;
  *request.mutable_columnaddress() = std::move(columnAddress);
  request.set_settings(std::move(settingsJson));
  return request;
}

generated::InsertColumnsRequest insertColumnsRequest(generated::FullColumnAddress columnAddress,
                                                     WireIndex count, generated::ColumnKind kind) {
  generated::InsertColumnsRequest request;
  *request.mutable_columnaddress() = std::move(columnAddress);
  // count is the number of columns of the given kind, and columnAddress says where they belong.
  request.set_count(checkedUint32(count, "count"));
  request.set_kind(kind);
  return request;
}

generated::SetRowDataRequest setRowDataRequest(generated::FullRowAddress rowAddress, std::string rowJson) {
  generated::SetRowDataRequest request;
  *request.mutable_rowaddress() = std::move(rowAddress);
  // The row travels as one JSON text, unparsed, in the general data field.
  request.set_data(std::move(rowJson));
  return request;
}

generated::SetClipNameRequest setClipNameRequest(generated::FullClipAddress clipAddress, std::string name) {
  // Carries the name alone, so a rename does not need the clip's JSON that setClipDataRequest()
  // takes.
  generated::SetClipNameRequest request;
  *request.mutable_clipaddress() = std::move(clipAddress);
  request.set_name(std::move(name));
  return request;
}

generated::SetClipDataRequest setClipDataRequest(generated::FullClipAddress clipAddress,
                                                 std::string clipJson) {
  generated::SetClipDataRequest request;
  *request.mutable_clipaddress() = std::move(clipAddress);
  // The text stands for the clip's data as a whole, so the caller has to serialize the complete
  // clip and not just the part that changed.
  request.set_data(std::move(clipJson));
  return request;
}

generated::SetSequenceInfoRequest setSequenceInfoRequest(generated::FullSequenceId sequenceId,
                                                         std::string sequenceInfoJson) {
  generated::SetSequenceInfoRequest request;
  *request.mutable_sequenceid() = std::move(sequenceId);
  request.set_data(std::move(sequenceInfoJson));
  return request;
}

generated::ImportFilesRequest importFilesRequest(generated::FullSlotAddress slotAddress,
                                                 std::vector<std::string> files) {
  generated::ImportFilesRequest request;
  *request.mutable_slotaddress() = std::move(slotAddress);
  // The strings are moved out of the function's own vector, in order. An empty vector gives a
  // request that has an address and no files.
  for (std::string& file : files) request.add_files(std::move(file));
  return request;
}

// Drag and drop.

generated::DragColumnRequest dragColumnRequest(WireIndex matrixId, WireIndex sourceColumnIndex,
                                               WireIndex destinationColumnIndex,
                                               generated::DragColumnAction action) {
  // There is one matrix id for both ends, so a drag stays within a matrix. Source and destination
  // are checked under separate names, which tells them apart when a check reports one.
  generated::DragColumnRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_sourcecolumnindex(checkedUint32(sourceColumnIndex, "sourceColumnIndex"));
  request.set_destinationcolumnindex(checkedUint32(destinationColumnIndex, "destinationColumnIndex"));
  request.set_action(action);
  return request;
}

generated::DragRowRequest dragRowRequest(WireIndex matrixId, WireIndex sourceRowIndex,
                                         WireIndex destinationRowIndex, generated::DragRowAction action) {
  // Same shape as the column drag, with row indexes; equal source and destination are passed on
  // and not filtered out here.
  generated::DragRowRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  request.set_sourcerowindex(checkedUint32(sourceRowIndex, "sourceRowIndex"));
  request.set_destinationrowindex(checkedUint32(destinationRowIndex, "destinationRowIndex"));
  request.set_action(action);
  return request;
}

generated::DragSlotRequest dragSlotRequest(WireIndex matrixId, generated::SlotAddress sourceSlotAddress,
                                           generated::SlotAddress destinationSlotAddress,
                                           generated::DragSlotAction action) {
  // Both ends are plain slot addresses, not full ones, because the matrix id is already a field of
  // the request.
  generated::DragSlotRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  *request.mutable_sourceslotaddress() = std::move(sourceSlotAddress);
  *request.mutable_destinationslotaddress() = std::move(destinationSlotAddress);
  request.set_action(action);
  return request;
}

generated::DragClipRequest dragClipRequest(WireIndex matrixId, generated::ClipAddress sourceClipAddress,
                                           generated::SlotAddress destinationSlotAddress,
                                           generated::DragClipAction action) {
  // The two ends differ in type: a clip is taken from its clip address and dropped on a slot.
  generated::DragClipRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  *request.mutable_sourceclipaddress() = std::move(sourceClipAddress);
  *request.mutable_destinationslotaddress() = std::move(destinationSlotAddress);
  request.set_action(action);
  return request;
}

// Instance, app and controller commands.

generated::NotifyAppIsReadyRequest notifyAppIsReadyRequest(WireIndex matrixId,
                                                           std::uint64_t appCallbackAddress) {
  generated::NotifyAppIsReadyRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  // Set without checkedUint32(): an address can need all 64 bits, and narrowing it would make it
  // point elsewhere.
  request.set_appcallbackaddress(appCallbackAddress);
  return request;
}

generated::SetAppIsInTextEntryModeRequest setAppIsInTextEntryModeRequest(WireIndex matrixId,
                                                                         bool isInTextEntryMode) {
  generated::SetAppIsInTextEntryModeRequest request;
  request.set_matrixid(checkedUint32(matrixId, "matrixId"));
  // The flag is the new state, not a toggle, so sending the same value twice does no harm to its
  // meaning.
  request.set_isintextentrymode(isInTextEntryMode);
  return request;
}

generated::SetInstanceSettingsRequest setInstanceSettingsRequest(WireIndex instanceId,
                                                                 std::string settingsJson) {
  generated::SetInstanceSettingsRequest request;
  request.set_instanceid(checkedUint32(instanceId, "instanceId"));
  request.set_settings(std::move(settingsJson));
  return request;
}

generated::SetCustomInstanceDataRequest setCustomInstanceDataRequest(WireIndex instanceId,
                                                                     std::string customKey,
                                                                     std::string customData) {
  // Data is filed under the pair of instance id and key. getCustomInstanceDataRequest() has to
  // name the same pair to ask for it.
  generated::SetCustomInstanceDataRequest request;
  request.set_instanceid(checkedUint32(instanceId, "instanceId"));
  request.set_customkey(std::move(customKey));
  request.set_customdata(std::move(customData));
  return request;
}

generated::SaveCustomCompartmentDataRequest saveCustomCompartmentDataRequest(
    generated::FullCompartmentId compartmentId, std::string customKey, std::string customData) {
  // As for instance data, but the owner is a compartment, given as a full id message that is moved
  // in whole.
  generated::SaveCustomCompartmentDataRequest request;
  *request.mutable_compartmentid() = std::move(compartmentId);
  request.set_customkey(std::move(customKey));
  request.set_customdata(std::move(customData));
  return request;
}

generated::SetAppSettingsRequest setAppSettingsRequest(std::string appSettingsJson) {
  // No id is sent, neither here nor in the engine settings below: these settings do not belong to
  // one matrix.
  generated::SetAppSettingsRequest request;
  request.set_appsettings(std::move(appSettingsJson));
  return request;
}

generated::SetRondelayEngineSettingsRequest setRondelayEngineSettingsRequest(std::string settingsJson) {
  generated::SetRondelayEngineSettingsRequest request;
  request.set_settings(std::move(settingsJson));
  return request;
}

generated::SaveControllerRequest saveControllerRequest(std::string controllerJson) {
  // Saving sends the whole controller as JSON and no separate id, whereas deleting sends nothing
  // but the id.
  generated::SaveControllerRequest request;
  request.set_controller(std::move(controllerJson));
  return request;
}

generated::DeleteControllerRequest deleteControllerRequest(std::string controllerId) {
  generated::DeleteControllerRequest request;
  request.set_controllerid(std::move(controllerId));
  return request;
}

// Queries.

generated::ProveAuthenticityRequest proveAuthenticityRequest(std::string challenge) {
  // The challenge is passed on unchanged, so that the answer can be compared with exactly what was
  // sent.
  generated::ProveAuthenticityRequest request;
  request.set_challenge(std::move(challenge));
  return request;
}

generated::GetClipDetailRequest getClipDetailRequest(generated::FullClipId clipId) {
  // Asks by full clip id, unlike the clip commands above, which take a full clip address.
  generated::GetClipDetailRequest request;
  *request.mutable_clipid() = std::move(clipId);
  return request;
}

generated::GetProjectDirRequest getProjectDirRequest(WireIndex matrixId) {
  // The matrix id is the entire query, so the shared helper does the work, as in the arrangement
  // query that follows.
  return matrixQuery<generated::GetProjectDirRequest>(matrixId);
}

generated::GetArrangementInfoRequest getArrangementInfoRequest(WireIndex matrixId) {
  return matrixQuery<generated::GetArrangementInfoRequest>(matrixId);
}

generated::GetCustomInstanceDataRequest getCustomInstanceDataRequest(WireIndex instanceId,
                                                                     std::string customKey) {
  // The read side of setCustomInstanceDataRequest(): the same id and key, without the data.
  generated::GetCustomInstanceDataRequest request;
  request.set_instanceid(checkedUint32(instanceId, "instanceId"));
  request.set_customkey(std::move(customKey));
  return request;
}

}  // namespace vornakit::host_api
