#pragma once
// Parsing a streamed reply on an arena: a continuous slot reply of 128 playing slots holds over 500
// small messages, which the heap would allocate and free one by one, dozens of times a second.
#include <google/protobuf/arena.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace vornakit::host_api {

// Calls `use` with the reply that `bytes` hold and returns true; returns false, without calling
// it, when they do not parse. The reply lives until `use` returns.
template <class Reply, class Use>
bool useParsedReply(const std::string& bytes, Use&& use) {
  constexpr std::size_t kMaxBlock = 64 * 1024;
  google::protobuf::ArenaOptions options;
  // In memory a reply takes a few times its size on the wire: most fit the first block.
  options.start_block_size = std::clamp<std::size_t>(bytes.size() * 4, 256, kMaxBlock);
  options.max_block_size = kMaxBlock;
  google::protobuf::Arena arena(options);
  auto* reply = google::protobuf::Arena::CreateMessage<Reply>(&arena);
  if (!reply->ParseFromString(bytes)) return false;
  use(static_cast<const Reply&>(*reply));
  return true;
}

}  // namespace vornakit::host_api
