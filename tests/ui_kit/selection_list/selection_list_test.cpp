// The selection list and the drop-down field: filtering, keyboard navigation and the reported key.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "ui_kit/fading_label.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::ui_kit {
namespace {

using testing::click;
using testing::hover;
using testing::TestEnv;
using testing::unhover;

// The tests drive a selection list and a drop-down field with synthetic keys, taps and hovering,
// and compare the keys or indices that come back through the callback. Most go through
// ListFixture, which turns numbered Mode values into a list spec, shows the list and records each
// reported key. Keys are typed into the search field, which both filters the entries and moves the
// highlight. Scrolling to the initial entry waits on the test clock, so a test that depends on it
// must advance that clock first.
struct Mode {
  QString id;
  QString label;
  bool operator==(const Mode&) const = default;
};

std::vector<Mode> modes(int n) {
  std::vector<Mode> result;
  for (int i = 0; i < n; ++i) result.push_back({QString("m%1").arg(i), QString("Mode %1").arg(i)});
  return result;
}

// The members are destroyed in reverse order, so the list goes before the record its callback
// writes to and before the environment it uses. The callback captures this, so a fixture has to
// stay where it was built.
struct ListFixture {
  TestEnv t;
  std::vector<std::optional<QString>> reported;
  std::unique_ptr<SelectionListView> list;

  explicit ListFixture(int count, std::optional<QString> initial = std::nullopt, double sizeFactor = 1.0,
                       std::optional<QString> noneLabel = std::nullopt) {
    UiSettings s;
    s.globalSizeFactor = sizeFactor;
    // The size factor has to be in the settings before the list is built from them.
    t.env->settings.set(s);
    SelectionListConfig<Mode> config;
    config.values = modes(count);
    config.keyOf = [](const Mode& m) { return std::optional<QString>(m.id); };
    // The filter looks at the label while the reported key is the id, so "1" finds "Mode 10" and
    // the list reports "m10".
    config.matches = [](const Mode& m, const QString& f) { return m.label.contains(f, Qt::CaseInsensitive); };
    config.title = [](int, const Mode& m) { return new FadingLabel(m.label); };
    config.initialKey = initial;
    config.noneLabel = noneLabel;
    config.emptyText = "No matching mode";
    config.baseEntryHeight = 40;
    config.onSelected = [this](const std::optional<QString>& key) { reported.push_back(key); };
    list = std::make_unique<SelectionListView>(*t.env, config.toSpec());
    // The height leaves room for five entries at the current size factor, so lists of ten or more
    // entries have something to scroll.
    list->resize(300, 40 * sizeFactor * 5 + 44 + list->searchField()->sizeHint().height());
    list->show();
    QApplication::processEvents();
  }
  void press(Qt::Key key) { QTest::keyClick(list->searchField(), key); }
  void type(const QString& text) { QTest::keyClicks(list->searchField(), text); }
};

TEST(SelectionListView, KeyboardTable) {
  struct Case {
    std::optional<QString> initial;
    std::vector<Qt::Key> keys;
    QString expected;
  };
  const Case cases[] = {
      {std::nullopt, {Qt::Key_Up}, "m9"},
      {std::nullopt, {Qt::Key_Down}, "m0"},
      {QString("m9"), {Qt::Key_Down}, "m0"},
      {QString("m0"), {Qt::Key_Up}, "m9"},
      {QString("m3"), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "m4"},
  };
  for (const auto& c : cases) {
    // Each case gets a new list, so no highlight or report carries over. The last case goes m3,
    // m4, m5 and back to m4.
    ListFixture f(10, c.initial);
    for (Qt::Key key : c.keys) f.press(key);
    f.press(Qt::Key_Return);
    ASSERT_EQ(f.reported.size(), 1u);
    EXPECT_EQ(f.reported[0], c.expected);
    const auto entries = f.list->entries();
    // Choosing must leave one entry marked, not the new one next to the initial one.
    const int selected = static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](auto* e) { return e->isSelected(); }));
    EXPECT_EQ(selected, 1);
  }
}

TEST(SelectionListView, WrappingDownShowsTheFirstEntryAtTheTop) {
  ListFixture f(10, QString("m9"));
  // The scroll to m9 happens a millisecond after opening. Without this step the bar would still be
  // at 0, and the check after the key press would prove nothing.
  f.t.clock().advance(std::chrono::milliseconds(1));
  EXPECT_GT(f.list->listArea()->verticalScrollBar()->value(), 0);
  f.press(Qt::Key_Down);
  EXPECT_EQ(f.list->logic().highlightedKey(), QString("m0"));
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 0);
}

TEST(SelectionListView, InitialEntryScrollsIntoViewOneMillisecondAfterOpening) {
  ListFixture f(20, QString("m12"));
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 0);
  f.t.clock().advance(std::chrono::microseconds(999));
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 0);
  f.t.clock().advance(std::chrono::microseconds(1));
  // 12 * 40 = 480 puts the top of entry 12 at the top of the view. Twenty entries leave enough
  // below it for this offset to be reached without clamping.
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 12 * 40);
  EXPECT_TRUE(f.list->logic().isEntryVisible(12));
}

TEST(SelectionListView, FilteringHighlightsTheFirstMatchAndEnterReportsIt) {
  ListFixture f(12, QString("m5"));
  f.type("1");  // Mode 1, Mode 10, Mode 11
  ASSERT_EQ(f.list->entries().size(), 3u);
  EXPECT_EQ(f.list->logic().highlightedKey(), QString("m1"));
  // Down moves within the filtered entries, so it goes from m1 to m10 and not to m2.
  f.press(Qt::Key_Down);
  f.press(Qt::Key_Return);
  EXPECT_EQ(f.reported, (std::vector<std::optional<QString>>{QString("m10")}));
  f.type("zz");
  EXPECT_TRUE(f.list->showsEmptyText());
  // With no match there is nothing to highlight, and Return reports an empty key instead of
  // repeating the last one.
  f.press(Qt::Key_Return);
  EXPECT_EQ(f.reported.back(), std::nullopt);
}

TEST(SelectionListView, TapsHoverAndTheNoneEntry) {
  ListFixture f(4, QString("m1"), 1.0, QString("<None>"));
  const auto entries = f.list->entries();
  // The entry for no value comes after the four modes.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_TRUE(entries.back()->isNoneEntry());
  EXPECT_FALSE(entries.back()->isSelected());
  hover(entries[2]);
  EXPECT_EQ(f.list->logic().highlightedKey(), QString("m2"));
  unhover(entries[2]);
  // Leaving an entry clears the highlight; it doesn't fall back to the initial m1.
  EXPECT_EQ(f.list->logic().highlightedKey(), std::nullopt);
  EXPECT_TRUE(entries.back()->isSelected());  // nothing highlighted
  // The pointers fetched at the start are still in use here, so hovering and tapping must not
  // rebuild the entry widgets.
  click(entries[3]);
  click(entries.back());
  EXPECT_EQ(f.reported, (std::vector<std::optional<QString>>{QString("m3"), std::nullopt}));
}

TEST(SelectionListView, EntryHeightScalesWithTheSizeFactor) {
  ListFixture one(3);
  ListFixture two(3, std::nullopt, 2.0);
  EXPECT_EQ(one.list->entries()[0]->height(), 40);
  EXPECT_EQ(two.list->entries()[0]->height(), 80);
}

TEST(SelectionListView, NewValuesRefilterWithTheCurrentText) {
  ListFixture f(5);
  f.type("Mode");
  SelectionListConfig<Mode> config;
  config.values = modes(8);
  config.keyOf = [](const Mode& m) { return std::optional<QString>(m.id); };
  config.matches = [](const Mode& m, const QString& text) { return m.label.contains(text); };
  config.title = [](int, const Mode& m) { return new FadingLabel(m.label); };
  // A new spec keeps the typed text and applies the new filter to it. All eight labels contain
  // "Mode", so all eight entries remain.
  f.list->setSpec(config.toSpec());
  EXPECT_EQ(f.list->entries().size(), 8u);
  EXPECT_EQ(f.list->logic().searchText(), QString("Mode"));
}

TEST(SelectionListView, NewInitialKeySelectsItsEntryAndScrollsItIntoView) {
  ListFixture f(20, QString("m1"));
  f.t.clock().advance(std::chrono::milliseconds(1));
  // Entry 1 is in view from the start, so the pending scroll has nothing to move.
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 0);
  SelectionListConfig<Mode> config;
  config.values = modes(20);  // the same values: only the initial key changes
  config.keyOf = [](const Mode& m) { return std::optional<QString>(m.id); };
  config.title = [](int, const Mode& m) { return new FadingLabel(m.label); };
  config.initialKey = QString("m12");
  f.list->setSpec(config.toSpec());
  EXPECT_EQ(f.list->logic().highlightedKey(), QString("m12"));
  const auto entries = f.list->entries();
  ASSERT_EQ(entries.size(), 20u);
  for (auto* entry : entries) EXPECT_EQ(entry->isSelected(), entry->key() == QString("m12"));
  // The highlight changes at once, but the scroll waits for the clock, as it does on opening.
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 0);
  f.t.clock().advance(std::chrono::milliseconds(1));
  EXPECT_EQ(f.list->listArea()->verticalScrollBar()->value(), 12 * 40);

  // The same initial key again leaves the user's highlight alone.
  hover(entries[3]);
  f.list->setSpec(config.toSpec());
  EXPECT_EQ(f.list->logic().highlightedKey(), QString("m3"));
}

TEST(DropDownSelectionField, EnterTakesTheHighlightedEntryOrNone) {
  TestEnv t;
  QWidget window;
  std::vector<std::optional<int>> chosen;
  auto* field = new DropDownSelectionField(
      *t.env, {{"Immediately", {}}, {"Bar", {}}, {"Beat", {}}},
      [&](std::optional<int> i) { chosen.push_back(i); }, &window);
  window.resize(300, 200);
  window.show();
  QTest::keyClicks(field, "B");
  ASSERT_TRUE(field->isMenuOpen());
  EXPECT_EQ(field->menuLabels(), (QStringList{"Bar", "Beat"}));
  QTest::keyClick(field, Qt::Key_Down);
  QTest::keyClick(field, Qt::Key_Return);
  // The number is the option's index in the full list: "Beat" is 2 there, although it is second
  // among the two matches. Typing had highlighted "Bar", and Down moved on from it.
  EXPECT_EQ(chosen, (std::vector<std::optional<int>>{2}));
  EXPECT_EQ(field->text(), QString("Beat"));
  EXPECT_EQ(field->cursorPosition(), 4);
  EXPECT_FALSE(field->isMenuOpen());
  field->openMenu();
  // The menu was opened without typing, so nothing is highlighted and Return reports no choice.
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(chosen.back(), std::nullopt);
  QTest::keyClick(field, Qt::Key_Return);  // menu closed: nothing is reported
  EXPECT_EQ(chosen.size(), 2u);
}

}  // namespace
}  // namespace vornakit::ui_kit
