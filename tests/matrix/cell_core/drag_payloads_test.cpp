/*
 * Checks the drag data both ways: cell addresses are written into a QMimeData and must read back
 * equal, malformed data must give no payload, and dropped URLs are reduced to local file paths.
 */
#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>
#include <memory>

#include "matrix/drag_payloads.h"

namespace vornakit::matrix {
namespace {

TEST(DragPayloads, SlotAndClipComeBackAsTheyWereSent) {
  // The test takes ownership of the returned QMimeData, as no drag object is there to delete it.
  std::unique_ptr<QMimeData> slot(slotDragMime({.columnIndex = 3, .rowIndex = 12}));
  EXPECT_EQ(readCellDragPayload(*slot), CellDragPayload(SlotPayload{{.columnIndex = 3, .rowIndex = 12}}));
  const host_api::ClipAddress clipAddress{.slot = {.columnIndex = 0, .rowIndex = 7}, .clipIndex = 2};
  std::unique_ptr<QMimeData> clip(clipDragMime(clipAddress));
  EXPECT_EQ(readCellDragPayload(*clip), CellDragPayload(ClipPayload{clipAddress}));
}

TEST(DragPayloads, DataThatDoesNotParseIsNoPayload) {
  // The slot format is two non-negative numbers with one space between them, so even "3  4" is
  // refused. The twenty-digit number does not fit into 64 bits, and "1 2" fails only because of
  // its type.
  const std::pair<QString, QByteArray> cases[] = {
      {kSlotMimeType, "3"},         {kSlotMimeType, "3 4 5"}, {kSlotMimeType, "-1 2"},
      {kSlotMimeType, "a b"},       {kSlotMimeType, "3  4"},  {kSlotMimeType, ""},
      {kClipMimeType, "1 2"},       {kClipMimeType, "1 2 x"}, {kSlotMimeType, "99999999999999999999 1"},
      {"text/plain", "1 2"},
  };
  for (const auto& [type, bytes] : cases) {
    SCOPED_TRACE((type + " " + QString::fromLatin1(bytes)).toStdString());
    QMimeData data;
    data.setData(type, bytes);
    EXPECT_EQ(readCellDragPayload(data), std::nullopt);
  }
}

TEST(DragPayloads, DroppedFilesAreTheLocalOnesInOrder) {
  QMimeData data;
  // The remote URL stands between two local ones, so it must be dropped without disturbing their
  // order.
  data.setUrls({QUrl::fromLocalFile("/tmp/b.wav"), QUrl("https://example.org/a.wav"),
                QUrl::fromLocalFile("/tmp/a dir/a.mid")});
  EXPECT_EQ(droppedLocalFiles(data), (std::vector<std::string>{"/tmp/b.wav", "/tmp/a dir/a.mid"}));
  EXPECT_TRUE(hasDroppedLocalFiles(data));
  QMimeData remoteOnly;
  remoteOnly.setUrls({QUrl("https://example.org/a.wav")});
  EXPECT_TRUE(droppedLocalFiles(remoteOnly).empty());
  EXPECT_FALSE(hasDroppedLocalFiles(remoteOnly));
  EXPECT_TRUE(droppedLocalFiles(QMimeData{}).empty());
}

}  // namespace
}  // namespace vornakit::matrix
