// The English age texts of the sequences list and the reading of the host's creation times.
#include <gtest/gtest.h>

#include "matrix/sequences_list.h"
#include "platform/logger.h"

namespace vornakit::matrix::testing {
namespace {

using std::chrono::seconds;

constexpr long long kMinute = 60, kHour = 3600, kDay = 86400;

TEST(RelativeAge, WordsEachRangeAtItsEdges) {
  const struct {
    long long elapsed;
    const char* text;
  } cases[] = {
      {-61, "in the future"},  // a clock set wrong
      {-60, "just now"},
      {0, "just now"},
      {59, "just now"},
      {kMinute, "1 minute ago"},
      {2 * kMinute - 1, "1 minute ago"},
      {2 * kMinute, "2 minutes ago"},
      {kHour - 1, "59 minutes ago"},
      {kHour, "1 hour ago"},
      {2 * kHour, "2 hours ago"},
      {kDay - 1, "23 hours ago"},
      {kDay, "yesterday"},
      {2 * kDay - 1, "yesterday"},
      {2 * kDay, "2 days ago"},
      {29 * kDay, "29 days ago"},
      {30 * kDay, "1 month ago"},
      {60 * kDay, "2 months ago"},
      {364 * kDay, "12 months ago"},
      {365 * kDay, "1 year ago"},
      {3 * 365 * kDay, "3 years ago"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(relativeAge(seconds(c.elapsed)), QString::fromLatin1(c.text)) << c.elapsed;
  }
}

TEST(RelativeAge, CreationTimesAreReadAsUtcAndBadOnesGiveNoText) {
  const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-31T12:00:00Z"), Qt::ISODate);
  ASSERT_TRUE(now.isValid());
  const struct {
    const char* createdAt;
    const char* age;
  } cases[] = {
      {"2026-12-31T11:59:30", "just now"},
      {"2026-12-31T09:00:00.123456", "2 hours ago"},  // sub-second digits as the host writes them
      {"2026-12-31T10:59:59.5", "1 hour ago"},
      {"2026-12-30T11:00:00", "yesterday"},
      {"2026-12-28T12:00:00", "3 days ago"},
      // Already zoned, or not a time at all: the subtitle stays empty.
      {"2026-12-31T09:00:00Z", ""},
      {"2026-12-31T09:00:00+01:00", ""},
      {"yesterday", ""},
      {"", ""},
  };
  std::vector<std::string> logged;
  platform::Logger::setRootLevel(platform::log_levels::kWarning);
  platform::Logger::setOutput([&](const platform::LogRecord& r) { logged.push_back(r.message); });
  for (const auto& c : cases) {
    const auto before = logged.size();
    EXPECT_EQ(sequenceAge(c.createdAt, now), QString::fromLatin1(c.age)) << c.createdAt;
    // Each unreadable time is logged with its text, once.
    if (*c.age) {
      EXPECT_EQ(logged.size(), before) << c.createdAt;
    } else {
      ASSERT_EQ(logged.size(), before + 1) << c.createdAt;
      EXPECT_NE(logged.back().find(std::string(": ") + c.createdAt), std::string::npos) << logged.back();
    }
  }
  platform::Logger::setOutput(nullptr);
  platform::Logger::setRootLevel(platform::log_levels::kOff);
  // The text is taken as UTC whatever the local zone.
  EXPECT_EQ(sequenceCreationTime("2026-12-31T09:00:00")->toUTC().time().hour(), 9);
}

}  // namespace
}  // namespace vornakit::matrix::testing
