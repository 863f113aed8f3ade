/*
 * Checks that each DevStatus in the table has the expected number, name, label and sentence, and
 * that a number outside the table falls back to the name and label of toBeImproved.
 */
#include "model/dev_status.h"

#include <gtest/gtest.h>

namespace vornakit::model {
namespace {

struct DevStatusCase {
  DevStatus status;
  const char* text;
  const char* label;
  const char* sentence;
};

TEST(DevStatus, OrderNamesLabelsAndSentences) {
  const DevStatusCase cases[] = {
      {DevStatus::todo, "DevStatus.todo", "Planned!", "This feature is planned but not available yet."},
      {DevStatus::doesntExistAndUnsureIfNecessary, "DevStatus.doesntExistAndUnsureIfNecessary", "Interested?",
       "This feature doesn't exist. Do you think it would be useful? Let me know at me@example.org!\n"
       "I want to avoid features that nobody uses and I'm unsure about this one."},
      {DevStatus::feedbackWanted, "DevStatus.feedbackWanted", "Feedback wanted!",
       "Let me know what you think about this feature at me@example.org!"},
      {DevStatus::toBeImproved, "DevStatus.toBeImproved", "To be improved",
       "This feature is already available but improvements are planned."},
  };
  int expectedValue = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The table order is part of the check: the statuses must be numbered 0, 1, 2 and 3 from top
    // to bottom.
    EXPECT_EQ(static_cast<int>(c.status), expectedValue++);
    EXPECT_EQ(toText(c.status), c.text);
    EXPECT_EQ(devStatusLabel(c.status), c.label);
    // The contact passed in appears only in the sentences that ask for feedback; the other two
    // ignore it.
    EXPECT_EQ(devStatusSentence(c.status, "me@example.org"), c.sentence);
  }
}

TEST(DevStatus, ValuePastTheLastShowsAsToBeImproved) {
  // The table above ends at 3, so 7 matches none of its statuses.
  const auto beyond = static_cast<DevStatus>(7);
  EXPECT_EQ(devStatusName(beyond), "toBeImproved");
  EXPECT_EQ(devStatusLabel(beyond), "To be improved");
}

}  // namespace
}  // namespace vornakit::model
