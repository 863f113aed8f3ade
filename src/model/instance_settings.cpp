/*
 * Builds what the rest of the program needs for one instance's settings and the host's one-off
 * messages: a toggled copy of the settings, and a toast for an event. Both converters visit the
 * event's variant with one handler per alternative, so a new alternative without a handler stops
 * the build. They hold no state, and their result depends on the argument alone.
 */
#include "model/instance_settings.h"

#include "model/json_io_impl.h"

#include "model/overloaded.h"

namespace vornakit::model {

// The payload records are listed next to the unions that hold them, since a payload is compared
// and hashed through its own operations.
VORNAKIT_INSTANTIATE_DOCUMENTS(InstanceControlSettings, InstanceSettings, GenericGlobalInfoEvent,
                               AutoAddedControllerEvent, GlobalInfoEvent, GenericInstanceInfoEvent,
                               InstanceInfoEvent)

InstanceSettings withGlobalControlToggled(const InstanceSettings& settings, bool shown) {
  // The new value is the opposite of what the switch shows, not of what `settings` holds. With
  // `shown` true the result is off, even if `settings` already says off. The change is made on a
  // copy, so the caller's settings stay as they were.
  return copyWith(settings, [shown](InstanceSettings& s) { s.control.globalControlEnabled = !shown; });
}

Notification globalInfoEventToNotification(const GlobalInfoEvent& event) {
  return std::visit(
      Overloaded{
          [](const GlobalInfoEvent::Generic& e) {
            return Notification{e.value.message, NotificationKind::info};
          },
          [](const GlobalInfoEvent::AutoAddedController&) {
            // The event's controller id does not appear in the text; each event of this kind gives
            // the same toast.
            return Notification{
                "Vornakit detected a new controller and automatically added it to the controller list.\n\n"
                "Click the settings button in the window title bar and open the \"Controllers\" page to "
                "change "
                "its settings!",
                NotificationKind::success};
          },
      },
      event.variant);
}

Notification instanceInfoEventToNotification(const InstanceInfoEvent& event) {
  return std::visit(
      Overloaded{
          [](const InstanceInfoEvent::Generic& e) {
            return Notification{e.value.message, NotificationKind::info};
          },
          [](const InstanceInfoEvent::MidiLearnFromFxInputButTrackNotArmed&) {
            return Notification{
                "You are trying to MIDI-learn something, but the REAPER track that contains Vornakit is not "
                "armed "
                "or doesn't have input monitoring enabled, so Vornakit will not be able to receive MIDI "
                "signals."
                "\n\n"
                "Please arm the track and make sure that input monitoring is on. Alternatively, you can "
                "switch the "
                "input of Knobwire's main unit from \"<FX input>\" to a specific MIDI device.",
                NotificationKind::warn};
          },
          [](const InstanceInfoEvent::MidiLearnFromFxInputButTrackHasAudioInput&) {
            return Notification{
                "You are trying to MIDI-learn something, but the REAPER track that contains Vornakit doesn't "
                "currently receive MIDI input, so this probably won't work."
                "\n\n"
                "Please change the input of that track to the MIDI device that you want to use for control. "
                "Alternatively, you can switch the input of Knobwire's main unit from \"<FX input>\" to a "
                "specific "
                "MIDI device.",
                NotificationKind::warn};
          },
      },
      event.variant);
}

}  // namespace vornakit::model
