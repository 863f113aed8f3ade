/*
 * Builds the bar with the window, transport and settings buttons around a title area, and keeps it
 * in step with the providers and the theme. The current page supplies a contribution with undo,
 * redo, a title view and shortcuts; rebuild() creates the widgets from it and ends in
 * updateControls(), which sets the texts, icons and actions that follow the state. refresh()
 * condenses whatever needs new widgets into a Shape and compares it with the stored one: if they
 * differ it rebuilds, otherwise it only updates the existing widgets.
 */
#include "app/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/documentation_link.h"
#include "app/glyph_button.h"
#include "app/help_menu.h"
#include "app/instance_actions.h"
#include "app/theme_presets.h"
#include "app/toolbar_toggle.h"
#include "app/window_state.h"
#include "generated/commands.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/global_state.h"
#include "host_api/host_startup_gate.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "host_api/services.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/logos.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/shell_views.h"
#include "ui_kit/small_views.h"

namespace vornakit::app {

using ui_kit::HelpItem;
using ui_kit::Icon;

const platform::Provider<std::shared_ptr<ClipLauncherIntents>> clipLauncherIntentsProvider{
    "clipLauncherIntentsProvider", [](platform::Ref& ref) {
      // Keeps the one shared object between reads, so the key actions of
      // clipLauncherContribution() reach the same ClipLauncherIntents each time.
      ref.keepAlive();
      return std::make_shared<ClipLauncherIntents>();
    }};

namespace {

// Key and title are read as Latin-1 and only the description as UTF-8, so characters beyond
// Latin-1 belong in the description alone.
HelpItem frameHelp(const char* key, const char* title, const char* description) {
  return HelpItem::of(QStringLiteral("vornakit"), QString::fromLatin1(key))
      .titled(QString::fromLatin1(title))
      .described(QString::fromUtf8(description));
}

// The undo and redo help, with the operation they would revert or repeat as the detail.
HelpItem undoHelp(const QString& label) {
  HelpItem help = frameHelp("title-bar/undo", "Undo",
                            "Undoes the most recent operation performed within this Rondelay matrix.");
  // Empty when there is nothing to undo, since updateControls() then passes an empty label.
  help.detail = label;
  return help;
}

HelpItem redoHelp(const QString& label) {
  HelpItem help = frameHelp("title-bar/redo", "Redo",
                            "Redoes the most recent operation that was undone within this Rondelay matrix.");
  help.detail = label;
  return help;
}

// Looks up the service at the moment of the call, so an action that kept only the container
// pointer sends the matrix id that is valid when it runs.
void triggerMatrix(platform::ProviderContainer& container, generated::TriggerMatrixAction action) {
  const auto service = container.read(host_api::matrixServiceProvider);
  generated::TriggerMatrixRequest request;
  request.set_matrixid(service->matrixId());
  request.set_action(action);
  service->send(request);
}

// The word mark with a highlight that sweeps across it once every 40 s.
class ShimmerLogo : public ui_kit::LogoText {
 public:
  static constexpr std::chrono::seconds kPeriod{40};

  ShimmerLogo(ui_kit::UiEnvironment& env, QWidget* parent)
      : ui_kit::LogoText(env, QStringLiteral("vornakit"), env.currentTheme().colors.onSurface, 40, parent),
        env_(env) {
    setObjectName(QStringLiteral("appLogo"));
    startedAt_ = env.clock().now();
    // Repaints ten times a second. One sweep of 40 s thus takes 400 steps, each moving the
    // highlight by half a percent of the width.
    ticker_ = env.clock().every(std::chrono::milliseconds(100), [this] { update(); });
  }

  // Position of the sweep from 0 to 1.
  double phase() const {
    // Computed from the clock and not by counting ticks, so late or skipped repaints do not slow
    // the sweep. After 50 s, fmod(50, 40) is 10 and the phase 0.25; it restarts at 0 and never
    // reaches 1.
    const auto elapsed = std::chrono::duration<double>(env_.clock().now() - startedAt_).count();
    const double period = std::chrono::duration<double>(kPeriod).count();
    return std::fmod(elapsed, period) / period;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The plain word mark goes first; the highlighted text is then drawn over it.
    ui_kit::LogoText::paintEvent(event);
    // The gradient runs from the top left to the middle of the right edge, moved from off the left
    // to off the right.
    const QRectF area = rect();
    // Phase 0 gives minus one width, 0.5 gives 0 and a phase near 1 almost plus one width. At a
    // width of 200, phase 0.25 shifts the gradient by -100.
    const double shift = (phase() * 2.0 - 1.0) * area.width();
    QLinearGradient gradient(area.topLeft() + QPointF(shift, 0),
                             QPointF(area.right() + shift, area.top() + area.height() / 2.0));
    QColor highlight = env_.currentTheme().colors.primary;
    // The highlight colour at alpha 0: outside the band between the stops 0.4 and 0.6 nothing is
    // added, and the text painted by the base class shows unchanged.
    QColor clear = highlight;
    clear.setAlpha(0);
    gradient.setColorAt(0.0, clear);
    gradient.setColorAt(0.4, clear);
    gradient.setColorAt(0.5, highlight);
    gradient.setColorAt(0.6, clear);
    gradient.setColorAt(1.0, clear);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(logoFont());
    // Text is filled with the pen's brush, so a gradient pen colours the letters themselves and
    // leaves the area around them alone.
    painter.setPen(QPen(QBrush(gradient), 1));
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("vornakit"));
  }

 private:
  ui_kit::UiEnvironment& env_;
  ui_kit::Clock::TimePoint startedAt_;
  platform::Subscription ticker_;
};

// A label that runs an action on a click (the info label opens the instance picker).
class ClickableBox : public QWidget {
 public:
  ClickableBox(std::function<void()> onClick, QWidget* parent)
      : QWidget(parent), onClick_(std::move(onClick)) {
    // An empty action makes the box inert, and the ordinary cursor shows it.
    if (onClick_) setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Counts only when the left button is released over the box, so dragging off it before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && onClick_ && rect().contains(event->position().toPoint())) {
      // The action may lead to a rebuild that destroys this box while the action still runs. The
      // local copy keeps the function alive, and no member is touched after the call.
      auto run = onClick_;
      run();
    }
  }

 private:
  std::function<void()> onClick_;
};

QWidget* centredText(ui_kit::UiEnvironment& env, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Keeps Qt from guessing that a text with markup characters is rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(env.font(env.currentTheme().text.body));
  return label;
}

}  // namespace

// Cycles system, light, dark and back to system. There is no default label, so a compiler can warn
// when a new mode has no case; the return at the end covers values outside the enumerators.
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
  // Any opacity other than exactly 1.0 counts as dimmed and goes back to opaque. The lower limit
  // keeps the window visible: from 1.0 a setting of 0.05 gives 0.2, and the next press gives 1.0
  // again.
  return currentOpacity == 1.0 ? std::max(dimOpacity, 0.2) : 1.0;
}

// Empty until the host info has a value. With the version text "1.2.3" and instance id 7 it gives
// "1.2.3 #7".
QString instanceInfoText(platform::ProviderContainer& container) {
  const auto& info = container.read(host_api::hostInfoProvider);
  const auto* value = info.valueOrNull();
  if (!value) return {};
  return QString::fromStdString(value->publicVersion.toString()) + QStringLiteral(" #") +
         QString::number(container.read(host_api::instanceIdProvider));
}

HelpItem tempoDetectionHintHelp() {
  // Documentation anchors of the same form as documentationLink() gives.
  const QString base = QString::fromStdString(documentationBaseUrl()) + QStringLiteral("rondelay/goto#");
  const QString recordingLink = base + QStringLiteral("feature-tempo-detection");
  const QString settingLink =
      base + QStringLiteral("inspector-matrix-recording-allow-tempo-detection-recording");
  // The description is Markdown pieced together around the two links: a literal before a link ends
  // in "](" and the one after it starts with ")", so these pieces must stay in pairs.
  return HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("title-bar/tempo-detection-recording-hint"))
      .titled(QStringLiteral("Tempo detection recording hint"))
      .described(
          QStringLiteral("Rondelay is stopped and the metronome is disabled. When you record a clip now, "
                         "Rondelay will initiate a [tempo detection recording](") +
          recordingLink +
          QStringLiteral(").\n\nIf you would like to do a count-in recording instead, enable the metronome."
                         "\n\nYou can [disable this special behavior](") +
          settingLink + QStringLiteral(") in the matrix recording settings."));
}

StatusIndicator clipLauncherStatusIndicator(platform::ProviderContainer& container) {
  // The order sets the priority: with offline clips present, the tempo detection hint is not shown
  // even when its conditions hold.
  if (!container.read(host_api::offlineClipIdsProvider).empty()) return StatusIndicator::offlineClips;
  const bool allowsTempoDetection =
      container.read(host_api::matrixSettingsProvider).clipRecordSettings.allowTempoDetectionRecording;
  // Needs all three at once: the matrix settings allow it, silence mode is on and the click is
  // off. Turning on the metronome is therefore enough to remove the hint.
  if (allowsTempoDetection && container.read(host_api::silenceModeProvider) &&
      !container.read(host_api::matrixRuntimeStateProvider).clickEnabled) {
    return StatusIndicator::tempoDetectionHint;
  }
  return StatusIndicator::none;
}

TitleBarContribution clipLauncherContribution(ui_kit::UiEnvironment& env,
                                              platform::ProviderContainer& container) {
  TitleBarContribution c;
  // The lambdas below outlive this call, so they keep pointers and not the references'
  // surroundings. The container and the environment must live at least as long as the
  // contribution.
  auto* containerPtr = &container;
  auto* envPtr = &env;
  const auto& history = container.read(host_api::matrixRuntimeStateProvider).historyState;
  // An empty label means that there is nothing to undo. The entry then stays unset, which leaves
  // the button without an action and the "undo" shortcut without an entry in c.actions.
  if (!history.undolabel().empty()) {
    c.undo = HistoryEntry{QString::fromStdString(history.undolabel()), [containerPtr] {
                            containerPtr->read(host_api::matrixServiceProvider)->undoMatrix();
                          }};
  }
  if (!history.redolabel().empty()) {
    c.redo = HistoryEntry{QString::fromStdString(history.redolabel()), [containerPtr] {
                            triggerMatrix(*containerPtr, generated::TRIGGER_MATRIX_ACTION_REDO);
                          }};
  }
  switch (clipLauncherStatusIndicator(container)) {
    case StatusIndicator::offlineClips:
      // Two std::function objects cannot be compared, so this key stands in for the view in the
      // Shape; a different view needs a different key, or refresh() would keep the old widget.
      c.titleViewKey = "offlineClips";
      // A factory and not a finished widget: refresh() computes a contribution at each call, and
      // widgets are created only when buildTitleView() runs it. That method also gives the row its
      // parent.
      c.titleView = [envPtr, containerPtr]() -> QWidget* {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("offlineClipsNotice"));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(5);
        // Together with the stretch at the end this centres the text and the button as a pair.
        layout->addStretch(1);
        auto* attention = new QLabel(QString::fromLatin1(kOfflineClipsText), row);
        attention->setTextFormat(Qt::PlainText);
        QFont font = envPtr->font(envPtr->currentTheme().text.label);
        font.setBold(true);
        attention->setFont(font);
        // The colour is fixed in the style sheet when the view is built. A new theme still reaches
        // it, since the theme is part of the Shape and a change of it rebuilds the bar.
        attention->setStyleSheet(
            QStringLiteral("color: %1;").arg(envPtr->currentTheme().colors.error.name()));
        ui_kit::HelpHover::attach(
            *envPtr, attention,
            HelpItem::titledOnly(QStringLiteral("Some clips are offline"))
                .described(
                    QStringLiteral("This means that you have at least one audio clip in the matrix whose "
                                   "audio file could not be found or loaded.\n\nImpacted matrix slots are "
                                   "marked with a red exclamation mark.")));
        layout->addWidget(attention);
        ui_kit::IconTextButtonConfig reload;
        reload.text = QStringLiteral("Try reloading clips");
        reload.helpItem =
            HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("title-bar/reload-all-clips"))
                .described(
                    QStringLiteral("This will reload all clips including the audio clips along with their "
                                   "audio files.\n\nYou can press this button after moving the audio files "
                                   "to their correct locations."));
        reload.onPressed = [containerPtr] {
          triggerMatrix(*containerPtr, generated::TRIGGER_MATRIX_ACTION_RELOAD_ALL_CLIPS);
        };
        layout->addWidget(new ui_kit::IconTextButton(*envPtr, std::move(reload), row));
        layout->addStretch(1);
        return row;
      };
      break;
    case StatusIndicator::tempoDetectionHint:
      c.titleViewKey = "tempoDetectionHint";
      c.titleView = [envPtr]() -> QWidget* {
        auto* hint = new ui_kit::EllipsisText(*envPtr, QString::fromLatin1(kTempoDetectionHint));
        hint->setObjectName(QStringLiteral("tempoDetectionHint"));
        ui_kit::HelpHover::attach(*envPtr, hint, tempoDetectionHintHelp());
        return hint;
      };
      break;
    case StatusIndicator::none:
      break;
  }
  c.showToolbarToggle = true;
  using Match = KeyBinding::Match;
  // The last column is the key into c.actions. "undo" and "redo" are listed even with an empty
  // history, when c.actions has no entry for them, so a lookup must allow for a missing one.
  c.shortcuts = {
      {Match::key, Qt::Key_Space, true, "space"},
      {Match::key, Qt::Key_M, false, "toggleClick"},
      {Match::key, Qt::Key_T, false, "tapTempo"},
      {Match::key, Qt::Key_F2, false, "F2"},
      {Match::key, Qt::Key_E, false, "E"},
      {Match::key, Qt::Key_Q, false, "Q"},
      {Match::key, Qt::Key_O, false, "O"},
      {Match::key, Qt::Key_A, false, "A"},
      {Match::undo, 0, false, "undo"},
      {Match::redo, 0, false, "redo"},
  };
  // Silence mode is read at the key press and not when the contribution is built, so the same key
  // alternates between starting the ignited clips and entering silence mode.
  c.actions["space"] = [containerPtr] {
    triggerMatrix(*containerPtr, containerPtr->read(host_api::silenceModeProvider)
                                     ? generated::TRIGGER_MATRIX_ACTION_PLAY_ALL_IGNITED_CLIPS
                                     : generated::TRIGGER_MATRIX_ACTION_ENTER_SILENCE_MODE);
  };
  c.actions["toggleClick"] = [containerPtr] {
    triggerMatrix(*containerPtr, generated::TRIGGER_MATRIX_ACTION_TOGGLE_CLICK);
  };
  c.actions["tapTempo"] = [containerPtr] {
    triggerMatrix(*containerPtr, generated::TRIGGER_MATRIX_ACTION_TAP_TEMPO);
  };
  // These keys have no effect of their own here; they are handed by name to the shared
  // ClipLauncherIntents.
  for (const char* key : {"F2", "E", "Q", "O", "A"}) {
    // `k` is an own std::string inside the lambda, independent of the loop variable.
    c.actions[key] = [containerPtr, k = std::string(key)] {
      containerPtr->read(clipLauncherIntentsProvider)->run(k);
    };
  }
  // Shortcut and button share one action, so they cannot drift apart.
  if (c.undo) c.actions["undo"] = c.undo->action;
  if (c.redo) c.actions["redo"] = c.redo->action;
  return c;
}

TitleBarContribution contributionFor(const PageLocation& location, ui_kit::UiEnvironment& env,
                                     platform::ProviderContainer& container) {
  if (std::holds_alternative<RondelayLocation>(location)) return clipLauncherContribution(env, container);
  // Other pages get no undo or redo, no shortcuts and no toolbar toggle, and their title area
  // falls back to the logo.
  return {};
}

TitleBar::TitleBar(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   platform::WindowFacade* window, FrameDialogs dialogs, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), window_(window), dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("titleBar"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The providers that feed the contribution, the Shape and updateControls() have to be listed
  // here. Reading a new one in those places without adding it would leave the bar showing an old
  // value until something else changes.
  watcher_
      .watch(container_, ui_kit::settingsStateProvider, currentPageProvider, windowFullScreenProvider,
             host_api::connectionProblemProvider, host_api::hostInfoProvider, host_api::instanceIdProvider,
             host_api::arrangementPlayStateProvider, highlightScreenAreasProvider,
             host_api::matrixRuntimeStateProvider, host_api::silenceModeProvider,
             host_api::matrixSettingsProvider, host_api::offlineClipIdsProvider)
      // The theme can change without a settings change (REAPER's colours).
      .watchLook(env_);
  // The first build: content_ is still null, so there is nothing to take down.
  rebuild();
}

// Takes the contribution as an argument, so that refresh() can test a new one before it replaces
// contribution_. Whatever is fixed when the widgets are created has to enter the Shape, or a
// change of it would not show.
TitleBar::Shape TitleBar::shapeFor(const TitleBarContribution& contribution) const {
  Shape shape;
  shape.page = container_.read(currentPageProvider);
  // The connection notice takes precedence over a view of the page, and in embedded mode it is
  // never shown.
  if (!host_api::isEmbeddedMode() && container_.read(host_api::connectionProblemProvider)) {
    shape.titleView = Shape::TitleView::connecting;
  } else if (contribution.titleView) {
    shape.titleView = Shape::TitleView::page;
    shape.pageTitleView = contribution.titleViewKey;
  }
  // Needed besides the theme: moving from system to dark may leave the colours as they are, yet
  // the mode button must become another widget.
  shape.themeMode = container_.read(ui_kit::settingsStateProvider).main.themeMode;
  shape.theme = env_.currentTheme();
  shape.look = env_.uiSettings();
  return shape;
}

void TitleBar::refresh() {
  auto contribution = contributionFor(container_.read(currentPageProvider), env_, container_);
  // The page is part of the Shape, so a page change rebuilds. A new undo label, in contrast,
  // leaves the Shape equal and only reaches the existing button through updateControls().
  if (shapeFor(contribution) != shape_) return rebuild();
  // Must come before updateControls(), which takes the undo and redo entries from contribution_.
  contribution_ = std::move(contribution);
  updateControls();
}

// Creates no bar widgets and can run any number of times; rebuild() relies on it to give the fresh
// ones their first state.
void TitleBar::updateControls() {
  const model::Settings& settings = container_.read(ui_kit::settingsStateProvider);
  if (fullScreen_) {
    // The icon shows what a press would do, so a full-screen window gets the exit icon; without a
    // window it is the enter icon.
    fullScreen_->setIcon(window_ && window_->isFullScreen() ? Icon::fullScreenExit : Icon::fullScreen);
  }
  if (navBarToggle_) navBarToggle_->setIcon(settings.main.showNavBar ? Icon::arrowLeft : Icon::menu);
  if (undo_) {
    undo_->setHelpItem(undoHelp(contribution_.undo ? contribution_.undo->label : QString()));
    // Setting an empty function matters: the button would otherwise keep the action of an entry
    // that has left the history.
    undo_->setOnPressed(contribution_.undo ? contribution_.undo->action : std::function<void()>{});
  }
  if (redo_) {
    redo_->setHelpItem(redoHelp(contribution_.redo ? contribution_.redo->label : QString()));
    redo_->setOnPressed(contribution_.redo ? contribution_.redo->action : std::function<void()>{});
  }
  if (themeSwitcher_) themeSwitcher_->setText(QString::fromStdString(themeTitleLabel(settings)));
  const auto playState = container_.read(host_api::arrangementPlayStateProvider);
  if (playPulsation_) {
    // The wrapper around the button blinks, not the button itself, so play and pause can change
    // here without touching their icons or actions.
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

// Relies on shape_ and contribution_ having been set from the same contribution, as rebuild() does
// just before.
QWidget* TitleBar::buildTitleView(QWidget* parent) {
  if (shape_.titleView == Shape::TitleView::connecting) {
    auto* text = centredText(env_, QString::fromLatin1(host_api::kConnectingText), parent);
    text->setObjectName(QStringLiteral("connectingNotice"));
    return text;
  }
  if (shape_.titleView == Shape::TitleView::page) {
    // shapeFor() picks `page` only when titleView is set, so the call needs no test; calling an
    // empty std::function would throw.
    QWidget* view = contribution_.titleView();
    view->setParent(parent);
    return view;
  }
  return new ShimmerLogo(env_, parent);
}

// Finds a control by the path of its help key, which makes that key its identity: two controls
// with the same key would yield the first one added. Null entries and controls without help or key
// are passed over, and null is returned when nothing matches.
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

// Replaces the whole content of the bar. The order matters: the contribution first, then the Shape
// made from it, then the widgets that read both, and updateControls() at the very end.
void TitleBar::rebuild() {
  // Everything is read afresh below, so an update still waiting in the watcher would only repeat
  // the work.
  watcher_.discardPending();
  if (content_) {
    layout()->removeWidget(content_);
    content_->hide();
    // The click that led here can come from a button inside the old content, for instance the
    // theme mode button. Deleting it at once would destroy it within its own event handler, so it
    // is hidden now and deleted later.
    content_->deleteLater();
  }
  // The old widgets still exist for a moment; clearing the list keeps control() and controls()
  // from returning them.
  controls_.clear();
  contribution_ = contributionFor(container_.read(currentPageProvider), env_, container_);
  shape_ = shapeFor(contribution_);
  auto* container = &container_;
  // Becomes null when the window is destroyed, and the actions test it when they run, since a
  // button may outlive the window.
  QPointer<platform::WindowFacade> window = window_;
  const bool embedded = host_api::isEmbeddedMode();

  // Creates a button without a parent and records it for control(). It captures by reference and
  // so may be used only within this call, whereas the actions passed to it must capture by value.
  auto button = [&](Icon icon, HelpItem help, std::function<void()> action) -> QWidget* {
    ui_kit::IconTextButtonConfig config;
    config.icon = icon;
    config.helpItem = std::move(help);
    config.onPressed = std::move(action);
    auto* b = new ui_kit::IconTextButton(env_, std::move(config));
    controls_.emplace_back(b);
    return b;
  };
  auto glyph = [&](char32_t codePoint, HelpItem help, std::function<void()> action) -> QWidget* {
    GlyphButton::Config config;
    config.glyph = glyphText(codePoint);
    config.helpItem = std::move(help);
    config.onPressed = std::move(action);
    auto* b = new GlyphButton(env_, std::move(config));
    controls_.emplace_back(b);
    return b;
  };
  // Changes a copy of the current settings and stores it as a whole, so the other fields keep the
  // values they have at the moment of the press. It is copied into button actions and therefore
  // captures only the container pointer.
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
  // The cast is valid because button() creates nothing but IconTextButton; results of glyph() must
  // not be cast like this.
  fullScreen_ = static_cast<ui_kit::IconTextButton*>(left.back());
  {
    ui_kit::IconTextButtonConfig move;
    move.icon = Icon::moveWindow;
    move.helpItem =
        frameHelp("title-bar/move-window", "Move window",
                  "Drag this button to move the window. Useful when the window is very narrow, in which "
                  "case the main drag area in the center will disappear.");
    move.cursor = Qt::OpenHandCursor;
    // This button has no onPressed: the WindowGrabHandle around it does the moving.
    move.activeWithoutAction = true;
    auto* moveButton = new ui_kit::IconTextButton(env_, std::move(move));
    // The inner button is recorded because it carries the help item that control() looks at, while
    // the layout gets the handle around it.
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
    // Uses the mode stored in the Shape, so the button matches the value that refresh() compares
    // with later. The automatic mode is drawn as a glyph and the other two as icons, which is why
    // a mode change needs a new widget.
    switch (shape_.themeMode) {
      case model::AppThemeMode::system:
        left.push_back(glyph(kGlyphBrightnessAuto, help, next));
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
  // Starts with neither label nor action; updateControls() supplies both from contribution_.
  left.push_back(button(Icon::undo, undoHelp(QString()), {}));
  undo_ = static_cast<ui_kit::IconTextButton*>(left.back());
  left.push_back(button(Icon::redo, redoHelp(QString()), {}));
  redo_ = static_cast<ui_kit::IconTextButton*>(left.back());
  {
    ui_kit::IconTextButtonConfig switcher;
    switcher.text = QString();
    switcher.helpItem =
        frameHelp("title-bar/theme-switcher", "Quick theme switcher", "Cycle through all available themes.");
    // Only the settings change here. The label follows through updateControls(), or through a
    // rebuild when the new preset alters the theme or its mode.
    switcher.onPressed = [container] { selectNextTheme(*container); };
    auto* b = new ui_kit::IconTextButton(env_, std::move(switcher));
    b->setObjectName(QStringLiteral("themeSwitcher"));
    controls_.emplace_back(b);
    left.push_back(b);
    themeSwitcher_ = b;
  }

  std::vector<QWidget*> right;
  // Items of the page come first on the right side, before the fixed buttons.
  for (const auto& item : contribution_.extraItems) right.push_back(item());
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
    // The pulsating wrapper goes into the layout, while controls_ holds the button inside it.
    playPulsation_ = new ui_kit::PulsatingView(env_, play, ui_kit::BlinkMode::off);
    playPulsation_->setObjectName(QStringLiteral("playPulsation"));
    right.push_back(playPulsation_);
  }
  right.push_back(button(
      Icon::stop, frameHelp("title-bar/stop-arrangement", "Stop arrangement", "Stops the REAPER arrangement"),
      [container] { stopArrangement(*container); }));
  {
    QWidget* pause =
        glyph(kGlyphPause,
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
    // Created with no entries; updateControls() fills the menu at the end of this build and again
    // on later updates.
    helpMenu_ = new ui_kit::MenuButton(env_, std::move(help), {});
    helpMenu_->setObjectName(QStringLiteral("helpMenuButton"));
    controls_.emplace_back(helpMenu_);
    right.push_back(helpMenu_);
  }
  {
    // In embedded mode the box gets an empty action, so a click on it opens no instance picker.
    auto* info = new ClickableBox(embedded ? std::function<void()>{} : dialogs_.openInstancePicker, nullptr);
    info->setObjectName(QStringLiteral("instanceInfo"));
    ui_kit::HelpHover::attach(
        env_, info,
        frameHelp("title-bar/vornakit-info", "Vornakit Info",
                  "Shows the version number of the controlled Vornakit plug-in as well as the "
                  "numeric ID of the Vornakit instance to which this App window is connected."));
    auto* column = new QVBoxLayout(info);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* label = new QLabel(info);
    instanceInfo_ = label;
    label->setObjectName(QStringLiteral("instanceInfoLabel"));
    label->setTextFormat(Qt::PlainText);
    QFont font = env_.font(env_.currentTheme().text.bodySmall);
    // Overrides the size that came with the theme's font, so this label stays at 10 pixels
    // whatever the text scale is.
    font.setPixelSize(10);
    label->setFont(font);
    column->addWidget(label, 0, Qt::AlignRight);
    if (contribution_.showToolbarToggle) {
      auto* toggle = new ToolbarToggle(env_, container_, info);
      toolbarToggle_ = toggle;
      column->addWidget(toggle, 0, Qt::AlignRight);
    } else {
      // The previous toggle belongs to the content that is about to be deleted, so the pointer
      // must not keep it.
      toolbarToggle_ = nullptr;
    }
    controls_.emplace_back(info);
    right.push_back(info);
  }

  auto* titleHolder = new QWidget;
  auto* titleLayout = new QHBoxLayout(titleHolder);
  titleLayout->setContentsMargins(0, 0, 0, 0);
  titleView_ = buildTitleView(titleHolder);
  // An alignment makes the layout keep the logo at its preferred size in the centre. Other views
  // are added without one and fill the width, which gives the stretches and the eliding text their
  // room.
  if (titleView_->objectName() == QStringLiteral("appLogo")) {
    titleLayout->addWidget(titleView_, 1, Qt::AlignCenter);
  } else {
    titleLayout->addWidget(titleView_, 1);
  }
  auto* bar = new ui_kit::TitleBarView(env_, left, titleHolder, right,
                                       static_cast<bool>(contribution_.titleView), this);
  content_ = bar;
  layout()->addWidget(bar);
  // Has to come last, when the pointers to the new controls are set; before that it would work on
  // the widgets of the previous build.
  updateControls();
}

}  // namespace vornakit::app
