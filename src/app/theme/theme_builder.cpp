/*
 * Builds the app's theme from the settings, a brightness and, if wanted and complete, the host's
 * colours; otherwise from a seed colour out of a fixed palette. buildAppTheme makes that choice,
 * and the two builders behind it do not mix: contrast affects only the seed theme. The second half
 * asks the desktop portal for the system's preference, blocking or not, and both ways decode the
 * reply through prefersDarkFromPortalValue.
 */
#include "app/theme/theme_builder.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QVariant>

namespace vornakit::app {

namespace {

// The key must be present; usesHostColors checks this before hostTheme runs. The stored number is
// read as 0xAARRGGBB.
QColor hostColor(const model::HostColorMap& map, const char* key) {
  return QColor::fromRgba(map.at(key));
}

// `color` at `opacity` over an opaque `base`.
QColor blendOver(const QColor& color, double opacity, const QColor& base) {
  // Works per channel and gives an opaque result. A red of 244 at 0.3 over white becomes 244 * 0.3
  // + 255 * 0.7, about 252; at 0.175 over black it becomes about 43.
  auto mix = [opacity](double top, double bottom) { return top * opacity + bottom * (1.0 - opacity); };
  return QColor::fromRgbF(static_cast<float>(mix(color.redF(), base.redF())),
                          static_cast<float>(mix(color.greenF(), base.greenF())),
                          static_cast<float>(mix(color.blueF(), base.blueF())));
}

ui_kit::Theme hostTheme(const model::HostColorMap& map, ui_kit::Brightness brightness, const QColor& seed) {
  const QColor accent = hostColor(map, kHostAccentKey);
  const QColor text = hostColor(map, kHostTextKey);
  const QColor divider = hostColor(map, kHostDividerKey);
  // The roles the host does not give keep the standard values of the brightness.
  ui_kit::ColorScheme s = ui_kit::colorSchemeFromSeed(seed, brightness);
  s.primary = accent;
  s.secondary = accent;
  s.surface = accent;
  s.primaryContainer = darkenedBy(accent, 30);
  s.onPrimary = text;
  s.onSecondary = text;
  s.onPrimaryContainer = text;
  s.onSurface = text;
  s.error = QColor(0xF4, 0x43, 0x36);
  s.onError = Qt::white;
  s.surfaceTint = QColor(Qt::white);
  s.outline = divider;
  s.outlineVariant = divider;
  // The scheme has to be complete here, since the theme is made from it; only the divider is set
  // on the theme itself afterwards.
  ui_kit::Theme theme = ui_kit::themeFromColorScheme(s);
  theme.divider = divider;
  return theme;
}

ui_kit::Theme seedTheme(const model::Settings& settings, ui_kit::Brightness brightness, const QColor& seed) {
  ui_kit::Theme theme = ui_kit::buildSeedTheme(seed, brightness);
  const bool light = brightness == ui_kit::Brightness::light;
  // Contrast changes nothing but the background: s tints it with the seed, m keeps what the kit
  // built, l and xl use plain white or black.
  switch (settings.main.contrast) {
    case model::Contrast::s:
      theme.background = light ? blendOver(seed, 0.3, Qt::white) : blendOver(seed, 0.175, Qt::black);
      break;
    case model::Contrast::m:
      break;
    case model::Contrast::l:
    case model::Contrast::xl:
      theme.background = light ? QColor(Qt::white) : QColor(Qt::black);
      break;
  }
  return theme;
}

}  // namespace

// The settings refer to a colour by its position, so inserting or reordering entries changes the
// colour that an existing index selects. The list is built once, on the first call.
const std::vector<PaletteEntry>& colorPalette() {
  static const std::vector<PaletteEntry> palette{
      {"Blue grey", QColor(0x60, 0x7D, 0x8B)}, {"Red", QColor(0xF4, 0x43, 0x36)},
      {"Teal", QColor(0x00, 0x96, 0x88)},      {"Indigo", QColor(0x3F, 0x51, 0xB5)},
      {"Amber", QColor(0xFF, 0xC1, 0x07)},     {"Purple", QColor(0x9C, 0x27, 0xB0)},
      {"Blue", QColor(0x21, 0x96, 0xF3)},      {"Green", QColor(0x4C, 0xAF, 0x50)},
      {"Orange", QColor(0xFF, 0x98, 0x00)},    {"Pink", QColor(0xE9, 0x1E, 0x63)},
      {"Cyan", QColor(0x00, 0xBC, 0xD4)},      {"Brown", QColor(0x79, 0x55, 0x48)},
  };
  return palette;
}

QColor seedColorFor(std::int64_t index) {
  const auto& palette = colorPalette();
  // Valid indexes run from 0 to 11: 3 gives Indigo, while -1 and 12 give the neutral grey. The
  // negative check must come before the cast to size_t, which would turn -1 into a huge number.
  if (index < 0 || index >= static_cast<std::int64_t>(palette.size())) return QColor(0x9E, 0x9E, 0x9E);
  return palette[static_cast<std::size_t>(index)].color;
}

// Scales the three colour channels and keeps alpha: 30 percent turns a channel of 200 into 140.
// The percentage must lie between 0 and 100 for the channels to stay in range.
QColor darkenedBy(const QColor& color, int percent) {
  const double f = 1.0 - percent / 100.0;
  return QColor::fromRgbF(static_cast<float>(color.redF() * f), static_cast<float>(color.greenF() * f),
                          static_cast<float>(color.blueF() * f), color.alphaF());
}

// True only if the setting is on and all four keys are present. hostTheme looks up its colours
// without checking, so it depends on this answer.
bool usesHostColors(const model::Settings& settings, const model::HostColorMap& hostColors) {
  if (!settings.main.useHostColors || !hostColors.contains(kHostBackgroundKey)) return false;
  // Without any one of these the host scheme cannot be made: the seed scheme stands.
  return hostColors.contains(kHostAccentKey) && hostColors.contains(kHostTextKey) &&
         hostColors.contains(kHostDividerKey);
}

ui_kit::Theme buildAppTheme(const model::Settings& settings, ui_kit::Brightness brightness,
                            const model::HostColorMap& hostColors, const QColor& seed) {
  if (usesHostColors(settings, hostColors)) return hostTheme(hostColors, brightness, seed);
  return seedTheme(settings, brightness, seed);
}

ui_kit::Brightness brightnessFor(model::AppThemeMode mode, bool systemPrefersDark) {
  switch (mode) {
    case model::AppThemeMode::light:
      return ui_kit::Brightness::light;
    case model::AppThemeMode::dark:
      return ui_kit::Brightness::dark;
    case model::AppThemeMode::system:
      break;
  }
  // Reached for the system mode; light and dark have returned above without regard to the desktop.
  return systemPrefersDark ? ui_kit::Brightness::dark : ui_kit::Brightness::light;
}

namespace {

// The portal answers at once when it runs; a missing one must not hold anything up.
constexpr int kPortalTimeoutMs = 500;

QDBusMessage colorSchemeRead() {
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
  call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
  return call;
}

std::optional<bool> prefersDarkFromReply(const QDBusMessage& reply) {
  // An error reply, such as a timeout or an absent portal, ends here as no answer. The check for
  // arguments also protects the first() below.
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return prefersDarkFromPortalValue(reply.arguments().first());
}

}  // namespace

std::optional<bool> readSystemPrefersDark() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  // Holds up the calling thread until the reply or the timeout, without running the event loop.
  return prefersDarkFromReply(bus.call(colorSchemeRead(), QDBus::Block, kPortalTimeoutMs));
}

// onAnswer is called at most once, and not at all without a bus or a usable reply, so the caller
// must already have a value to go on with.
void readSystemPrefersDarkAsync(QObject* context, std::function<void(bool prefersDark)> onAnswer) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  // The context owns the watcher and also guards the connection: once it is destroyed, the answer
  // is not delivered.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(colorSchemeRead(), kPortalTimeoutMs), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [watcher, onAnswer = std::move(onAnswer)] {
                     // The watcher is still sending its signal, so it is only marked for deletion
                     // and its reply can be read on the next line.
                     watcher->deleteLater();
                     if (const auto dark = prefersDarkFromReply(watcher->reply())) onAnswer(*dark);
                   });
}

std::optional<bool> prefersDarkFromPortalValue(QVariant value) {
  // The value comes wrapped in one or two variants.
  for (int i = 0; i < 2 && value.canConvert<QDBusVariant>(); ++i)
    value = value.value<QDBusVariant>().variant();
  bool ok = false;
  const uint scheme = value.toUInt(&ok);
  // The portal defines 0 as no preference, 1 as dark and 2 as light. So 1 gives true, 0 and 2 give
  // false, and 3 or something that is not a number gives no answer.
  if (!ok || scheme > 2) return std::nullopt;
  return scheme == 1;
}

ScaledThemeMetrics scaledThemeMetrics(const model::Settings& settings, std::optional<double> themeIconSize) {
  const double factor = settings.main.globalSizeFactor;
  // Without a theme icon size, 24 is scaled: a factor of 1.5 gives 36. The corner radius follows
  // the roundness alone and is not multiplied here.
  return {factor, themeIconSize.value_or(24.0) * factor, ui_kit::cornerRadiusFor(settings.main.roundness)};
}

}  // namespace vornakit::app
