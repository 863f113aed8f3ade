/*
 * Builds the description of the trigger mode selector from a value, a flag for inheriting and a
 * callback. It keeps no state: one function maps the value to an option key, and each option
 * carries a function that gives the value for its choice. The two directions meet in the key
 * strings, which must be the same in both places.
 */
#include "inspectors/trigger_mode_selection.h"

namespace vornakit::inspectors {

using model::TriggerSlotBehavior;
using ui_kit::HelpItem;

namespace {

HelpItem help(const char* topic, const char* description) {
  return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic))
      .described(QString::fromUtf8(description));
}

SelectorOption<OptionalTriggerBehavior> fixedOption(const char* key, const char* label, HelpItem item,
                                                    TriggerSlotBehavior behavior) {
  // The function ignores the previous value, since a trigger mode has no settings here to carry
  // over to the new choice.
  return {QString::fromUtf8(key),
          QString::fromUtf8(label),
          std::move(item),
          [behavior](const OptionalTriggerBehavior&) { return OptionalTriggerBehavior{behavior}; },
          {}};
}

}  // namespace

OptionSelector<OptionalTriggerBehavior> triggerModeSelector(
    const OptionalTriggerBehavior& value, bool allowInherit,
    std::function<void(const OptionalTriggerBehavior&)> onChanged) {
  OptionSelector<OptionalTriggerBehavior> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  s.onChanged = std::move(onChanged);
  // Anything the host may add later reads as the plain toggle.
  s.keyOf = [](const OptionalTriggerBehavior& v) -> std::optional<QString> {
    // An empty value has no key, the same as the Inherit option below. Where inheriting is not
    // allowed, an empty value therefore matches none of the options.
    if (!v) return std::nullopt;
    if (std::holds_alternative<TriggerSlotBehavior::Retrigger>(v->variant))
      return QStringLiteral("retrigger");
    if (std::holds_alternative<TriggerSlotBehavior::MomentaryPlayStop>(v->variant))
      return QStringLiteral("momentary");
    return QStringLiteral("toggle");
  };
  if (allowInherit) {
    s.options.push_back(
        {std::nullopt,
         QStringLiteral("Inherit"),
         help("inspector/column/trigger-mode/inherit", "Inherits the parent setting. No override."),
         [](const OptionalTriggerBehavior&) { return OptionalTriggerBehavior{}; },
         {}});
  }
  // These three are offered with or without Inherit, which comes first when present. A
  // MomentaryPlayStop value, for example, gets the key "momentary" above and so finds the second
  // of them.
  s.options.push_back(
      fixedOption("toggle", "Toggle",
                  help("inspector/column/trigger-mode/toggle", "Press once to play, press again to stop."),
                  {TriggerSlotBehavior::TogglePlayStop{}}));
  s.options.push_back(fixedOption(
      "momentary", "Momentary",
      help("inspector/column/trigger-mode/momentary",
           "Press to play, release to stop. Goes well with immediate start/stop timing, feels weird "
           "otherwise.\n"),
      {TriggerSlotBehavior::MomentaryPlayStop{}}));
  s.options.push_back(fixedOption("retrigger", "Retrigger",
                                  help("inspector/column/trigger-mode/retrigger",
                                       "Press once to play, press again to play from start.\n"),
                                  {TriggerSlotBehavior::Retrigger{}}));
  return s;
}

}  // namespace vornakit::inspectors
