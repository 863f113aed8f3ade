#pragma once
// What a slot's clips look like in the grid and in the clip chips: their colour resolved against the
// matrix palette and the column, the tint the cell shows it at, and whether a clip's audio is missing.
#include <optional>

#include <QColor>

#include "host_api/matrix_grid.h"
#include "host_api/track_state_registry.h"
#include "model/clip.h"
#include "model/matrix_settings.h"
#include "model/app_settings.h"

namespace vornakit::matrix {

// The palette entry at `index`; none outside the palette or for an entry that is not three 0-255 values.
std::optional<QColor> paletteColor(const model::ColorPalette& palette, std::int64_t index);

// The clip's own colour: a palette entry, a custom RGB value, or the column's colour. None for a
// palette index outside the palette.
std::optional<QColor> resolveClipColor(const model::ClipColor& color, const model::ColorPalette& palette,
                                       std::optional<QColor> columnColor);

// The colour of the column's playback track; none without a track or a colour reported for it.
std::optional<QColor> columnTrackColor(const host_api::ColumnEntry& column,
                                       const host_api::TrackStateRegistry* registry);

// The colour a cell shows: unchanged when intense, else laid over white (light) or grey (dark). Opaque.
QColor cellTintColor(const QColor& color, model::ColorIntensity intensity, bool darkTheme);

// An audio clip whose file is not loaded.
using host_api::isClipOffline;
bool isClipOffline(const host_api::ClipEntry& clip);

}  // namespace vornakit::matrix
