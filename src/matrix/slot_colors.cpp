/*
 * Resolves clip and track colours to optional QColors and then tints them for a cell. An empty
 * result means there is no usable colour, and the lookups pass it on without substituting one.
 */
#include "matrix/slot_colors.h"

#include "ui_kit/styling.h"

namespace vornakit::matrix {

namespace {

// Host data: anything but three channels of 0-255 is no colour.
std::optional<QColor> rgbColor(const std::vector<std::int64_t>& rgb) {
  if (rgb.size() != 3) return std::nullopt;
  for (auto channel : rgb) {
    if (channel < 0 || channel > 255) return std::nullopt;
  }
  return QColor(static_cast<int>(rgb[0]), static_cast<int>(rgb[1]), static_cast<int>(rgb[2]));
}

}  // namespace

std::optional<QColor> paletteColor(const model::ColorPalette& palette, std::int64_t index) {
  // Checked as a signed number before the cast, which would turn -1 into a huge position. With 16
  // entries, 15 is the last valid index.
  if (index < 0 || index >= static_cast<std::int64_t>(palette.entries.size())) return std::nullopt;
  return rgbColor(palette.entries[static_cast<std::size_t>(index)].color);
}

// An invalid palette index or custom value gives no colour and does not fall back to the column;
// columnColor serves just the clips holding neither alternative.
std::optional<QColor> resolveClipColor(const model::ClipColor& color, const model::ColorPalette& palette,
                                       std::optional<QColor> columnColor) {
  if (const auto* entry = std::get_if<model::ClipColor::PaletteColor>(&color.variant)) {
    return paletteColor(palette, entry->value.index);
  }
  if (const auto* custom = std::get_if<model::ClipColor::CustomColor>(&color.variant)) {
    return rgbColor(custom->value.value);
  }
  return columnColor;
}

std::optional<QColor> columnTrackColor(const host_api::ColumnEntry& column,
                                       const host_api::TrackStateRegistry* registry) {
  const auto& track = column.settings.value().clipPlaySettings.track;
  if (!track) return std::nullopt;
  // Without a registry the track counts as unknown, so a null pointer is allowed here.
  const host_api::TrackLiveState* state = registry ? registry->find(*track) : nullptr;
  if (!state || !state->color.value()) return std::nullopt;
  return QColor::fromRgba(*state->color.value());
}

QColor cellTintColor(const QColor& color, model::ColorIntensity intensity, bool darkTheme) {
  if (intensity == model::ColorIntensity::intense) return color;
  return darkTheme ? ui_kit::laidOver(ui_kit::withOpacity(color, 0.4), QColor::fromRgba(0xFF757575))
                   : ui_kit::laidOver(ui_kit::withOpacity(color, 0.3), QColor::fromRgba(0xFFFFFFFF));
}

// Passes the message to the host_api overload that the header's using declaration brings in, not
// back to this one.
bool isClipOffline(const host_api::ClipEntry& clip) { return isClipOffline(clip.contentInfo.value().message); }

}  // namespace vornakit::matrix
