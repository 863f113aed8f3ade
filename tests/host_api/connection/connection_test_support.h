#pragma once
// Shared pieces of the host connection tests: event-loop pumping, log and error capture, sample
// messages filled by reflection, and a container wired to a test host.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/grpc_status_error.h"
#include "host_api/notifications.h"
#include "host_api/service_providers.h"
#include "platform/error_sink.h"
#include "platform/logger.h"
#include "platform/providers.h"

namespace vornakit::host_api::testing {

// The thirteen update streams of the service, in the order the services open them.
inline const std::vector<std::string> kAllStreams = {
    "GetOccasionalRondelayEngineUpdates", "GetOccasionalMatrixUpdates",   "GetContinuousMatrixUpdates",
    "GetOccasionalColumnUpdates",         "GetContinuousColumnUpdates",   "GetOccasionalTrackUpdates",
    "GetOccasionalRowUpdates",            "GetOccasionalSlotUpdates",     "GetContinuousSlotUpdates",
    "GetOccasionalClipUpdates",           "GetOccasionalInstanceUpdates", "GetOccasionalUnitUpdates",
    "GetOccasionalGlobalUpdates"};

// One turn of the event loop as the app's own loop runs it: objects deleted later go too (a bare
// processEvents keeps them while it is called from inside the test).
inline void runEventLoopTurn() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeout.count()) runEventLoopTurn();
  return done();
}

// Runs the event loop for `duration` (to show that something does not happen).
inline void pumpFor(std::chrono::milliseconds duration) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < duration.count()) runEventLoopTurn();
}

struct LoggedLine {
  std::string logger;
  std::string level;
  std::string message;
};

// Records every log record (all levels) while it lives.
class LogCapture {
 public:
  LogCapture() {
    platform::Logger::setRootLevel(platform::log_levels::kFinest);
    platform::Logger::setOutput([this](const platform::LogRecord& record) {
      std::lock_guard lock(mutex_);
      lines_.push_back({record.loggerName, std::string(record.level.name), record.message});
    });
  }
  ~LogCapture() {
    platform::Logger::setOutput(nullptr);
    platform::Logger::setRootLevel(platform::log_levels::kOff);
  }
  std::vector<LoggedLine> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& line : lines()) out.push_back(line.message);
    return out;
  }
  std::size_t count(const std::string& message) const {
    const auto all = messages();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), message));
  }
  bool has(const std::string& message) const { return count(message) > 0; }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<LoggedLine> lines_;
};

// Collects what reaches the error reporter while it lives.
class ErrorCapture {
 public:
  ErrorCapture() {
    platform::setErrorHandler([this](std::exception_ptr error) {
      std::lock_guard lock(mutex_);
      errors_.push_back(error);
    });
  }
  ~ErrorCapture() { platform::setErrorHandler(nullptr); }
  std::vector<std::exception_ptr> errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
  }
  std::size_t size() const { return errors().size(); }
  // The gRPC statuses among the errors.
  std::vector<int> statusCodes() const {
    std::vector<int> codes;
    for (const auto& error : errors()) {
      try {
        std::rethrow_exception(error);
      } catch (const GrpcStatusError& e) {
        codes.push_back(e.code());
      } catch (...) {
      }
    }
    return codes;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& error : errors()) out.push_back(platform::describeError(error));
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::exception_ptr> errors_;
};

// Notifications shown through the container's hub.
class NotificationCapture {
 public:
  explicit NotificationCapture(platform::ProviderContainer& container) {
    container.read(notificationHubProvider)->setPresenter([this](const model::Notification& n) {
      shown.push_back(n);
    });
  }
  std::vector<model::Notification> shown;
};

// A message of `type` with every field set to a value derived from `seed` (nested messages one
// level deep, one element in repeated fields, the first member of each oneof).
inline void fillSample(google::protobuf::Message& message, int seed, int depth = 0) {
  using google::protobuf::FieldDescriptor;
  const auto* descriptor = message.GetDescriptor();
  const auto* reflection = message.GetReflection();
  for (int i = 0; i < descriptor->field_count(); ++i) {
    const auto* field = descriptor->field(i);
    if (field->real_containing_oneof() && field->index_in_oneof() != 0) continue;
    const int value = seed + i + 1;
    if (field->is_repeated()) {
      switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_STRING:
          reflection->AddString(&message, field, "item-" + std::to_string(value));
          break;
        case FieldDescriptor::CPPTYPE_UINT32:
          reflection->AddUInt32(&message, field, static_cast<std::uint32_t>(value));
          break;
        case FieldDescriptor::CPPTYPE_MESSAGE:
          if (depth < 2) fillSample(*reflection->AddMessage(&message, field), value, depth + 1);
          break;
        default:
          break;
      }
      continue;
    }
    switch (field->cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        reflection->SetInt32(&message, field, value);
        break;
      case FieldDescriptor::CPPTYPE_INT64:
        reflection->SetInt64(&message, field, value);
        break;
      case FieldDescriptor::CPPTYPE_UINT32:
        reflection->SetUInt32(&message, field, static_cast<std::uint32_t>(value));
        break;
      case FieldDescriptor::CPPTYPE_UINT64:
        reflection->SetUInt64(&message, field, static_cast<std::uint64_t>(value));
        break;
      case FieldDescriptor::CPPTYPE_DOUBLE:
        reflection->SetDouble(&message, field, value + 0.5);
        break;
      case FieldDescriptor::CPPTYPE_FLOAT:
        reflection->SetFloat(&message, field, static_cast<float>(value) + 0.5f);
        break;
      case FieldDescriptor::CPPTYPE_BOOL:
        reflection->SetBool(&message, field, true);
        break;
      case FieldDescriptor::CPPTYPE_ENUM: {
        const auto* type = field->enum_type();
        reflection->SetEnum(&message, field, type->value(type->value_count() - 1));
        break;
      }
      case FieldDescriptor::CPPTYPE_STRING:
        reflection->SetString(&message, field, field->name() + "-" + std::to_string(value));
        break;
      case FieldDescriptor::CPPTYPE_MESSAGE:
        if (depth < 2) fillSample(*reflection->MutableMessage(&message, field), value, depth + 1);
        break;
    }
  }
}

inline std::unique_ptr<google::protobuf::Message> newMessage(const std::string& fullName) {
  const auto* descriptor =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
  if (!descriptor) return nullptr;
  return std::unique_ptr<google::protobuf::Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

inline std::unique_ptr<google::protobuf::Message> sampleMessage(const std::string& fullName, int seed) {
  auto message = newMessage(fullName);
  if (message) fillSample(*message, seed);
  return message;
}

inline bool sameMessage(const google::protobuf::Message& a, const google::protobuf::Message& b) {
  return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

// The bridge is process-wide: each embedded test installs it and removes it again.
struct EmbeddedBridgeGuard {
  ~EmbeddedBridgeGuard() { EmbeddedHostBridge::uninstall(); }
};

}  // namespace vornakit::host_api::testing
