/*
 * Lays out two groups of controls around a centre view and keeps them in step with the watched
 * state. refresh() sorts changes into two kinds: a difference in Shape (page, contributor, centre
 * view, theme mode, look) makes rebuild() create the widgets anew, and the rest goes through
 * updateControls(), which sets icons, texts and actions on the widgets that exist. The settings
 * toggles write to the settings provider and do not touch their own button; the bar follows
 * through its watcher. The centre holds a connection notice, the page's own view or the animated
 * logo, whose timer repaints just the strip that the highlight touches.
 */
#include "app/frame/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/frame/help_menu.h"
#include "app/frame/instance_actions.h"
#include "app/theme/theme_presets.h"
#include "app/window/window_state.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/host_startup_gate.h"
#include "host_api/service_providers.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/child_wrappers.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/logos.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/screen_area_view.h"
#include "ui_kit/tappable_widget.h"
#include "ui_kit/text_views.h"
#include "ui_kit/title_bar_view.h"
#include "ui_kit/toolbar_toggle.h"

namespace vornakit::app {

using ui_kit::HelpItem;
using ui_kit::Icon;

namespace {

// The stretch of the shimmer's gradient that is not clear.
constexpr double kShimmerBandStart = 0.4;
constexpr double kShimmerBandEnd = 0.6;

}  // namespace

// Gives the part of `area` that the highlight can touch at `phase`. The geometry has to match
// ShimmerLogo::paintEvent(): if one changes without the other, parts of the highlight are not
// repainted and stay behind.
QRect shimmerBandRect(const QRect& area, double phase) {
  // This also keeps the width from being zero in the divisions below.
  if (area.isEmpty()) return {};
  // The same gradient line as the logo paints: from the top left, shifted, to the middle of the
  // right edge, shifted. Along it a point sits at ((x - x0) * w + (y - y0) * h / 2) / (w² + h² / 4).
  const double w = area.width();
  const double h = area.height();
  // Phases 0, 0.5 and 1 put the gradient's start one width left of the area, at its left edge and
  // one width right of it.
  const double x0 = area.left() + (phase * 2.0 - 1.0) * w;
  // The squared length of the gradient line (w, h / 2), which is the divisor in the formula above.
  const double length = w * w + h * h / 4.0;
  // The band's leftmost point is at the bottom, its rightmost at the top; antialiasing may tint a
  // pixel beyond either.
  constexpr double kMargin = 2.0;
  // The formula solved for x, at the bottom edge for the band's start and at the top edge for its
  // end. An area of 200 by 40 at phase 0.5 has x0 = 0 and length = 40400, so left is 76.8 - 2 =
  // 74.8 and right is 121.2 + 2 = 123.2.
  const double left = x0 + (kShimmerBandStart * length - h * h / 2.0) / w - kMargin;
  const double right = x0 + kShimmerBandEnd * length / w + kMargin;
  // QRect::bottom() is the last row inside the area, so 1 is added to reach its lower edge;
  // toAlignedRect() rounds outwards, here to the columns 74 to 123.
  const QRect band = QRectF(QPointF(left, area.top()), QPointF(right, area.bottom() + 1.0)).toAlignedRect();
  // Empty while the band is beside the area: at phase 0 the example's band ends at -76.8.
  return band & area;
}

namespace {

HelpItem frameHelp(const char* key, const char* title, const char* description) {
  return HelpItem::of(QStringLiteral("vornakit"), QString::fromLatin1(key))
      .titled(QString::fromLatin1(title))
      .described(QString::fromUtf8(description));
}

// The undo and redo help, with the operation they would revert or repeat as the detail.
HelpItem undoHelp(const QString& label) {
  HelpItem help = frameHelp("title-bar/undo", "Undo",
                            "Undoes the most recent operation performed within this Rondelay matrix.");
  help.detail = label;
  return help;
}

HelpItem redoHelp(const QString& label) {
  HelpItem help = frameHelp("title-bar/redo", "Redo",
                            "Redoes the most recent operation that was undone within this Rondelay matrix.");
  help.detail = label;
  return help;
}

// The word mark with a highlight that sweeps across it once every 40 s.
class ShimmerLogo : public ui_kit::LogoText {
 public:
  static constexpr std::chrono::seconds kPeriod{40};

  ShimmerLogo(ui_kit::UiEnvironment& env, QWidget* parent)
      : ui_kit::LogoText(env, QStringLiteral("vornakit"), env.currentTheme().colors.onSurface, 40, parent),
        env_(env) {
    // TitleBar::rebuild() recognises the logo by this name to centre it.
    setObjectName(QStringLiteral("appLogo"));
    startedAt_ = env.clock().now();
    // A sweep takes 400 ticks and moves the gradient by two widths, so each tick shifts it by
    // 1/200 of the width, which is one pixel for a logo 200 wide.
    ticker_ = env.clock().every(std::chrono::milliseconds(100), [this] { advance(); });
  }

  // Position of the sweep from 0 to 1.
  double phase() const {
    // Taken from the clock and not counted in ticks, so late ticks do not slow the sweep. At 50 s
    // the result is 10 / 40 = 0.25.
    const auto elapsed = std::chrono::duration<double>(env_.clock().now() - startedAt_).count();
    const double period = std::chrono::duration<double>(kPeriod).count();
    return std::fmod(elapsed, period) / period;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The plain word goes down first; where the gradient is clear, it shows through.
    ui_kit::LogoText::paintEvent(event);
    // The gradient runs from the top left to the middle of the right edge, moved from off the left
    // to off the right.
    const QRectF area = rect();
    const double shift = (phase() * 2.0 - 1.0) * area.width();
    QLinearGradient gradient(area.topLeft() + QPointF(shift, 0),
                             QPointF(area.right() + shift, area.top() + area.height() / 2.0));
    QColor highlight = env_.currentTheme().colors.primary;
    // The same colour with no alpha, so the edges of the band fade in opacity without passing
    // through another hue.
    QColor clear = highlight;
    clear.setAlpha(0);
    gradient.setColorAt(0.0, clear);
    gradient.setColorAt(kShimmerBandStart, clear);
    gradient.setColorAt(0.5, highlight);
    gradient.setColorAt(kShimmerBandEnd, clear);
    gradient.setColorAt(1.0, clear);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(logoFont());
    painter.setPen(QPen(QBrush(gradient), 1));
    // Has to be the word given to LogoText in the constructor, or the highlight misses the
    // letters.
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("vornakit"));
  }

 private:
  // Only the band moves: repaint where it was and where it is now (nothing while it is off the word).
  void advance() {
    const QRect band = shimmerBandRect(rect(), phase());
    // On the first tick after the band has left, `band` is empty but lastBand_ is not, and that
    // repaint removes the last trace.
    const QRect dirty = band | lastBand_;
    lastBand_ = band;
    if (!dirty.isEmpty()) update(dirty);
  }

  ui_kit::UiEnvironment& env_;
  ui_kit::Clock::TimePoint startedAt_;
  QRect lastBand_;
  // Declared last and so destroyed first, before the start time and the band that advance() reads.
  platform::Subscription ticker_;
};

}  // namespace

// The cycle runs from system to light to dark and back to system; a value outside the enumeration
// also leads to system.
model::AppThemeMode nextThemeMode(model::AppThemeMode mode) {
  switch (mode) {
    case model::AppThemeMode::system:
      return model::AppThemeMode::light;
    case model::AppThemeMode::light:
      return model::AppThemeMode::dark;
    case model::AppThemeMode::dark:
      return model::AppThemeMode::system;
  }
  return model::AppThemeMode::system;
}

double dimmedOpacity(double currentOpacity, double dimOpacity) {
  return currentOpacity == 1.0 ? std::max(dimOpacity, 0.2) : 1.0;
}

QString instanceInfoText(platform::ProviderContainer& container) {
  const auto& info = container.read(host_api::hostInfoProvider);
  const auto* value = info.valueOrNull();
  // Without host info the label is empty, and the instance id is not shown alone. A version text
  // of 2.1.0 and instance 3 give "2.1.0 #3".
  if (!value) return {};
  return QString::fromStdString(value->publicVersion.toString()) + QStringLiteral(" #") +
         QString::number(container.read(host_api::instanceIdProvider));
}

TitleBar::TitleBar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   platform::WindowFacade* window, FrameDialogs dialogs, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), window_(window), dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("titleBar"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // refresh() runs on changes of what is listed here, so another provider read in updateControls()
  // has to be added, or its control goes stale.
  watcher_
      .watch(container_, ui_kit::settingsStateProvider, currentPageProvider, windowFullScreenProvider,
             host_api::connectionProblemProvider, host_api::hostInfoProvider, host_api::instanceIdProvider,
             host_api::arrangementPlayStateProvider, ui_kit::highlightScreenAreasProvider,
             ui_kit::titleBarContributionProvider)
      // The theme can change without a settings change (REAPER's colours).
      .watchLook(env_);
  rebuild();
}

// Collects what the bar's structure depends on; as long as the result equals shape_, the existing
// widgets are kept.
TitleBar::Shape TitleBar::shapeFor(const ui_kit::TitleBarContribution& contribution) const {
  Shape shape;
  shape.page = container_.read(currentPageProvider);
  shape.contributor = container_.read(ui_kit::titleBarContributorProvider);
  // The connection notice takes precedence over a page's title view, and it does not appear in
  // embedded mode.
  if (!host_api::isEmbeddedMode(container_) && container_.read(host_api::connectionProblemProvider)) {
    shape.titleView = Shape::TitleView::connecting;
  } else if (contribution.titleView) {
    shape.titleView = Shape::TitleView::page;
    // The key is compared, not the callable that builds the view, so a different view under the
    // same key does not by itself cause a rebuild.
    shape.pageTitleView = contribution.titleViewKey;
  }
  // Part of the shape because the theme mode button gets its icon when it is built and
  // updateControls() does not touch it.
  shape.themeMode = container_.read(ui_kit::settingsStateProvider).main.themeMode;
  shape.theme = env_.currentTheme();
  shape.look = env_.uiSettings();
  return shape;
}

void TitleBar::refresh() {
  auto contribution = container_.read(ui_kit::titleBarContributionProvider);
  if (shapeFor(contribution) != shape_) return rebuild();
  // Stored even when the shape is equal, since the undo and redo entries may be new;
  // updateControls() reads them from this member.
  contribution_ = std::move(contribution);
  updateControls();
}

void TitleBar::updateControls() {
  const model::Settings& settings = container_.read(ui_kit::settingsStateProvider);
  if (fullScreen_) {
    // The window itself is asked, and the watched full-screen provider serves as the trigger.
    // Without a window the icon is the one for entering full screen.
    fullScreen_->setIcon(window_ && window_->isFullScreen() ? Icon::fullScreenExit : Icon::fullScreen);
  }
  if (navBarToggle_) navBarToggle_->setIcon(settings.main.showNavBar ? Icon::arrowLeft : Icon::menu);
  if (undo_) {
    undo_->setHelpItem(undoHelp(contribution_.undo ? contribution_.undo->label : QString()));
    // With no undo on offer an empty function replaces the former action, which may belong to a
    // page that is no longer shown.
    undo_->setOnPressed(contribution_.undo ? contribution_.undo->action : std::function<void()>{});
  }
  if (redo_) {
    redo_->setHelpItem(redoHelp(contribution_.redo ? contribution_.redo->label : QString()));
    redo_->setOnPressed(contribution_.redo ? contribution_.redo->action : std::function<void()>{});
  }
  if (themeSwitcher_) themeSwitcher_->setText(QString::fromStdString(themeTitleLabel(settings)));
  const auto playState = container_.read(host_api::arrangementPlayStateProvider);
  if (playPulsation_) {
    // The host's play state drives the pulsation, not the click, so the button does not pulsate
    // before the host reports that it plays.
    playPulsation_->setMode(isArrangementPlaying(playState) ? ui_kit::BlinkMode::pulsating
                                                            : ui_kit::BlinkMode::off);
  }
  if (pausePulsation_) {
    pausePulsation_->setMode(isArrangementPaused(playState) ? ui_kit::BlinkMode::pulsating
                                                            : ui_kit::BlinkMode::off);
  }
  if (helpMenu_) helpMenu_->setEntries(helpMenuEntries(env_, container_, dialogs_.openAbout));
  if (instanceInfo_) instanceInfo_->setText(instanceInfoText(container_));
}

// Relies on shape_ and contribution_ coming from the same reading: the page case calls
// contribution_.titleView without a test because shapeFor() chose that case only for a view that
// is set.
QWidget* TitleBar::buildTitleView(QWidget* parent) {
  if (shape_.titleView == Shape::TitleView::connecting) {
    auto* text = ui_kit::makeCentredText(env_, QString::fromLatin1(host_api::kConnectingText), parent);
    text->setObjectName(QStringLiteral("connectingNotice"));
    return text;
  }
  if (shape_.titleView == Shape::TitleView::page) {
    QWidget* view = contribution_.titleView(env_);
    // The page's builder is given no parent, so the view is handed to the holder here, which then
    // deletes it with the bar.
    view->setParent(parent);
    return view;
  }
  return new ShimmerLogo(env_, parent);
}

// Looks a control up by the path of its help key, such as "title-bar/undo". Deleted widgets and
// those without help are passed over, and null means that no control matches.
QWidget* TitleBar::control(const QString& helpKey) const {
  for (const auto& c : controls_) {
    if (!c) continue;
    auto* hover = ui_kit::HelpHover::of(c);
    if (hover && hover->item().key && hover->item().key->path == helpKey) return c;
  }
  return nullptr;
}

std::vector<QWidget*> TitleBar::controls() const {
  std::vector<QWidget*> out;
  for (const auto& c : controls_) {
    if (c) out.push_back(c);
  }
  return out;
}

void TitleBar::rebuild() {
  watcher_.discardPending();
  if (content_) {
    // A click on the theme mode button changes the shape and can lead here, so the old bar is only
    // hidden now and deleted once control is back in the event loop.
    layout()->removeWidget(content_);
    content_->hide();
    content_->deleteLater();
  }
  controls_.clear();
  // The shape is made from this same reading, so that the next refresh() compares against what was
  // really built.
  contribution_ = container_.read(ui_kit::titleBarContributionProvider);
  shape_ = shapeFor(contribution_);
  auto* container = &container_;
  // The handlers share a guarded pointer: a click after the window is gone does nothing.
  QPointer<platform::WindowFacade> window = window_;
  const bool embedded = host_api::isEmbeddedMode(container_);

  // Enters each button into controls_, where control() finds it. The button has no parent yet; it
  // goes to the TitleBarView at the end through the `left` and `right` lists.
  auto button = [&](Icon icon, HelpItem help, std::function<void()> action) -> QWidget* {
    ui_kit::IconTextButtonConfig config;
    config.icon = icon;
    config.helpItem = std::move(help);
    config.onPressed = std::move(action);
    auto* b = new ui_kit::IconTextButton(env_, std::move(config));
    controls_.emplace_back(b);
    return b;
  };
  // Changes a copy and sets it as a whole, so that the change goes through the container and
  // reaches those who watch the settings.
  auto updateSettings = [container](auto change) {
    auto next = container->read(ui_kit::settingsStateProvider);
    change(next);
    container->set(ui_kit::settingsStateProvider, next);
  };

  std::vector<QWidget*> left;
  left.push_back(button(
      Icon::close, frameHelp("title-bar/close-window", "Close window", "Closes the app window.\n"), [window] {
        if (window) window->close();
      }));
  // The texts, icons and actions that follow the state are set by updateControls() below.
  left.push_back(button(
      Icon::fullScreen,
      frameHelp("title-bar/full-screen", "Full screen", "Toggles between full-screen and windowed mode."),
      [container, window] {
        if (window) toggleFullScreen(*container, *window);
      }));
  // The cast holds because button() makes an IconTextButton and returns it as a QWidget* just to
  // fit the list.
  fullScreen_ = static_cast<ui_kit::IconTextButton*>(left.back());
  {
    ui_kit::IconTextButtonConfig move;
    move.icon = Icon::moveWindow;
    move.helpItem =
        frameHelp("title-bar/move-window", "Move window",
                  "Drag this button to move the window. Useful when the window is very narrow, in which "
                  "case the main drag area in the center will disappear.");
    move.cursor = Qt::OpenHandCursor;
    // The button has no press action of its own, and this flag keeps it active all the same; the
    // dragging is the work of the WindowGrabHandle around it.
    move.activeWithoutAction = true;
    auto* moveButton = new ui_kit::IconTextButton(env_, std::move(move));
    // The inner button is registered, not its wrapper, because the help item that control() looks
    // for is on the button.
    controls_.emplace_back(moveButton);
    left.push_back(new ui_kit::WindowGrabHandle(moveButton));
  }
  left.push_back(button(Icon::menu,
                        frameHelp("title-bar/toggle-nav-bar", "Toggle navigation bar",
                                  "Shows or hides the navigation bar on the left."),
                        [updateSettings] {
                          updateSettings([](model::Settings& s) { s.main.showNavBar = !s.main.showNavBar; });
                        }));
  navBarToggle_ = static_cast<ui_kit::IconTextButton*>(left.back());
  {
    const HelpItem help =
        frameHelp("title-bar/theme-mode", "Theme mode",
                  "Switches between dark, light, and automatic theme modes. In automatic mode, the "
                  "app will follow your system's theme settings.");
    auto next = [updateSettings] {
      updateSettings([](model::Settings& s) { s.main.themeMode = nextThemeMode(s.main.themeMode); });
    };
    // The icon shows the mode in force, not the one that a click leads to.
    switch (shape_.themeMode) {
      case model::AppThemeMode::system:
        left.push_back(button(Icon::themeModeAuto, help, next));
        break;
      case model::AppThemeMode::light:
        left.push_back(button(Icon::lightMode, help, next));
        break;
      case model::AppThemeMode::dark:
        left.push_back(button(Icon::darkMode, help, next));
        break;
    }
  }
  left.push_back(
      button(Icon::dim,
             frameHelp("title-bar/dim", "Dim",
                       "Toggles between a transparent and opaque window. Useful for quickly having a look "
                       "what REAPER is doing under the hood ;)"),
             [container, window] {
               if (!window) return;
               // Opacity and setting are both read at the click, so a changed dim setting applies
               // without a rebuild.
               window->setOpacity(dimmedOpacity(
                   window->opacity(), container->read(ui_kit::settingsStateProvider).main.dimOpacity));
             }));
  left.push_back(button(Icon::settings,
                        frameHelp("title-bar/settings", "Settings", "Opens the central settings dialog."),
                        dialogs_.openSettings));
  left.push_back(
      button(Icon::refresh,
             frameHelp("title-bar/refresh", "Refresh",
                       "Refreshes the displayed information.\n\nPressing this button is typically not "
                       "required during normal operation. However, if there are any issues preventing "
                       "Vornakit from displaying the latest information automatically, this button can "
                       "help resolve the problem."),
             [container] { app::refresh(*container); }));
  left.push_back(button(Icon::undo, undoHelp(QString()), {}));
  undo_ = static_cast<ui_kit::IconTextButton*>(left.back());
  left.push_back(button(Icon::redo, redoHelp(QString()), {}));
  redo_ = static_cast<ui_kit::IconTextButton*>(left.back());
  {
    ui_kit::IconTextButtonConfig switcher;
    switcher.text = QString();
    switcher.helpItem =
        frameHelp("title-bar/theme-switcher", "Quick theme switcher", "Cycle through all available themes.");
    switcher.onPressed = [container] { selectNextTheme(*container); };
    auto* b = new ui_kit::IconTextButton(env_, std::move(switcher));
    b->setObjectName(QStringLiteral("themeSwitcher"));
    controls_.emplace_back(b);
    left.push_back(b);
    themeSwitcher_ = b;
  }

  std::vector<QWidget*> right;
  // The page's own items come first in the right group. They are not entered into controls_, so
  // control() and controls() leave them out.
  for (const auto& item : contribution_.extraItems) right.push_back(item(env_));
  right.push_back(
      button(Icon::panic,
             frameHelp("title-bar/panic-midi", "Panic",
                       "Attempts to stops all currently playing MIDI notes. Whenever you experience "
                       "hanging notes, press this button."),
             [container] { midiPanic(*container); }));
  right.push_back(button(
      Icon::save, frameHelp("title-bar/save-project", "Save project", "Saves the current REAPER project"),
      [container] { saveProject(*container); }));
  {
    QWidget* play = button(
        Icon::play,
        frameHelp("title-bar/play-arrangement", "Play arrangement", "Starts playing the REAPER arrangement"),
        [container] { playArrangement(*container); });
    // The row gets the wrapper, while the button inside stays the registered control. Pulsation
    // starts off, and updateControls() sets the real mode.
    playPulsation_ = new ui_kit::PulsatingView(env_, play, ui_kit::BlinkMode::off);
    playPulsation_->setObjectName(QStringLiteral("playPulsation"));
    right.push_back(playPulsation_);
  }
  right.push_back(button(
      Icon::stop, frameHelp("title-bar/stop-arrangement", "Stop arrangement", "Stops the REAPER arrangement"),
      [container] { stopArrangement(*container); }));
  {
    QWidget* pause =
        button(Icon::pause,
               frameHelp("title-bar/pause-arrangement", "Pause arrangement", "Pauses the REAPER arrangement"),
               [container] { pauseArrangement(*container); });
    pausePulsation_ = new ui_kit::PulsatingView(env_, pause, ui_kit::BlinkMode::off);
    pausePulsation_->setObjectName(QStringLiteral("pausePulsation"));
    right.push_back(pausePulsation_);
  }
  {
    ui_kit::IconTextButtonConfig help;
    help.icon = Icon::help;
    help.helpItem = frameHelp("title-bar/help", "Help", "Shows a help menu");
    // Starts without entries; updateControls() fills them in before this function returns.
    helpMenu_ = new ui_kit::MenuButton(env_, std::move(help), {});
    helpMenu_->setObjectName(QStringLiteral("helpMenuButton"));
    controls_.emplace_back(helpMenu_);
    right.push_back(helpMenu_);
  }
  {
    // In embedded mode a tap does nothing, in line with the navigation rail, which has no instance
    // picker there.
    auto* info =
        new ui_kit::TappableWidget(embedded ? std::function<void()>{} : dialogs_.openInstancePicker, nullptr);
    info->setObjectName(QStringLiteral("instanceInfo"));
    ui_kit::HelpHover::attach(
        env_, info,
        frameHelp("title-bar/vornakit-info", "Vornakit Info",
                  "Shows the version number of the controlled Vornakit plug-in as well as the "
                  "numeric ID of the Vornakit instance to which this App window is connected."));
    auto* column = new QVBoxLayout(info);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* label = ui_kit::makePlainLabel(QString(), info);
    instanceInfo_ = label;
    label->setObjectName(QStringLiteral("instanceInfoLabel"));
    QFont font = env_.font(env_.currentTheme().text.bodySmall);
    // Replaces the size that came with the style, so the label is 10 pixels high in type whatever
    // the theme asks for.
    font.setPixelSize(10);
    label->setFont(font);
    column->addWidget(label, 0, Qt::AlignRight);
    if (contribution_.showToolbarToggle) {
      auto* toggle = new ui_kit::ToolbarToggle(env_, container_, info);
      toolbarToggle_ = toggle;
      column->addWidget(toggle, 0, Qt::AlignRight);
    } else {
      // Cleared, or the member would still name the toggle of the bar just taken down.
      toolbarToggle_ = nullptr;
    }
    controls_.emplace_back(info);
    right.push_back(info);
  }

  auto* titleHolder = new QWidget;
  auto* titleLayout = new QHBoxLayout(titleHolder);
  titleLayout->setContentsMargins(0, 0, 0, 0);
  titleView_ = buildTitleView(titleHolder);
  // The logo keeps its own size in the middle, while a notice or a page's view may fill the whole
  // width.
  if (titleView_->objectName() == QStringLiteral("appLogo")) {
    titleLayout->addWidget(titleView_, 1, Qt::AlignCenter);
  } else {
    titleLayout->addWidget(titleView_, 1);
  }
  auto* bar = new ui_kit::TitleBarView(env_, left, titleHolder, right,
                                       static_cast<bool>(contribution_.titleView), this);
  content_ = bar;
  layout()->addWidget(bar);
  // Has to come last: it needs the widgets made above, and undo and redo have no action until it
  // has run.
  updateControls();
}

}  // namespace vornakit::app
