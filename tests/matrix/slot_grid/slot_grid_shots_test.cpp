// Pictures of the cell states in both themes, kept in $VORNAKIT_TEST_OUTPUT/matrix for people to look
// at, with checks of what a musician must be able to tell apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include "grid_fixture.h"
#include "host_api/matrix_state.h"
#include "matrix/drag_payloads.h"
#include "matrix/slot_colors.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

using test::GridHarness;
using test::Transport;

// Works on its own copy of the clip and replaces just the colour, so it can wrap a fixture clip
// inside an initialiser.
model::Clip coloured(model::Clip clip, int r, int g, int b) {
  clip.color.variant = model::ClipColor::CustomColor{{{r, g, b}}, {}};
  return clip;
}

// Row 0: playing, scheduled (counting in), recording, offline, selected with three clips, dragged
// over, learning. Row 1 empty.
model::Matrix statesMatrix() {
  model::Matrix matrix = model::emptyMatrix();
  // Two rows, though only the first gets slots, so that each column also has an empty cell to
  // compare with.
  matrix.rows = std::vector<model::Row>(2);
  const std::vector<std::vector<model::Clip>> clips = {
      {coloured(test::audioClip("a", "Bass Groove"), 230, 80, 60)},
      {coloured(test::midiClip("b", "Keys Chords in A minor"), 60, 140, 230)},
      {coloured(test::audioClip("c", "Vocals take"), 200, 60, 200)},
      {coloured(test::audioClip("d", "Missing file"), 120, 180, 80)},
      {coloured(test::audioClip("e", "Pads"), 240, 190, 40), test::audioClip("f", "Pad 2"),
       test::audioClip("g", "Pad 3")},
      {coloured(test::audioClip("h", "Drums"), 40, 190, 180)},
      {coloured(test::audioClip("i", "Lead"), 150, 110, 220)},
  };
  std::vector<model::Column> columns(clips.size());
  for (std::size_t c = 0; c < clips.size(); ++c) {
    columns[c].id = "c" + std::to_string(c);
    // The slot keeps its default row, which places it in the first row.
    model::Slot slot;
    slot.clips = clips[c];
    columns[c].slots = std::vector{slot};
  }
  matrix.columns = columns;
  return matrix;
}

// Needs a harness built from statesMatrix(), since it reaches for columns 0 to 6 and for the first
// clip of several slots. It sets each state through the same properties the view watches, paints,
// saves the picture and returns it. The states, the cell size and the theme stay set in the
// harness afterwards.
QImage shoot(GridHarness& h, bool dark) {
  h.env().theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B),
                                           dark ? ui_kit::Brightness::dark : ui_kit::Brightness::light));
  // A size factor of 1 keeps the 140 by 44 cells below at exactly that size, which the image size
  // and the sampled points count on.
  auto settings = h.env().settings.value();
  settings.globalSizeFactor = 1.0;
  h.env().settings.set(settings);
  auto& view = h.view();
  view.setCellSize(140, 44);
  h.slot(0, 0).playState.set(generated::SLOT_PLAY_STATE_PLAYING);
  // The tests rely on this 0.4: they sample to its left and right and look for the cursor there.
  h.slot(0, 0).clips.value()[0]->continuous.set({.proportionalPosition = 0.4, .peak = 0.6});
  h.slot(1, 0).playState.set(generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START);
  // A position below zero is the time still to go before the start: one second at the tempo of 120
  // set next is two beats of counting in.
  h.slot(1, 0).clips.value()[0]->continuous.set({.positionInSeconds = -1.0});
  h.container().set(host_api::matrixTempoProvider, 120.0);
  h.slot(2, 0).playState.set(generated::SLOT_PLAY_STATE_RECORDING);
  // Filled before it is handed to the slot, so the view never sees a recording without its
  // position.
  auto recording = std::make_shared<host_api::RecordingProgress>();
  recording->continuous.set({.proportionalPosition = 0.7});
  h.slot(2, 0).recording.set(recording);
  generated::ClipContentInfo offline;
  offline.mutable_audio()->set_online(false);
  h.slot(3, 0).clips.value()[0]->contentInfo.set(host_api::ProtoValue<generated::ClipContentInfo>{offline});
  h.container().set(host_api::cellSelectionProvider,
                    host_api::MatrixSelection{host_api::CellSelection{4, 0}});
  using T = model::SimpleMappingTarget;
  // Learning is set for column 6, row 0, away from the other states, so its mark has a cell to
  // itself.
  h.container().set(host_api::learnTargetProvider, std::optional<T>(T{T::TriggerSlot{{6, 0}, {}}}));
  std::unique_ptr<QMimeData> data(slotDragMime({0, 0}));
  // Only the enter event is sent, with no drop or leave after it, so column 5 is still dragged
  // over when the cells are painted.
  QDragEnterEvent enter(view.cellRect({5, 0}).center().toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                        {});
  QApplication::sendEvent(view.viewport(), &enter);

  // The pitch is the cell size plus a one-pixel gap, and the last gap is left out: 7 * 141 - 1 =
  // 986 wide and 2 * 45 - 1 = 89 high.
  QImage image(7 * 141 - 1, 2 * 45 - 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  view.paintCells(painter, image.rect());
  // Ended by hand because the image is saved and returned while the painter is still in scope.
  painter.end();
  QDir dir(qEnvironmentVariable("VORNAKIT_TEST_OUTPUT", QDir::tempPath() + "/vornakit-test-output") +
           "/matrix");
  // QImage::save creates no directories, so the path is made first, with any missing parents.
  dir.mkpath(".");
  // Each theme has its own file name, so the two runs of the suite do not overwrite each other.
  image.save(dir.filePath(dark ? "slot_cells_dark.png" : "slot_cells_light.png"));
  return image;
}

// The parameter is true for the dark theme.
class SlotCellShots : public ::testing::TestWithParam<bool> {};

TEST_P(SlotCellShots, StatesStandApartInTheTheme) {
  GridHarness h(Transport::embedded, statesMatrix());
  const bool dark = GetParam();
  const QImage image = shoot(h, dark);
  const auto& theme = h.env().currentTheme();
  // Samples the picture at fractions of a cell, so the points follow the cell size: 0.9 and 0.3 in
  // the first cell give x = 126 and y = 13. Cell rectangles can be used as image positions because
  // the picture was painted from the grid's origin.
  auto at = [&](std::int64_t c, std::int64_t r, double fx, double fy) {
    const QRectF cell = h.view().cellRect({c, r});
    return image.pixelColor(
        QPointF(cell.left() + fx * cell.width(), cell.top() + fy * cell.height()).toPoint());
  };
  // A filled cell is in its clip's tint; the empty one below stays on the frame's colours.
  const auto settings = h.env().uiSettings();
  // Computed with the function and the intensity from the settings rather than as a fixed colour,
  // so the check follows the theme and a change of the default intensity.
  const QColor tint = cellTintColor(QColor(230, 80, 60), settings.colorIntensity, dark);
  EXPECT_LT(ui_kit::colorDifference(at(0, 0, 0.9, 0.3), tint), 12) << at(0, 0, 0.9, 0.3).name().toStdString();
  EXPECT_GT(ui_kit::colorDifference(at(0, 1, 0.5, 0.5), tint), 20);
  // The playing cell shows its progress along the bottom: filled left of 0.4, not right of it.
  const QRectF playing = h.view().cellRect({0, 0});
  // bottom() - 1 is the last pixel row of the cell. With the position at 0.4 of 140 pixels the bar
  // ends at x = 56, so the samples at 28 and 112 fall on either side of it.
  const QColor barLeft =
      image.pixelColor(QPointF(playing.left() + 0.2 * playing.width(), playing.bottom() - 1).toPoint());
  const QColor barRight =
      image.pixelColor(QPointF(playing.left() + 0.8 * playing.width(), playing.bottom() - 1).toPoint());
  EXPECT_GT(ui_kit::colorDifference(barLeft, barRight), 10);
  // Learning: the red mark on the edge; dragged over: the scheme's primary on the edge.
  const QRectF learning = h.view().cellRect({6, 0});
  // Starts far above the limit of 10, so the check fails unless some pixel really is close to the
  // red.
  double nearestRed = 1000;
  // Goes down the whole left edge, one pixel in, and keeps the nearest colour, so the mark may
  // cover just a part of the edge.
  for (int y = static_cast<int>(learning.top()); y < learning.bottom(); ++y)
    nearestRed = std::min(nearestRed,
                          ui_kit::colorDifference(image.pixelColor(static_cast<int>(learning.left()) + 1, y),
                                                  ui_kit::kMappingHighlightRed));
  EXPECT_LT(nearestRed, 10);
  EXPECT_LT(ui_kit::colorDifference(at(5, 0, 0.5, 0.02), theme.colors.primary), 25);
  // The offline badge is in the signal colour.
  bool signal = false;
  // Walks along the middle of the cell's right end in steps of 1.4 pixels. One hit is enough, so
  // the badge's exact place and width are left open.
  for (double fx = 0.8; fx < 0.99; fx += 0.01)
    signal = signal || ui_kit::colorDifference(at(3, 0, fx, 0.5), theme.colors.error) < 10;
  EXPECT_TRUE(signal);
  // The selected cell is lighter or darker than the same colour unselected would be.
  EXPECT_GT(ui_kit::colorDifference(at(4, 0, 0.5, 0.2),
                                    cellTintColor(QColor(240, 190, 40), settings.colorIntensity, dark)),
            3);
}

// The playing cell under every colour and progress position of the appearance settings, one row each.
TEST(SlotCellShots, AppearanceSettingsPlaceColourAndProgress) {
  GridHarness h(Transport::embedded, statesMatrix());
  // Called for what it leaves behind: the playing first cell at position 0.4, the 140 by 44 size,
  // the light theme and the output directory that the save at the end needs. The picture it
  // returns is not used.
  shoot(h, false);
  using model::CellColorPosition;
  using model::CellProgressPosition;
  const CellColorPosition colors[] = {CellColorPosition::fullCell, CellColorPosition::segmented,
                                      CellColorPosition::verticalBar, CellColorPosition::progressBar};
  const CellProgressPosition progresses[] = {CellProgressPosition::fullCell, CellProgressPosition::bottomLine,
                                             CellProgressPosition::cursor};
  // The first cell lies at the origin, so painting an area of just its size shows that cell alone.
  const QRectF cell = h.view().cellRect({0, 0});
  // One column per progress position and one row per colour position, each a pitch of 141 by 45
  // apart: 423 by 180 pixels, with the white fill showing in the gaps.
  QImage sheet(static_cast<int>(3 * 141), static_cast<int>(4 * 45), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::white);
  QPainter sheetPainter(&sheet);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Starts from the current settings and sets the same three fields in every round, so the
      // pictures differ only by the colour and progress positions.
      auto settings = h.env().settings.value();
      settings.cellColorPosition = colors[i];
      settings.cellProgressPosition = progresses[j];
      settings.showClipActivity = false;
      h.env().settings.set(settings);
      QImage image(cell.size().toSize(), QImage::Format_ARGB32_Premultiplied);
      QPainter painter(&image);
      h.view().paintCells(painter, image.rect());
      painter.end();
      sheetPainter.drawImage(QPoint(j * 141, i * 45), image);
      // The cursor setting draws a line at the position (0.4) that differs from the cell left of it.
      if (progresses[j] == CellProgressPosition::cursor &&
          (colors[i] == CellColorPosition::fullCell || colors[i] == CellColorPosition::segmented)) {
        // Halfway down the cell, the cursor is expected at x = 0.4 * 140 = 56 and is compared with
        // x = 28. The other combinations are only drawn on the sheet, to be looked at.
        const int y = static_cast<int>(cell.height() / 2);
        EXPECT_GT(ui_kit::colorDifference(image.pixelColor(static_cast<int>(0.4 * cell.width()), y),
                                          image.pixelColor(static_cast<int>(0.2 * cell.width()), y)),
                  5)
            << i;
      }
    }
  }
  sheetPainter.end();
  QDir dir(qEnvironmentVariable("VORNAKIT_TEST_OUTPUT", QDir::tempPath() + "/vornakit-test-output") +
           "/matrix");
  sheet.save(dir.filePath("slot_cell_appearance_light.png"));
}

INSTANTIATE_TEST_SUITE_P(Themes, SlotCellShots, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace vornakit::matrix
