#pragma once
// The one environment that every control of the kit reads: the settings values the kit uses, the theme,
// the app-wide hovered help, the shell's view flags, and the platform services (URL launcher, clipboard,
// clock). The shell owns one for the app and keeps it current from the settings; each test builds its own
// with a ManualClock, a RecordingUrlLauncher and a MemoryClipboard.
//
//   UiEnvironment env;                       // real services
//   auto* button = new IconTextButton(env, config, parent);
//   env.settings.set(changedSettings);       // every watching control rebuilds
//
// GUI thread only. The environment must outlive every control built with it.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QFont>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "model/app_settings.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/theme.h"

namespace vornakit::ui_kit {

using model::CellColorPosition;
using model::CellProgressPosition;
using model::ColorIntensity;
using model::Contrast;

// The app settings the kit reads (main and clip-launcher sections), filled from the settings document by
// uiSettingsFrom(). Defaults are those of the default document.
struct UiSettings {
  double globalSizeFactor = 0.9;
  double roundness = 1.0;
  Contrast contrast = Contrast::m;
  ColorIntensity colorIntensity = ColorIntensity::pastel;
  bool tidyAppearance = true;
  bool displayDevStatusHints = true;
  bool displayTooltipIfHelpPanelHidden = true;
  bool showHelpPanel = true;
  bool preferNativePopupMenus = false;
  CellColorPosition cellColorPosition = CellColorPosition::fullCell;
  CellProgressPosition cellProgressPosition = CellProgressPosition::bottomLine;
  bool showCellSelectionAsCrosshair = true;
  bool showClipActivity = true;
  bool showMappings = false;
  friend bool operator==(const UiSettings&, const UiSettings&) = default;
};

UiSettings uiSettingsFrom(const model::Settings& settings);

// Time for delays (tooltips) and frame tickers (blinking, auto-scroll).
class Clock {
 public:
  using Duration = std::chrono::microseconds;
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  // Runs `callback` once after `delay`; resetting the handle first cancels it.
  [[nodiscard]] virtual platform::Subscription schedule(Duration delay, std::function<void()> callback) = 0;
  // Runs `callback` every `interval` until the handle is reset.
  [[nodiscard]] virtual platform::Subscription every(Duration interval, std::function<void()> callback) = 0;
};

// Qt timers on the event loop.
class SystemClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::steady_clock::now(); }
  platform::Subscription schedule(Duration delay, std::function<void()> callback) override;
  platform::Subscription every(Duration interval, std::function<void()> callback) override;
};

// Time that moves only when a test advances it; due callbacks run in time order inside advance().
class ManualClock final : public Clock {
 public:
  TimePoint now() const override { return now_; }
  platform::Subscription schedule(Duration delay, std::function<void()> callback) override;
  platform::Subscription every(Duration interval, std::function<void()> callback) override;
  void advance(Duration by);
  std::size_t pendingCount() const;

 private:
  struct Entry {
    std::uint64_t id;
    TimePoint due;
    Duration interval;  // zero: once
    std::function<void()> callback;
  };
  platform::Subscription add(Duration delay, Duration interval, std::function<void()> callback);
  TimePoint now_{};
  std::uint64_t nextId_ = 1;
  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
};

// Opens web pages. Only http and https addresses with a host are opened; anything else is refused.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  static bool isLaunchable(const QUrl& url);
  // True when the address was handed to the platform.
  bool open(const QUrl& url);

 protected:
  virtual bool launch(const QUrl& url) = 0;
};

class DesktopUrlLauncher final : public UrlLauncher {
 protected:
  bool launch(const QUrl& url) override;
};

class RecordingUrlLauncher final : public UrlLauncher {
 public:
  const std::vector<QUrl>& opened() const { return opened_; }

 protected:
  bool launch(const QUrl& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  std::vector<QUrl> opened_;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
};

class SystemClipboard final : public Clipboard {
 public:
  QString text() const override;
  void setText(const QString& text) override;
};

class MemoryClipboard final : public Clipboard {
 public:
  QString text() const override { return text_; }
  void setText(const QString& text) override { text_ = text; }

 private:
  QString text_;
};

// Identifies the help panel: the panel attaches itself when built; the help hover wrapper asks whether it
// is shown (it exists and is visible) to decide about tooltips.
class HelpPanelKey {
 public:
  void attach(QWidget* panel) { panel_ = panel; }
  // An environment made from another one asks the other's key (which must outlive this one).
  void follow(const HelpPanelKey* other) { other_ = other; }
  bool isShown() const { return other_ ? other_->isShown() : panel_ && panel_->isVisible(); }

 private:
  QPointer<QWidget> panel_;
  const HelpPanelKey* other_ = nullptr;
};

class BlinkClock;

class UiEnvironment {
 public:
  // Real services: Qt timers, the desktop's browser, the system clipboard.
  UiEnvironment();
  UiEnvironment(std::unique_ptr<Clock> clock, std::unique_ptr<UrlLauncher> urlLauncher,
                std::unique_ptr<Clipboard> clipboard);
  ~UiEnvironment();
  UiEnvironment(const UiEnvironment&) = delete;
  UiEnvironment& operator=(const UiEnvironment&) = delete;

  // The test set-up: ManualClock, RecordingUrlLauncher, MemoryClipboard, the default theme.
  static std::unique_ptr<UiEnvironment> forTests();

  platform::ObservableValue<UiSettings> settings;
  platform::ObservableValue<Theme> theme{buildSeedTheme()};
  // The app-wide hovered help; changed only through publishHoveredHelp().
  platform::ObservableValue<std::optional<HoveredHelp>> hoveredHelp;
  HelpPanelKey helpPanelKey;
  // Shell states the kit follows: blinking drawn still, the title-bar area fully opaque, the
  // expanded-choices flag of value editors taking effect.
  platform::ObservableValue<bool> stillDisplay{false};
  platform::ObservableValue<bool> titleBarAreaActive{true};
  platform::ObservableValue<bool> expandedChoicesEnabled{false};
  // Where the "doesn't exist yet" badges ask users to write (the documentation's contact).
  QString feedbackContact = QStringLiteral("info@example.org");
  // Told when a text field gains (true) or loses (false) the focus; the shell passes it on to the host.
  std::function<void(bool)> textEntryModeSink;

  void publishHoveredHelp(const std::optional<HelpItem>& item, bool hovered);

  Clock& clock() { return *clock_; }
  UrlLauncher& urlLauncher() { return *urlLauncher_; }
  Clipboard& clipboard() { return *clipboard_; }
  BlinkClock& blinkClock();

  // Shortcuts to the current settings and theme.
  const UiSettings& uiSettings() const { return settings.value(); }
  const Theme& currentTheme() const { return theme.value(); }
  double sizeFactor() const { return settings.value().globalSizeFactor; }
  double scaled(double logicalPixels) const { return logicalPixels * sizeFactor(); }
  double cornerRadius() const { return cornerRadiusFor(settings.value().roundness); }
  // The style as a font: family defaulted from the theme, size scaled by globalSizeFactor.
  QFont font(const TextStyle& style) const;
  QFont iconFont(double pixelSize) const;

  // Calls `onChange` whenever the settings or the theme change; hold the handle in the widget.
  [[nodiscard]] platform::Subscription watchLook(std::function<void()> onChange);

 private:
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<UrlLauncher> urlLauncher_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<BlinkClock> blinkClock_;
};

// Makes the bundled fonts (text, bold, logo, monospace, icons) known to Qt where the system has no face of the
// same family and style; call once after the QApplication exists. Returns false when one of them
// could not be loaded.
bool registerBundledFonts();

}  // namespace vornakit::ui_kit
