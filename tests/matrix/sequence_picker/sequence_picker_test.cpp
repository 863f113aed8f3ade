// The toolbar's sequence picker: its label, following the sequencer, and the "Sequences" dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "host_api/matrix_state.h"
#include "matrix/sequence_picker_button.h"
#include "matrix/sequences_list.h"
#include "support/widget_test_support.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix::testing {
namespace {

// A name of nullopt stands for an unnamed sequence. createdAt stays plain text here, so the dialog
// test can pass "t" where no age matters.
model::MatrixSequence sequence(const char* id, std::optional<std::string> name, const char* createdAt) {
  model::MatrixSequence s;
  s.id = id;
  s.info.name = std::move(name);
  s.info.createdAt = createdAt;
  return s;
}

TEST(SequencePicker, LabelIsTheNameElseTheCreationTimeElseADash) {
  model::MatrixSequencer sequencer;
  sequencer.sequences = {sequence("a", "Verse run", "2026-01-02 10:00"),
                         sequence("b", std::nullopt, "2026-01-03 11:30")};
  EXPECT_EQ(sequencePickerLabel(sequencer, std::string("a")), "Verse run");
  EXPECT_EQ(sequencePickerLabel(sequencer, std::string("b")), "2026-01-03 11:30");
  // No id and an id that no listed sequence has both end in the dash, so a picker whose sequence
  // is gone from the list still has a label.
  EXPECT_EQ(sequencePickerLabel(sequencer, std::nullopt), "-");
  EXPECT_EQ(sequencePickerLabel(sequencer, std::string("removed")), "-");
}

TEST(SequencePicker, FollowsTheSequencerAndOpensTheSequencesDialog) {
  platform::ProviderContainer container;
  model::MatrixSequencer sequencer;
  sequencer.sequences = {sequence("a", "Verse run", "t")};
  container.set(host_api::matrixSequencerProvider, sequencer);
  auto env = ui_kit::UiEnvironment::forTests();
  QWidget window;
  // The window owns the button and is declared after container and env, so the button is deleted
  // while both still exist.
  auto* button = new SequencePickerButton(*env, container, std::string("a"), &window);
  window.show();
  EXPECT_EQ(button->text(), "Verse run");
  // The button keeps the id "a", which the empty sequencer no longer has. No event loop runs
  // before the next check, so the label must change within set() itself.
  container.set(host_api::matrixSequencerProvider, model::MatrixSequencer{});
  EXPECT_EQ(button->text(), "-");
  QTest::mouseClick(button, Qt::LeftButton);
  // The cast gives null for a missing dialog as well as for one of another type, so the assertion
  // below covers both.
  auto* dialog = dynamic_cast<ui_kit::DialogPanel*>(button->dialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Sequences");
  EXPECT_EQ(dialog->width(), 500);
  EXPECT_EQ(app::testing::childrenOf<SequencesListView>(dialog).size(), 1u);
  // A second click while it is open opens no second dialog.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(button->dialog(), dialog);
  dialog->reject();
}

}  // namespace
}  // namespace vornakit::matrix::testing
