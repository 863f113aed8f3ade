// The row panel over either transport: its title and rows, what each gesture sends (the whole row,
// golden), that a host update changes the editors in place and sends nothing, and grabs in both themes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "host_api/matrix_grid.h"
#include "inspectors/row_inspector.h"
#include "inspectors/support/pane_grabs.h"
#include "matrix/support/command_host_rig.h"
#include "support/widget_test_support.h"
#include "ui_kit/number_field.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/theme.h"
#include "ui_kit/time_signature_field.h"

namespace vornakit::inspectors {
namespace {

using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using ::testing::ElementsAre;

// A row with neither tempo nor time signature; both are sent as null, so the JSON expected for row
// 0 ends in "time_signature":null.
model::Row plainRow() {
  return {.id = "r0", .name = "Verse", .tempo = std::nullopt, .timeSignature = std::nullopt};
}
// Tempo and time signature are both set, so a test that changes one field can also see that the
// other one is carried along unchanged.
model::Row tempoRow() {
  return {.id = "r1", .name = "Chorus", .tempo = 100.0, .timeSignature = model::TimeSignature{3, 4}};
}

// SetRowData of the row at `rowIndex` with that JSON text.
std::string setRowData(int rowIndex, const std::string& json) {
  // The JSON ends up inside a double-quoted field, so its quotes and backslashes need a backslash
  // in front: {"id":"r0"} becomes {\"id\":\"r0\"}. Without that the first inner quote would end
  // the field.
  std::string quoted;
  for (char ch : json) {
    if (ch == '"' || ch == '\\') quoted += '\\';
    quoted += ch;
  }
  return commandText("SetRowData", "rowAddress { matrixId: 9 rowIndex: " + std::to_string(rowIndex) +
                                       " } data: \"" + quoted + "\"");
}

// Finds the first descendant that casts to W; the root itself is not looked at. A null root gives
// null, so the result of rowOf can be passed in unchecked.
template <class W>
W* in(QWidget* root) {
  W* found = nullptr;
  if (root) {
    for (auto* child : root->findChildren<QWidget*>()) {
      // A failed cast writes null back into the result, so a loop that runs to its end without a
      // match returns null.
      if ((found = dynamic_cast<W*>(child))) break;
    }
  }
  return found;
}

// Runs each test against the transport given as parameter. The rig and the environment are
// members, so they exist before the constructor body sets the first grid and outlive the panels
// that the tests hold as locals.
class RowInspectorTest : public ::testing::TestWithParam<Transport> {
 protected:
  RowInspectorTest() { setRows(plainRow(), tempoRow()); }
  // Replaces the whole grid with one of exactly two rows, so indexes 0 and 1 exist and an index
  // such as 7 is one the grid does not hold.
  void setRows(const model::Row& first, const model::Row& second) {
    model::Matrix m = model::emptyMatrix();
    m.rows = std::vector<model::Row>{first, second};
    rig.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(m));
  }
  // A host update of one row, as the row stream applies it.
  void updateRow(std::int64_t index, const model::Row& row) {
    // Sets the value inside the present grid instead of putting a new grid in place, so an open
    // panel has to react to the row itself. The result of the lookup is used unchecked: the index
    // must be 0 or 1 here.
    host_api::rowAt(*rig.container().read(host_api::matrixGridProvider), index)->row.set(row);
    app::testing::pumpFor(std::chrono::milliseconds(20));
  }
  // The caller owns the panel. Several can be open on the same container at once, and the short
  // pump lets the shown widget settle before it is examined.
  std::unique_ptr<RowInspector> open(std::int64_t row) {
    auto view = std::make_unique<RowInspector>(*env, rig.container(), row);
    view->resize(420, 300);
    view->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return view;
  }

  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

// A missing row is recorded as a non-fatal failure and gives null. The test goes on, so a caller
// that dereferences the result relies on the row being there.
ui_kit::PropertyRowView* rowOf(const RowInspector& view, const QString& label) {
  if (view.section()) {
    for (auto* r : view.section()->rows()) {
      if (r->row().label == label) return r;
    }
  }
  ADD_FAILURE() << "no row " << label.toStdString();
  return nullptr;
}

QCheckBox* tempoBox(const RowInspector& view) {
  return in<QCheckBox>(rowOf(view, "Change tempo"));
}
// Null is a meaningful answer here: the row exists but holds no number field, which is how the
// panel shows a row without tempo.
ui_kit::NumberField* tempoField(const RowInspector& view) {
  return in<ui_kit::NumberField>(rowOf(view, "Change tempo"));
}

TEST_P(RowInspectorTest, TitleSectionAndRowsFollowTheRow) {
  const auto first = open(0);
  EXPECT_EQ(first->title(), "Row 1 settings");
  EXPECT_EQ(first->kind(), InspectorPanelKind::none);
  ASSERT_NE(first->section(), nullptr);
  EXPECT_EQ(first->section()->headingText(), "Basics");
  EXPECT_FALSE(first->section()->isCollapsible());
  std::vector<QString> labels;
  // A row without a label would enter the list as an empty string and make the comparison fail,
  // rather than being passed over.
  for (auto* r : first->section()->rows()) labels.push_back(r->row().label.value_or(""));
  EXPECT_EQ(labels, (std::vector<QString>{"Name", "Change tempo"}));
  EXPECT_EQ(in<QLineEdit>(rowOf(*first, "Name"))->text(), "Verse");
  EXPECT_FALSE(tempoBox(*first)->isChecked());
  EXPECT_EQ(tempoField(*first), nullptr);  // no tempo: the row keeps the current one

  const auto second = open(1);
  // The title counts from one while the address counts from zero: index 1 reads "Row 2", index 7
  // reads "Row 8".
  EXPECT_EQ(second->title(), "Row 2 settings");
  EXPECT_TRUE(tempoBox(*second)->isChecked());
  auto* field = tempoField(*second);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->fieldConfig().value, 100.0);
  EXPECT_EQ(field->fieldConfig().min, 1.0);
  EXPECT_EQ(field->fieldConfig().max, 960.0);
  EXPECT_EQ(field->fieldConfig().defaultValue, 120.0);
  EXPECT_EQ(field->fieldConfig().step, 1.0);
  EXPECT_EQ(in<ui_kit::HalveDoublePair>(rowOf(*second, "Change tempo")), nullptr);

  // A row that the grid does not hold shows the title alone.
  const auto missing = open(7);
  EXPECT_EQ(missing->title(), "Row 8 settings");
  EXPECT_EQ(missing->section(), nullptr);
  // Three panels have been opened by now, one of them for a row that does not exist; opening alone
  // must send nothing.
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(RowInspectorTest, EachGestureSendsTheWholeRow) {
  const auto first = open(0);
  const auto second = open(1);
  // Selecting everything first makes the typed text replace the old name instead of adding to it;
  // Return then completes the edit.
  auto rename = [](RowInspector& view, const char* text) {
    auto* name = in<QLineEdit>(rowOf(view, "Name"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, text);
    QTest::keyClick(name, Qt::Key_Return);
  };
  // The gesture is a function so that its widgets are looked up when the case runs, not when the
  // table is built.
  struct Case {
    const char* what;
    std::function<void()> gesture;
    std::string expected;
  };
  // Order matters for the first two cases: the click leaves the box checked, so the label tap that
  // follows unchecks it and sends null. The tempo edit after "Keep current tempo" works because
  // the row still has its tempo and therefore its field.
  const std::vector<Case> cases = {
      {"Change tempo for a row without tempo: 120", [&] { tempoBox(*first)->click(); },
       setRowData(0, R"({"id":"r0","name":"Verse","tempo":120.0,"time_signature":null})")},
      {"tapping the label flips the box back (no host update came between)",
       [&] { QTest::mouseClick(rowOf(*first, "Change tempo")->labelView(), Qt::LeftButton); },
       setRowData(0, R"({"id":"r0","name":"Verse","tempo":null,"time_signature":null})")},
      {"Keep current tempo: null, name, id and time signature kept", [&] { tempoBox(*second)->click(); },
       setRowData(
           1,
           R"({"id":"r1","name":"Chorus","tempo":null,"time_signature":{"numerator":3,"denominator":4}})")},
      {"a tempo edit", [&] { tempoField(*second)->fieldConfig().onChanged(133.0); },
       setRowData(
           1,
           R"({"id":"r1","name":"Chorus","tempo":133.0,"time_signature":{"numerator":3,"denominator":4}})")},
      {"a rename carries the tempo", [&] { rename(*second, "Bridge"); },
       setRowData(
           1,
           R"({"id":"r1","name":"Bridge","tempo":100.0,"time_signature":{"numerator":3,"denominator":4}})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.gesture();
    // Commands are taken after every gesture, so each case sees just its own, and exactly one is
    // expected.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.expected));
  }
  // The same name again is no edit.
  rename(*first, "Verse");
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// One panel goes through all the steps, each starting from the state the previous one left, so
// they can't be reordered freely.
TEST_P(RowInspectorTest, AHostUpdateChangesTheEditorsInPlaceAndSendsNothing) {
  const auto view = open(0);
  auto* name = in<QLineEdit>(rowOf(*view, "Name"));
  auto* section = view->section();
  // A widget reports focus only while its window is active, hence the activation and the wait
  // before typing is simulated.
  QApplication::setActiveWindow(view.get());
  name->setFocus();
  ASSERT_TRUE(app::testing::waitUntil([&] { return name->hasFocus(); }));
  name->setText("Intr");
  // Position 3 is inside the four letters of "Intr". Setting the text again would move the cursor
  // to the end, so this catches a rewrite even if the text were the same.
  name->setCursorPosition(3);
  model::Row changed = plainRow();
  changed.name = "Intro";
  changed.tempo = 90.0;
  updateRow(0, changed);
  // The same pointers before and after show that the section and the name field were kept, not
  // rebuilt; a rebuild would lose focus and the half-typed name.
  EXPECT_EQ(view->section(), section);
  EXPECT_EQ(in<QLineEdit>(rowOf(*view, "Name")), name);
  EXPECT_EQ(name->text(), "Intr");
  EXPECT_EQ(name->cursorPosition(), 3);
  EXPECT_TRUE(tempoBox(*view)->isChecked());
  ASSERT_NE(tempoField(*view), nullptr);
  EXPECT_EQ(tempoField(*view)->fieldConfig().value, 90.0);
  EXPECT_TRUE(rig.takeCommands(0).empty());
  // Two quick edits both start from the row as the host last reported it.
  tempoField(*view)->fieldConfig().onChanged(91.0);
  // The second edit sends 92.0 on top of the host's row, not on top of the 91.0 edit. Both carry
  // the name "Intro" from the host, although the field still reads "Intr". The check leaves the
  // order of arrival open.
  tempoField(*view)->fieldConfig().onChanged(92.0);
  EXPECT_THAT(rig.takeCommands(2),
              ::testing::UnorderedElementsAre(
                  setRowData(0, R"({"id":"r0","name":"Intro","tempo":91.0,"time_signature":null})"),
                  setRowData(0, R"({"id":"r0","name":"Intro","tempo":92.0,"time_signature":null})")));
  // Without focus the name follows the host (leaving with the host's name is no rename).
  name->setText("Intro");
  name->clearFocus();
  // This row has no tempo, so besides the name changing to "Verse" the number field has to
  // disappear again.
  updateRow(0, plainRow());
  EXPECT_EQ(name->text(), "Verse");
  EXPECT_EQ(tempoField(*view), nullptr);
  EXPECT_TRUE(rig.takeCommands(0).empty());
  // The row goes while its name is being typed: the field leaves without sending it anywhere.
  name->setFocus();
  ASSERT_TRUE(app::testing::waitUntil([&] { return name->hasFocus(); }));
  // The typed name differs from the host's "Verse", so leaving the field would normally count as a
  // rename; only then does the empty command list below prove something.
  name->setText("Outro");
  model::Matrix none = model::emptyMatrix();
  // An empty row list leaves index 0 without a row, so the panel drops its section while the name
  // field still has focus.
  none.rows = std::vector<model::Row>{};
  rig.container().set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(none));
  app::testing::pumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(view->section(), nullptr);
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST_P(RowInspectorTest, GrabsInBothThemes) {
  if (GetParam() != Transport::grpc) GTEST_SKIP() << "one set of pictures";
  // Row 1 is the one with a tempo, so the picture includes the number field as well as the checked
  // box.
  test::grabOnPaneInBothThemes(*env, QStringLiteral("row_inspector"),
                               [&] { return new RowInspector(*env, rig.container(), 1); });
}

// Runs every test of the fixture once per transport, with the transport in the test's name.
INSTANTIATE_TEST_SUITE_P(BothTransports, RowInspectorTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::inspectors
