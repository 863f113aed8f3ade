/*
 * Turns a zero-based index into the fallback number: index 0 without a name gives Track 1.
 */
#include "matrix/track_display_name.h"

namespace vornakit::matrix {

QString trackDisplayName(std::int64_t trackIndex, const std::string& name) {
  if (!name.empty()) return QString::fromStdString(name);
  return QStringLiteral("<Track %1>").arg(trackIndex + 1);
}

}  // namespace vornakit::matrix
