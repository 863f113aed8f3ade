// The toolbar's start timing: a choice sends the matrix settings with only the start timing changed,
// and only the host's new timing replaces what is shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>

#include "host_api/matrix_state.h"
#include "host_api/requests.h"
#include "inspectors/matrix_start_timing_picker.h"
#include "matrix/support/command_host_rig.h"
#include "model/json_io.h"
#include "support/widget_test_support.h"
#include "ui_kit/selection_list.h"

namespace vornakit::inspectors {
namespace {

using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;

// Runs every case once per transport. The settings are set in the container before the picker is
// built, so the picker has a timing to show from the start, and pumpFor lets pending events run
// before a test looks at the widget.
class MatrixStartTimingPickerTest : public ::testing::TestWithParam<Transport> {
 protected:
  MatrixStartTimingPickerTest() {
    settings.clipPlaySettings.startTiming = {model::ClipPlayStartTiming::Immediately{}};
    // Serves as a witness: a command or rebuild that loses the rest of the settings would not
    // carry this 3 along.
    settings.preRollBars = 3;
    rig.container().set(host_api::matrixSettingsProvider, settings);
    picker = std::make_unique<MatrixStartTimingPicker>(*env, rig.container());
    picker->resize(130, 30);
    picker->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
  }
  ui_kit::DropDownSelectionField* field() const {
    return picker->findChild<ui_kit::DropDownSelectionField*>();
  }

  // Members are destroyed in reverse order, so the picker goes first, while the environment and
  // the rig's container it was built with still exist.
  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  model::MatrixSettings settings = model::defaultMatrixSettings();
  std::unique_ptr<MatrixStartTimingPicker> picker;
};

TEST_P(MatrixStartTimingPickerTest, AChoiceSendsTheMatrixSettingsWithOnlyTheStartTimingChanged) {
  auto* drop = field();
  ASSERT_NE(drop, nullptr);
  drop->setFocus();
  // Emptying the field makes "1/4T" the whole typed text.
  drop->clear();
  QTest::keyClicks(drop, "1/4T");
  QTest::keyClick(drop, Qt::Key_Return);
  auto expected = settings;
  // A quarter triplet is two thirds of 1/4, which is 1/6.
  expected.clipPlaySettings.startTiming = {model::ClipPlayStartTiming::Quantized{{1, 6}}};
  EXPECT_THAT(rig.takeCommands(1), ::testing::ElementsAre(commandText(
                                       host_api::setMatrixSettingsRequest(9, model::toJsonText(expected)))));
}

TEST_P(MatrixStartTimingPickerTest, TheHostsNewTimingReplacesTheShownOneAndOtherChangesKeepTheEditor) {
  QWidget* first = picker->editor();
  ASSERT_NE(first, nullptr);
  auto other = settings;
  other.preRollBars = 5;
  rig.container().set(host_api::matrixSettingsProvider, other);
  app::testing::pumpFor(std::chrono::milliseconds(10));
  // Pre-roll went from 3 to 5 but the timing did not move, so the same editor object must survive.
  EXPECT_EQ(picker->editor(), first);

  other.clipPlaySettings.startTiming = {model::ClipPlayStartTiming::Quantized{{1, 1}}};
  rig.container().set(host_api::matrixSettingsProvider, other);
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_NE(picker->editor(), first);
  // Taking in the host's values must not echo a command back.
  EXPECT_EQ(rig.takeCommands(0), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothTransports, MatrixStartTimingPickerTest,
                         ::testing::Values(Transport::grpc, Transport::embedded));

}  // namespace
}  // namespace vornakit::inspectors
