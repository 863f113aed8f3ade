/*
 * Turns track panel actions into host requests. Each command combines the context's matrix id with
 * the track id into a full address, builds one request and passes it to the context's send.
 * Requests are complete before sending, so an exception while building one means that nothing goes
 * out. Optional values that are absent are sent as unset fields.
 */
#include "host_api/track_commands.h"

#include <algorithm>
#include <cmath>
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

// `pan` goes to the request builder as given; no range is checked here.
void setTrackPan(const HostCommandContext& context, const std::string& trackId, double pan) {
  context.send(setTrackPanRequest(fullTrackAddress(context.matrixId, trackId), pan));
}

void setTrackVolume(const HostCommandContext& context, const std::string& trackId, double db) {
  context.send(setTrackVolumeRequest(fullTrackAddress(context.matrixId, trackId), db));
}

void setTrackInput(const HostCommandContext& context, const std::string& trackId,
                   const std::optional<generated::TrackInput>& input) {
  if (input) return context.send(setTrackInputRequest(fullTrackAddress(context.matrixId, trackId), *input));
  // The request builder takes an actual input, so the request without one is filled by hand with
  // the address alone.
  generated::SetTrackInputRequest request;
  *request.mutable_trackaddress() = fullTrackAddress(context.matrixId, trackId);
  context.send(request);
}

void setTrackInputMonitoring(const HostCommandContext& context, const std::string& trackId,
                             generated::TrackInputMonitoring inputMonitoring) {
  // The check comes before the request is built, so a refused value leaves nothing half done.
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

void setTrackColor(const HostCommandContext& context, const std::string& trackId,
                   std::optional<std::uint32_t> rgb) {
  if (rgb) return context.send(setTrackColorRequest(fullTrackAddress(context.matrixId, trackId), *rgb));
  // Leaving the field unset keeps "no colour" distinct from black, which is the value 0.
  generated::SetTrackColorRequest request;
  *request.mutable_trackaddress() = fullTrackAddress(context.matrixId, trackId);
  context.send(request);
}

// For example (1.0, 0.5, 0.0) gives 255, 128 and 0, packed as 0xFF8000.
std::uint32_t rgbPacked(double red, double green, double blue) {
  auto channel = [](double value) {
    // clamp would let NaN through, and converting NaN to an integer is undefined, so it counts as
    // 0.
    if (std::isnan(value)) return 0u;
    return static_cast<std::uint32_t>(std::round(std::clamp(value, 0.0, 1.0) * 255.0));
  };
  return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace vornakit::host_api
