/*
 * Turns a development status into its value name, diagnostic text and badge texts. Every lookup
 * first passes the status through clamped, so an out-of-range value yields the texts of the last
 * status instead of an index past the end of a table.
 */
#include "model/dev_status.h"

#include <optional>

#include "model/json_io.h"

namespace vornakit::model {

namespace {

// Values past the last one (a bad cast) count as the last one.
DevStatus clamped(DevStatus status) {
  // The underlying type is unsigned, so an upper bound is enough: a status cast from 9 exceeds 3
  // and becomes toBeImproved.
  return static_cast<std::uint8_t>(status) > static_cast<std::uint8_t>(DevStatus::toBeImproved)
             ? DevStatus::toBeImproved
             : status;
}

}  // namespace

std::string_view devStatusName(DevStatus status) {
  return detail::kInfo<DevStatus>.valueNames[detail::enumIndex(clamped(status))];
}

std::string toText(DevStatus status) {
  return toString(clamped(status));
}

namespace {

// Badge texts by status. Where `afterContact` is set, the sentence continues with the contact address.
struct BadgeTexts {
  std::string_view label;
  std::string_view sentence;
  std::optional<std::string_view> afterContact;
};

// Indexed by the numeric status, so the entries must keep the order of DevStatus.
constexpr BadgeTexts kBadgeTexts[] = {
    {"Planned!", "This feature is planned but not available yet.", std::nullopt},
    {"Interested?", "This feature doesn't exist. Do you think it would be useful? Let me know at ",
     "!\nI want to avoid features that nobody uses and I'm unsure about this one."},
    {"Feedback wanted!", "Let me know what you think about this feature at ", "!"},
    {"To be improved", "This feature is already available but improvements are planned.", std::nullopt},
};

const BadgeTexts& badgeTexts(DevStatus status) {
  return kBadgeTexts[static_cast<std::size_t>(clamped(status))];
}

}  // namespace

std::string_view devStatusLabel(DevStatus status) {
  return badgeTexts(status).label;
}

std::string devStatusSentence(DevStatus status, std::string_view contactEmail) {
  const BadgeTexts& texts = badgeTexts(status);
  std::string sentence(texts.sentence);
  // Without afterContact the sentence is already complete and contactEmail is ignored.
  if (texts.afterContact) sentence.append(contactEmail).append(*texts.afterContact);
  return sentence;
}

}  // namespace vornakit::model
