#pragma once
// Settings of one plug-in instance, and the one-off messages the host sends about the app or an instance.

#include <string>
#include <variant>

#include "model/json_io.h"
#include "model/notification.h"
#include "model/value_core.h"

namespace vornakit::model {

struct InstanceControlSettings {
  bool globalControlEnabled = false;
};
VORNAKIT_RECORD(InstanceControlSettings, globalControlEnabled)

// The instance settings state starts as the default value: global control off.
struct InstanceSettings {
  InstanceControlSettings control;
};
VORNAKIT_RECORD(InstanceSettings, control)

// The settings to send when the user flips the global-control switch that currently shows `shown`.
InstanceSettings withGlobalControlToggled(const InstanceSettings& settings, bool shown);

struct GenericGlobalInfoEvent {
  std::string message;
};
VORNAKIT_RECORD(GenericGlobalInfoEvent, message)

struct AutoAddedControllerEvent {
  std::string controllerId;
};
VORNAKIT_RECORD(AutoAddedControllerEvent, controllerId)

struct GlobalInfoEvent {
  struct Generic {
    GenericGlobalInfoEvent value;
    KindText kind;
  };
  struct AutoAddedController {
    AutoAddedControllerEvent value;
    KindText kind;
  };
  std::variant<Generic, AutoAddedController> variant;
};
VORNAKIT_UNION(GlobalInfoEvent, Generic, AutoAddedController)

struct GenericInstanceInfoEvent {
  std::string message;
};
VORNAKIT_RECORD(GenericInstanceInfoEvent, message)

struct InstanceInfoEvent {
  struct Generic {
    GenericInstanceInfoEvent value;
    KindText kind;
  };
  struct MidiLearnFromFxInputButTrackNotArmed {
    KindText kind;
  };
  struct MidiLearnFromFxInputButTrackHasAudioInput {
    KindText kind;
  };
  std::variant<Generic, MidiLearnFromFxInputButTrackNotArmed, MidiLearnFromFxInputButTrackHasAudioInput>
      variant;
};
VORNAKIT_UNION(InstanceInfoEvent, Generic, MidiLearnFromFxInputButTrackNotArmed,
               MidiLearnFromFxInputButTrackHasAudioInput)

// The toasts for these events; none of them can be undone.
Notification globalInfoEventToNotification(const GlobalInfoEvent& event);
Notification instanceInfoEventToNotification(const InstanceInfoEvent& event);

}  // namespace vornakit::model
