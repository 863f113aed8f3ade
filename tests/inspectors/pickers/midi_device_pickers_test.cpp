// The MIDI device fields and lists: what the field shows, which devices the list offers and how, and the
// id a pick hands to the owner.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>

#include "generated/global_updates.pb.h"
#include "host_api/global_state.h"
#include "inspectors/midi_device_pickers.h"
#include "support/widget_test_support.h"
#include "ui_kit/id_badge.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::inspectors {
namespace {

using app::testing::pumpFor;
using ui_kit::testing::click;

// Serves input and output messages alike, since both have an id, a name and a status. The status
// comes as a plain number and is cast to the enum, so the tables stay short.
template <class Message>
host_api::ProtoList<Message> deviceList(std::vector<std::tuple<std::uint32_t, std::string, int>> devices) {
  host_api::ProtoList<Message> list;
  for (const auto& [id, name, status] : devices) {
    Message m;
    m.set_id(id);
    m.set_name(name);
    m.set_status(static_cast<generated::MidiDeviceStatus>(status));
    list.items.push_back(m);
  }
  return list;
}

// Connected "Keys" 1, connected-but-disabled "Pads" 2, disconnected "Old synth" 3, in the host's order.
const std::vector<std::tuple<std::uint32_t, std::string, int>> kDevices{
    {3, "Old synth", 0}, {1, "Keys", 2}, {2, "Pads", 1}};

// Fills both providers before any widget is built, so that a field or list finds its devices at
// once. Of the outputs, only "Out A" is available; "Out B" has status 0.
struct Rig {
  Rig() {
    container.set(host_api::midiInputDevicesProvider, deviceList<generated::MidiInputDevice>(kDevices));
    container.set(host_api::midiOutputDevicesProvider,
                  deviceList<generated::MidiOutputDevice>({{7, "Out A", 2}, {8, "Out B", 0}}));
  }
  // Runs queued events first, so that provider changes reach the widgets, and then moves the clock
  // on for work that waits on it. A manual clock stands still until advanced. The cast is
  // unchecked and relies on the test environment using a ManualClock.
  void settle() {
    pumpFor(std::chrono::milliseconds(5));
    static_cast<ui_kit::ManualClock&>(env->clock()).advance(std::chrono::milliseconds(2));
  }
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
};

// Titles in the order shown. The none entry has no EntryTitle, so it gets a fixed text that marks
// its place in the expected lists.
std::vector<QString> titlesOf(ui_kit::SelectionListView* list) {
  std::vector<QString> titles;
  for (auto* entry : list->entries()) {
    auto* title = app::testing::firstChild<EntryTitle>(entry);
    titles.push_back(title ? title->text() : QStringLiteral("(none entry)"));
  }
  return titles;
}

bool hasLabel(QWidget* root, const QString& text) {
  for (auto* label : root->findChildren<QLabel*>()) {
    if (label->text() == text) return true;
  }
  return false;
}

// Returns null when no entry has exactly this text; callers must check before they use the result.
EntryTitle* titleOf(ui_kit::SelectionListView* list, const QString& text) {
  for (auto* entry : list->entries()) {
    if (auto* title = app::testing::firstChild<EntryTitle>(entry); title && title->text() == text)
      return title;
  }
  return nullptr;
}

TEST(MidiDeviceField, ShowsNotSetTheNameOrUnknownDevice) {
  const std::vector<MidiDevice> devices{{1, "Keys", MidiDeviceStatus::connected},
                                        {4, "", MidiDeviceStatus::connected},
                                        {3, "Old synth", MidiDeviceStatus::disconnected}};
  // An empty id and id 0 are different things: the first means nothing is chosen, the second names
  // a device that is not listed.
  const std::vector<std::pair<std::optional<std::uint32_t>, QString>> cases{
      {std::nullopt, "<Not set>"},
      {1, "Keys"},
      {3, "Old synth"},  // listed, even though gone
      {9, "<Unknown device>"},
      {4, "<Unknown device>"},  // listed without a name
      {0, "<Unknown device>"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(midiDeviceFieldText(devices, id), text);
}

TEST(MidiDeviceField, FollowsTheHostsListInPlace) {
  Rig rig;
  // No parent is passed here, so the test owns the field. Declared after the rig, it is also
  // destroyed before the environment and container it uses.
  auto field = std::unique_ptr<MidiDeviceField>(midiInputDeviceField(*rig.env, rig.container, 1, {}));
  EXPECT_EQ(field->objectName(), QString("midiInputDeviceField"));
  EXPECT_EQ(field->text(), QString("Keys"));
  rig.container.set(host_api::midiInputDevicesProvider,
                    deviceList<generated::MidiInputDevice>({{1, "Keys & Co", 2}}));
  rig.settle();
  EXPECT_EQ(field->text(), QString("Keys & Co"));
  // The chosen id stays 1 while the list is emptied, so the field must look the name up again and
  // not keep the last one it showed.
  rig.container.set(host_api::midiInputDevicesProvider, {});
  rig.settle();
  EXPECT_EQ(field->text(), QString("<Unknown device>"));
  field->setDeviceId(std::nullopt);
  // Checked without settling: a new id set on the field takes effect at once, whereas a new list
  // needs events to run.
  EXPECT_EQ(field->text(), QString("<Not set>"));
}

TEST(MidiDeviceList, OffersOnlyAvailableDevicesUntilTheFlagIsOnThenDimsAndStrikes) {
  Rig rig;
  // The chosen device is gone: with the flag off it is not offered, nothing is highlighted.
  MidiDeviceList list(*rig.env, rig.container, MidiDirection::input, 3, "<Not set>", {});
  // "Pads" is missing as well: connected but disabled, status 1, does not count as available.
  EXPECT_EQ(titlesOf(list.list()), (std::vector<QString>{"Keys", "(none entry)"}));
  EXPECT_TRUE(list.list()->entries().back()->isSelected());
  // The row height is a base of 60 scaled by the environment, so the check holds at other size
  // factors too.
  EXPECT_EQ(list.list()->entryExtent(), 60 * rig.env->sizeFactor());

  // The flag lives in the container and not in the list, so setting it there changes a list that
  // is already open. The devices then appear in the host's order, 3, 1, 2, without being sorted.
  rig.container.set(showUnavailableProvider, true);
  rig.settle();
  EXPECT_EQ(titlesOf(list.list()), (std::vector<QString>{"Old synth", "Keys", "Pads", "(none entry)"}));
  struct Case {
    QString name;
    EntryLook look;
  };
  const QColor dimmed = rig.env->currentTheme().disabled;
  // The look's first flag dims and the second strikes. A disconnected device gets both, a disabled
  // one is only dimmed, and an available one has neither.
  for (const auto& [name, look] :
       std::vector<Case>{{"Old synth", {true, true}}, {"Keys", {false, false}}, {"Pads", {true, false}}}) {
    EntryTitle* title = titleOf(list.list(), name);
    ASSERT_NE(title, nullptr) << name.toStdString();
    EXPECT_EQ(title->look(), look) << name.toStdString();
    // Compares both ways, so an available device drawn in the disabled colour fails as much as an
    // unavailable one that is not.
    EXPECT_EQ(title->color() == dimmed, look.dimmed) << name.toStdString();
  }
  // The leading box holds the id.
  auto* badge = app::testing::firstChild<ui_kit::IdBadge>(list.list()->entries().front());
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->text(), QString("3"));
  EXPECT_EQ(badge->size(), QSize(25, 25));
  // Now the chosen device is offered, and highlighted.
  EXPECT_TRUE(list.list()->entries().front()->isSelected());
}

TEST(MidiDeviceList, TheStrikeIsDrawnAndDottedOnlyForDisconnectedDevices) {
  Rig rig;
  const QColor ink(255, 0, 0);
  // Draws a title without visible letters and scans it column by column. Returns how many columns
  // hold ink and how often ink is followed by a blank column.
  auto grabbed = [&](EntryLook look) {
    EntryTitle title(*rig.env, "          ", look);  // blanks: only the line can leave ink
    title.setColor(ink);
    title.resize(120, 24);
    QImage image = ui_kit::testing::grabImage(&title);
    int inked = 0, gaps = 0;
    bool previous = false;
    for (int x = 0; x < 60; ++x) {
      bool any = false;
      // Against the background of the same column (row 0 lies above any line).
      for (int y = 1; y < image.height(); ++y)
        any = any || ui_kit::testing::colorDistance(image.pixelColor(x, y), image.pixelColor(x, 0)) > 60;
      inked += any;
      // Counts a gap once, at the step from ink to blank, however wide it is. Columns 1 1 0 0 1 0
      // give three inked columns and two gaps.
      gaps += previous && !any;
      previous = any;
    }
    return std::pair(inked, gaps);
  };
  // Dimming alone must not draw a line.
  EXPECT_EQ(grabbed({true, false}).first, 0);
  const auto [inked, gaps] = grabbed({true, true});
  EXPECT_GT(inked, 15);
  // A solid line would end at most once, so several gaps show that it is broken.
  EXPECT_GT(gaps, 5);  // dotted, not solid
}

TEST(MidiDeviceList, OneFlagForBothDirectionsAndTheToggleFlipsWhatItShows) {
  Rig rig;
  // Both lists are built on one container, which is how they come to share the flag.
  MidiDeviceList inputs(*rig.env, rig.container, MidiDirection::input, std::nullopt, "<Not set>", {});
  MidiDeviceList outputs(*rig.env, rig.container, MidiDirection::output, std::nullopt, "<Not set>", {});
  auto* inToggle = app::testing::firstChild<ShowUnavailableToggle>(&inputs);
  auto* outToggle = app::testing::firstChild<ShowUnavailableToggle>(&outputs);
  ASSERT_NE(inToggle, nullptr);
  ASSERT_NE(outToggle, nullptr);
  EXPECT_EQ(inToggle->config().helpItem->title, QString("Show unavailable inputs"));
  EXPECT_EQ(outToggle->config().helpItem->title, QString("Show unavailable outputs"));
  EXPECT_EQ(outToggle->config().helpItem->description,
            QString("Shows even outputs that are currently not available or not enabled."));
  EXPECT_EQ(inToggle->shownIcon(), ui_kit::Icon::showUnavailable);
  // "Out A" and the none entry; "Out B" is held back while the flag is off.
  EXPECT_EQ(outputs.list()->entries().size(), 2u);

  // Only the input list's toggle is clicked, yet both toggles and the output list must follow. The
  // second click, on the other toggle, goes back the same way.
  click(inToggle);
  rig.settle();
  EXPECT_TRUE(rig.container.read(showUnavailableProvider));
  EXPECT_TRUE(inToggle->config().selected);
  EXPECT_TRUE(outToggle->config().selected);
  EXPECT_EQ(titlesOf(outputs.list()), (std::vector<QString>{"Out A", "Out B", "(none entry)"}));

  click(outToggle);
  rig.settle();
  EXPECT_FALSE(rig.container.read(showUnavailableProvider));
  EXPECT_EQ(inputs.list()->entries().size(), 2u);
}

TEST(MidiDeviceList, SearchNormalisesBothSidesAndAnEmptyListSaysSo) {
  for (const auto& [name, filter, passes] : std::vector<std::tuple<QString, QString, bool>>{
           {"Éclair MIDI 1", "ecl", true},
           {"Éclair MIDI 1", "ÉCL", true},
           {"Ｋｅｙｓ", "keys", true},  // full-width letters
           {"Keys", "pads", false},
           {"Keys", "", true},
       }) {
    // Name and filter go through the same function, so case, accents and letter width do not
    // matter on either side. An empty filter is contained in every name and lets everything
    // through.
    EXPECT_EQ(searchNormalized(name).contains(searchNormalized(filter)), passes)
        << name.toStdString() << " / " << filter.toStdString();
  }
  Rig rig;
  rig.container.set(host_api::midiOutputDevicesProvider, {});
  MidiDeviceList outputs(*rig.env, rig.container, MidiDirection::output, std::nullopt, "<Not set>", {});
  MidiDeviceList inputs(*rig.env, rig.container, MidiDirection::input, std::nullopt, "<Not set>", {});
  // The two lists become empty in different ways, the outputs because the host has none and the
  // inputs because no name contains "zzz". Both must end in the same kind of text.
  QTest::keyClicks(inputs.list()->searchField(), "zzz");
  for (auto [list, text] : {std::pair(&outputs, "No MIDI output devices found"),
                            std::pair(&inputs, "No MIDI input devices found")}) {
    EXPECT_TRUE(list->list()->showsEmptyText());
    EXPECT_TRUE(hasLabel(list, text)) << text;
  }
}

TEST(MidiDeviceField, TheDialogSearchesPicksAndClosesAndANoneEntryGivesNoId) {
  Rig rig;
  rig.container.set(showUnavailableProvider, true);
  // The field becomes a child of this window. Declared after the rig, the window takes the field
  // down while the container still exists.
  QWidget window;
  window.resize(900, 800);
  std::vector<std::optional<std::uint32_t>> picked;
  auto* field = midiOutputDeviceField(
      *rig.env, rig.container, 7, [&](auto id) { picked.push_back(id); }, &window);
  window.show();
  // Two rounds through the same field: the first searches and picks with Return, the second clicks
  // the none entry. Each round opens a new dialog.
  for (const auto& [search, expected] :
       std::vector<std::pair<QString, std::optional<std::uint32_t>>>{{"b", 8u}, {"", std::nullopt}}) {
    click(field);
    // A QPointer turns null when its object is deleted, which lets the end of the round see that
    // the dialog is really gone.
    QPointer<QDialog> dialog = field->dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->objectName(), QString("midiOutputDevicesDialog"));
    EXPECT_EQ(dialog->windowTitle(), QString("MIDI output devices"));
    EXPECT_EQ(dialog->findChild<QWidget*>("titledDialogContent")->width(), 500);
    auto* list = app::testing::firstChild<MidiDeviceList>(dialog);
    ASSERT_NE(list, nullptr);
    if (!search.isEmpty()) {
      QTest::keyClicks(list->list()->searchField(), search);
      // The none entry stays in the list during a search, although it has no title to match.
      EXPECT_EQ(titlesOf(list->list()), (std::vector<QString>{"Out B", "(none entry)"}));
      QTest::keyClick(list->list()->searchField(), Qt::Key_Return);
    } else {
      click(list->list()->entries().back());  // the none entry
    }
    ASSERT_FALSE(picked.empty());
    EXPECT_EQ(picked.back(), expected);
    // Runs the pending deferred deletions now; a test body that does not return to an event loop
    // would otherwise still see the closed dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
  }
  // The loop looks only at the last pick, so this is what catches a pick reported twice.
  EXPECT_EQ(picked.size(), 2u);
}

TEST(MidiDeviceField, AnOpenDialogFollowsANewDeviceList) {
  Rig rig;
  QWidget window;
  window.resize(900, 800);
  auto* field = midiInputDeviceField(*rig.env, rig.container, std::nullopt, {}, &window);
  window.show();
  field->openDialog();
  auto* list = app::testing::firstChild<MidiDeviceList>(field->dialog());
  ASSERT_NE(list, nullptr);
  // The new list replaces the old one whole: id 1 stays, 5 is new, and 2 and 3 are gone.
  rig.container.set(host_api::midiInputDevicesProvider,
                    deviceList<generated::MidiInputDevice>({{1, "Keys", 2}, {5, "Drums", 2}}));
  rig.settle();
  EXPECT_EQ(titlesOf(list->list()), (std::vector<QString>{"Keys", "Drums", "(none entry)"}));
  // A rename under the same id is shown too.
  rig.container.set(host_api::midiInputDevicesProvider,
                    deviceList<generated::MidiInputDevice>({{1, "Keys 2", 2}, {5, "Drums", 2}}));
  rig.settle();
  EXPECT_EQ(titlesOf(list->list()), (std::vector<QString>{"Keys 2", "Drums", "(none entry)"}));
  // The owner lets the field go: its dialog goes too, so no pick reaches an owner that is gone.
  QPointer<QDialog> dialog = field->dialog();
  delete field;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

}  // namespace
}  // namespace vornakit::inspectors
