/*
 * Writes matrix indexes as text into QMimeData, one type for each kind of drag, and reads them
 * back strictly: one bad part rejects the whole payload. Writers share encode and readers share
 * decode, so the order and number of indexes must match on both sides. Desktop drops bypass this
 * text and go through the URL list.
 */
#include "matrix/drag_payloads.h"

#include <charconv>

#include <QMimeData>
#include <QUrl>

namespace vornakit::matrix {

namespace {

// The payload is the indexes as decimal text separated by spaces: "column row" or "column row clip".
QByteArray encode(std::initializer_list<std::int64_t> numbers) {
  QByteArray text;
  for (auto n : numbers) {
    // Column 2, row 5, clip 0 becomes "2 5 0".
    if (!text.isEmpty()) text += ' ';
    text += QByteArray::number(static_cast<qlonglong>(n));
  }
  return text;
}

std::optional<std::vector<std::int64_t>> decode(const QByteArray& text, std::size_t count) {
  std::vector<std::int64_t> numbers;
  for (const auto& part : text.split(' ')) {
    std::int64_t n = 0;
    const auto* end = part.constData() + part.size();
    auto [ptr, ec] = std::from_chars(part.constData(), end, n);
    // from_chars stops at the first character it can't use, so "3x" is caught by ptr != end. A
    // doubled space or an empty text produces an empty part, and a number too large for 64 bits
    // sets ec.
    if (ec != std::errc{} || ptr != end || part.isEmpty() || n < 0) return std::nullopt;
    numbers.push_back(n);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

}  // namespace

QMimeData* slotDragMime(model::SlotAddress source) {
  auto* data = new QMimeData;
  data->setData(kSlotMimeType, encode({source.columnIndex, source.rowIndex}));
  return data;
}

QMimeData* clipDragMime(const host_api::ClipAddress& source) {
  auto* data = new QMimeData;
  data->setData(kClipMimeType, encode({source.slot.columnIndex, source.slot.rowIndex, source.clipIndex}));
  return data;
}

QMimeData* indexDragMime(const QString& type, std::int64_t index) {
  auto* data = new QMimeData;
  data->setData(type, encode({index}));
  return data;
}

std::optional<std::int64_t> readIndexDragMime(const QMimeData* data, const QString& type) {
  if (!data || !data->hasFormat(type)) return std::nullopt;
  const auto numbers = decode(data->data(type), 1);
  if (!numbers) return std::nullopt;
  return numbers->front();
}

std::optional<CellDragPayload> readCellDragPayload(const QMimeData& data) {
  if (data.hasFormat(kSlotMimeType)) {
    auto numbers = decode(data.data(kSlotMimeType), 2);
    // Once the slot type is present it decides the result: slot data that does not parse gives
    // none without trying the clip type.
    if (!numbers) return std::nullopt;
    return SlotPayload{{.columnIndex = (*numbers)[0], .rowIndex = (*numbers)[1]}};
  }
  if (data.hasFormat(kClipMimeType)) {
    auto numbers = decode(data.data(kClipMimeType), 3);
    if (!numbers) return std::nullopt;
    return ClipPayload{{.slot = {.columnIndex = (*numbers)[0], .rowIndex = (*numbers)[1]}, .clipIndex = (*numbers)[2]}};
  }
  return std::nullopt;
}

std::vector<std::string> droppedLocalFiles(const QMimeData& data) {
  std::vector<std::string> files;
  if (!data.hasUrls()) return files;
  for (const auto& url : data.urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

bool hasDroppedLocalFiles(const QMimeData& data) {
  if (!data.hasUrls()) return false;
  for (const auto& url : data.urls()) {
    // Stops at the first match and converts no paths, unlike droppedLocalFiles.
    if (url.isLocalFile()) return true;
  }
  return false;
}

}  // namespace vornakit::matrix
