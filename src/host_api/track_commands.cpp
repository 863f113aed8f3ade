#include "host_api/track_commands.h"

#include <stdexcept>

#include "generated/commands.pb.h"
#include "host_api/addresses.h"
#include "host_api/requests.h"

namespace vornakit::host_api {

void triggerTrack(const HostCommandContext& context, const std::string& trackId,
                  generated::TriggerTrackAction action) {
  context.send(triggerTrackRequest(fullTrackAddress(context.matrixId, trackId), action));
}

void openTrackFx(const HostCommandContext& context, const std::string& trackId, std::int64_t fxIndex) {
  context.send(openTrackFxRequest(fullTrackAddress(context.matrixId, trackId), fxIndex));
}

void setTrackPan(const HostCommandContext& context, const std::string& trackId, double pan) {
  context.send(setTrackPanRequest(fullTrackAddress(context.matrixId, trackId), pan));
}

void setTrackVolume(const HostCommandContext& context, const std::string& trackId, double db) {
  context.send(setTrackVolumeRequest(fullTrackAddress(context.matrixId, trackId), db));
}

void setTrackInput(const HostCommandContext& context, const std::string& trackId,
                   const std::optional<generated::TrackInput>& input) {
  if (input) return context.send(setTrackInputRequest(fullTrackAddress(context.matrixId, trackId), *input));
  generated::SetTrackInputRequest request;
  *request.mutable_trackaddress() = fullTrackAddress(context.matrixId, trackId);
  context.send(request);
}

void setTrackInputMonitoring(const HostCommandContext& context, const std::string& trackId,
                             generated::TrackInputMonitoring inputMonitoring) {
  switch (inputMonitoring) {
    case generated::TRACK_INPUT_MONITORING_OFF:
    case generated::TRACK_INPUT_MONITORING_ON:
    case generated::TRACK_INPUT_MONITORING_AUTO:
      break;
    default:
      // Unknown is what the host reports when it cannot tell: no setting to ask for.
      throw std::invalid_argument("input monitoring must be off, on or auto");
  }
  context.send(setTrackInputMonitoringRequest(fullTrackAddress(context.matrixId, trackId), inputMonitoring));
}

}  // namespace vornakit::host_api
