#pragma once
// The details of a clip (the peak file of its source), for the waveform panel and whoever else shows
// them: asked of the host, or in the app's demo mode read from the demo asset without asking.
//
//   const auto& detail = container.read(clipDetailProvider(clipId));  // AsyncValue<ClipDetail>
//   if (const auto* d = detail.valueOrNull(); d && d->reply) draw(d->reply->reapeaks());
#include <memory>
#include <string>

#include "platform/future.h"
#include "platform/providers.h"

namespace generated {
class GetClipDetailReply;
}

namespace vornakit::host_api {

struct ClipDetail {
  std::shared_ptr<const generated::GetClipDetailReply> reply;  // null: the host answered nothing
  friend bool operator==(const ClipDetail&, const ClipDetail&) = default;
};

// The app's demo mode: views show made-up content, and clip details come from the demo asset.
extern const platform::StateProvider<bool> demoModeProvider;

// Where the demo clip's peak file lies among the app's resources.
inline constexpr const char* kDemoPeakAsset = ":/vornakit/assets/demo/Chill Loop Guitar.caf.reapeaks";

// The details of one clip of the current instance's matrix (in demo mode those of the demo asset),
// asked once per build: a failed query keeps its error, and nothing asks again until the provider is
// built anew (watched again after nothing watched it, another instance). A reply that arrives after
// the last watcher left is dropped. One provider per clip id, made in the source file so that the
// family's templates are built there only.
const platform::ProviderOf<platform::AsyncValue<ClipDetail>>& clipDetailProvider(const std::string& clipId);

}  // namespace vornakit::host_api
