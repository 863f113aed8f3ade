/*
 * Supplies the clocks, URL launchers, clipboard, fonts and change notices that controls reach
 * through one environment. Both clocks hand out a Subscription that cancels the callback:
 * SystemClock through a Qt timer, ManualClock through a list of entries that advance works off in
 * time order. UiEnvironment owns its services, and a control keeps the handle from watchLook to
 * hear of settings and theme changes.
 */
#include "ui_kit/ui_environment.h"

#include <algorithm>

#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include "ui_kit/blink_clock.h"

namespace vornakit::ui_kit {

namespace {

int toTimerMs(Clock::Duration d) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  // The cast drops fractions of a millisecond: 16667 microseconds become 16, and anything under
  // 1000 becomes 0. Negative durations also give 0, and the limit of a day, 86400000, fits an int.
  return static_cast<int>(std::clamp<long long>(ms, 0, 24LL * 3600 * 1000));
}

platform::Subscription startTimer(Clock::Duration interval, bool once, std::function<void()> callback) {
  auto* timer = new QTimer();
  timer->setSingleShot(once);
  timer->setInterval(toTimerMs(interval));
  QObject::connect(timer, &QTimer::timeout, timer, [timer, once, callback = std::move(callback)] {
    // Deletion waits for the event loop, so the callback can still run here and may even reset its
    // own handle.
    if (once) timer->deleteLater();
    callback();
  });
  timer->start();
  QPointer<QTimer> guard(timer);
  return platform::Subscription([guard] {
    // A single-shot timer may be gone by the time the handle is reset; the QPointer is null then
    // and nothing happens.
    if (guard) {
      guard->stop();
      guard->deleteLater();
    }
  });
}

}  // namespace

UiSettings uiSettingsFrom(const model::Settings& settings) {
  const auto& main = settings.main;
  const auto& rondelay = settings.rondelay;
  // A field left out here would keep the default of UiSettings whatever the document says, so a
  // new field needs its own line.
  UiSettings ui;
  ui.globalSizeFactor = main.globalSizeFactor;
  ui.roundness = main.roundness;
  ui.contrast = main.contrast;
  ui.colorIntensity = main.colorIntensity;
  ui.tidyAppearance = main.tidyAppearance;
  ui.displayDevStatusHints = main.displayDevStatusHints;
  ui.displayTooltipIfHelpPanelHidden = main.displayTooltipIfHelpPanelHidden;
  ui.showHelpPanel = main.showHelpPanel;
  ui.preferNativePopupMenus = main.preferNativePopupMenus;
  ui.cellColorPosition = rondelay.cellColorPosition;
  ui.cellProgressPosition = rondelay.cellProgressPosition;
  ui.showCellSelectionAsCrosshair = rondelay.showCellSelectionAsCrosshair;
  ui.showClipActivity = rondelay.showClipActivity;
  ui.showMappings = rondelay.showMappings;
  return ui;
}

platform::Subscription SystemClock::schedule(Duration delay, std::function<void()> callback) {
  return startTimer(delay, true, std::move(callback));
}

platform::Subscription SystemClock::every(Duration interval, std::function<void()> callback) {
  return startTimer(interval, false, std::move(callback));
}

platform::Subscription ManualClock::schedule(Duration delay, std::function<void()> callback) {
  return add(delay, Duration::zero(), std::move(callback));
}

platform::Subscription ManualClock::every(Duration interval, std::function<void()> callback) {
  // An interval of zero marks a one-shot entry, so a repeating one gets at least 1 microsecond;
  // this also lets advance reach its target.
  return add(interval, std::max(interval, Duration(1)), std::move(callback));
}

platform::Subscription ManualClock::add(Duration delay, Duration interval, std::function<void()> callback) {
  const auto id = nextId_++;
  entries_->push_back(Entry{id, now_ + delay, interval, std::move(callback)});
  // The weak pointer lets a handle outlive the clock, and the id finds the entry however the list
  // has shifted.
  std::weak_ptr<std::vector<Entry>> weak = entries_;
  return platform::Subscription([weak, id] {
    if (auto entries = weak.lock()) {
      std::erase_if(*entries, [id](const Entry& e) { return e.id == id; });
    }
  });
}

// With every(100 ms) added at time 0, advance(250 ms) runs the callback at 100 and 200 and leaves
// it due at 300, with the clock at 250. The earliest entry is searched afresh each round, because
// a callback may add or cancel entries; one it adds that falls due by the target still runs in
// this call.
void ManualClock::advance(Duration by) {
  const auto target = now_ + by;
  auto entries = entries_;  // callbacks may destroy the clock's users, not the clock
  while (true) {
    auto next = std::min_element(entries->begin(), entries->end(),
                                 [](const Entry& a, const Entry& b) { return a.due < b.due; });
    if (next == entries->end() || next->due > target) break;
    now_ = std::max(now_, next->due);
    // The copy and the rearming come before the call, since the callback may change the list and
    // leave next dangling.
    auto callback = next->callback;
    if (next->interval > Duration::zero()) {
      next->due += next->interval;
    } else {
      entries->erase(next);
    }
    callback();
  }
  now_ = target;
}

std::size_t ManualClock::pendingCount() const {
  return entries_->size();
}

bool UrlLauncher::isLaunchable(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool UrlLauncher::open(const QUrl& url) {
  return isLaunchable(url) && launch(url);
}

bool DesktopUrlLauncher::launch(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

QString SystemClipboard::text() const {
  return QGuiApplication::clipboard()->text();
}

void SystemClipboard::setText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

UiEnvironment::UiEnvironment()
    : UiEnvironment(std::make_unique<SystemClock>(), std::make_unique<DesktopUrlLauncher>(),
                    std::make_unique<SystemClipboard>()) {}

UiEnvironment::UiEnvironment(std::unique_ptr<Clock> clock, std::unique_ptr<UrlLauncher> urlLauncher,
                             std::unique_ptr<Clipboard> clipboard)
    : clock_(std::move(clock)), urlLauncher_(std::move(urlLauncher)), clipboard_(std::move(clipboard)) {}

// Defined here because BlinkClock is only declared in the header, and unique_ptr needs the whole
// type to delete it.
UiEnvironment::~UiEnvironment() = default;

std::unique_ptr<UiEnvironment> UiEnvironment::forTests() {
  return std::make_unique<UiEnvironment>(std::make_unique<ManualClock>(),
                                         std::make_unique<RecordingUrlLauncher>(),
                                         std::make_unique<MemoryClipboard>());
}

void UiEnvironment::publishHoveredHelp(const std::optional<HelpItem>& item, bool hovered) {
  hoveredHelp.set(HoveredHelp{item, hovered});
}

BlinkClock& UiEnvironment::blinkClock() {
  // Made on first use, on this environment's clock; as the last member it is destroyed before
  // clock_.
  if (!blinkClock_) blinkClock_ = std::make_unique<BlinkClock>(*clock_);
  return *blinkClock_;
}

QFont UiEnvironment::font(const TextStyle& style) const {
  QFont f(style.family.value_or(theme.value().fonts.text));
  // A style of 14 pixels at a factor of 0.9 gives 12.6, so 13. Qt refuses a pixel size of 0 or
  // less, hence the minimum of 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(style.pixelSize * sizeFactor()))));
  f.setWeight(static_cast<QFont::Weight>(std::clamp(style.weight, 100, 900)));
  return f;
}

QFont UiEnvironment::iconFont(double pixelSize) const {
  QFont f(theme.value().fonts.icons);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return f;
}

platform::Subscription UiEnvironment::watchLook(std::function<void()> onChange) {
  auto shared = std::make_shared<std::function<void()>>(std::move(onChange));
  auto a =
      std::make_shared<platform::Subscription>(settings.listen([shared](const UiSettings&) { (*shared)(); }));
  auto b = std::make_shared<platform::Subscription>(theme.listen([shared](const Theme&) { (*shared)(); }));
  // The closure keeps both subscriptions alive and ends them together. Settings and theme each
  // trigger onChange on their own, so changing both calls it twice.
  return platform::Subscription([a, b] {
    a->reset();
    b->reset();
  });
}

bool registerBundledFonts() {
  static const bool loaded = [] {
    struct Face {
      const char* file;
      const char* family;
      const char* style;
    };
    bool ok = true;
    for (const Face& face :
         {Face{":/vornakit/fonts/DejaVuSans.ttf", "DejaVu Sans", "Book"},
          Face{":/vornakit/fonts/DejaVuSans-Bold.ttf", "DejaVu Sans", "Bold"},
          Face{":/vornakit/fonts/DejaVuSans-ExtraLight.ttf", "DejaVu Sans", "ExtraLight"},
          Face{":/vornakit/fonts/DejaVuSansMono-Bold.ttf", "DejaVu Sans Mono", "Bold"},
          Face{":/vornakit/fonts/MaterialIcons-Regular.ttf", "Material Icons", "Regular"}}) {
      // Where the system has the face, fontconfig draws it from the system's file even with ours
      // registered: parsing ours would only delay the first frame.
      if (QFontDatabase::styles(QString::fromLatin1(face.family)).contains(QString::fromLatin1(face.style)))
        continue;
      // The call stands before ok, so a face that fails does not stop the later ones from loading.
      // A face skipped above does not count as a failure.
      ok = QFontDatabase::addApplicationFont(QString::fromLatin1(face.file)) >= 0 && ok;
    }
    return ok;
  }();
  return loaded;
}

}  // namespace vornakit::ui_kit
