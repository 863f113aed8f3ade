#pragma once
// How a track is named in lists and panels: its name, or "<Track n>" (n counted from 1) while it has none.
#include <cstdint>
#include <string>

#include <QString>

namespace vornakit::matrix {

QString trackDisplayName(std::int64_t trackIndex, const std::string& name);

}  // namespace vornakit::matrix
