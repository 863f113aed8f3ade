#pragma once
// The commands that the track panel sends for the playback track of a column. Each builds its request
// with the full address of the track in the context's matrix and sends it without waiting.
//
//   setTrackVolume(matrixCommandContext(container), track.id, -6.0);
#include <cstdint>
#include <optional>
#include <string>

#include "host_api/command_context.h"

namespace generated {
enum TriggerTrackAction : int;
enum TrackInputMonitoring : int;
class TrackInput;
}  // namespace generated

namespace vornakit::host_api {

void triggerTrack(const HostCommandContext& context, const std::string& trackId,
                  generated::TriggerTrackAction action);
// Shows the FX at `fxIndex` (0-based) of the track's FX chain; an index past the wire's range throws
// Uint32RangeError and nothing is sent.
void openTrackFx(const HostCommandContext& context, const std::string& trackId, std::int64_t fxIndex);
void setTrackPan(const HostCommandContext& context, const std::string& trackId, double pan);
void setTrackVolume(const HostCommandContext& context, const std::string& trackId, double db);
// No input leaves the request's input unset.
void setTrackInput(const HostCommandContext& context, const std::string& trackId,
                   const std::optional<generated::TrackInput>& input);
// Off, on or auto; anything else (the unknown value) throws std::invalid_argument and nothing is sent.
void setTrackInputMonitoring(const HostCommandContext& context, const std::string& trackId,
                             generated::TrackInputMonitoring inputMonitoring);
// `rgb` is 0xRRGGBB (see rgbPacked); no colour leaves the request's colour unset.
void setTrackColor(const HostCommandContext& context, const std::string& trackId,
                   std::optional<std::uint32_t> rgb);

// A display colour's channels (0.0 to 1.0) as 0xRRGGBB: each times 255, rounded half away from zero,
// straight from the double (so 0.5 gives 128, which an 8-bit copy of the colour could not). Channels
// outside the range are held at its ends so they cannot spill into their neighbours.
std::uint32_t rgbPacked(double red, double green, double blue);

}  // namespace vornakit::host_api
