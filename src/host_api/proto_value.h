#pragma once
// A protobuf message as a state value: generated classes have no operator==, which observable
// values and state holders need to tell a change from a repeat.
#include <google/protobuf/util/message_differencer.h>

#include <utility>

namespace vornakit::host_api {

template <class Message>
struct ProtoValue {
  Message message;

  ProtoValue() = default;
  explicit ProtoValue(Message m) : message(std::move(m)) {}

  friend bool operator==(const ProtoValue& a, const ProtoValue& b) {
    return google::protobuf::util::MessageDifferencer::Equals(a.message, b.message);
  }
};

}  // namespace vornakit::host_api

#include <vector>

namespace vornakit::host_api {

// A list of messages as a state value, compared element by element.
template <class Message>
struct ProtoList {
  std::vector<Message> items;

  ProtoList() = default;
  template <class Repeated>
  static ProtoList of(const Repeated& repeated) {
    ProtoList list;
    list.items.assign(repeated.begin(), repeated.end());
    return list;
  }

  friend bool operator==(const ProtoList& a, const ProtoList& b) {
    if (a.items.size() != b.items.size()) return false;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
      if (!google::protobuf::util::MessageDifferencer::Equals(a.items[i], b.items[i])) return false;
    }
    return true;
  }
};

}  // namespace vornakit::host_api
