/*
 * Implements the small widgets and dialogs that the larger views are assembled from. Themed
 * dialogs paint their own panel and, while shown, place a barrier widget over the parent's window
 * that draws the scrim and shadow; DialogFrame and ChoiceDialog add text and buttons on top of
 * that. The wrapper widgets take over one child through fillLayout() and watch its mouse events
 * with event filters. Position, level and typing arithmetic sits in free functions without widget
 * state, which the painting and ticking code calls. Widgets keep a reference to the UiEnvironment,
 * so it has to outlive them.
 */
#include "ui_kit/small_views.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ui_kit/help_attach.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/painters.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// Both the time per typed character and the period of the ticker, so a punctual tick adds one
// character.
constexpr int kTitleCharacterMs = 30;
constexpr int kTitlePauseMs = 1000;

// Makes the child fill its owner without margins. The owner becomes the child's parent and thereby
// deletes it; a null child leaves an empty layout.
QVBoxLayout* fillLayout(QWidget* owner, QWidget* child) {
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (child) {
    child->setParent(owner);
    layout->addWidget(child);
  }
  return layout;
}

}  // namespace

FeatureStatusBadgeView::FeatureStatusBadgeView(UiEnvironment& env, FeatureStatus status, QWidget* parent)
    : QLabel(parent), env_(env) {
  // The label and colour come from the same lookup, and the text colour below is then chosen to
  // contrast with that fill.
  const auto badge = featureStatusBadge(status, env.feedbackContact);
  color_ = badge.color;
  setText(badge.label);
  setTextFormat(Qt::PlainText);
  setFont(env.font(env.currentTheme().text.smallLabel));
  setContentsMargins(6, 2, 6, 2);
  setAlignment(Qt::AlignCenter);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, contrastOverlayColor(color_));
  setPalette(palette);
  HelpItem help;
  help.featureStatus = status;
  setHelpItemOf(env, this, help);
}

// The inner block ends the painter before QLabel paints the text, because a widget can have only
// one active painter at a time. The fill has to come first or it would cover the text.
void FeatureStatusBadgeView::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    // The radius never exceeds half the height: a badge 16 pixels high gets 8, one 30 pixels high
    // gets 10.
    const double radius = std::min(10.0, height() / 2.0);
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
  }
  QLabel::paintEvent(event);
}

namespace {

constexpr double kDialogShadowDepth = 14;
constexpr double kDialogShadowOffset = 4;
constexpr double kBarrierOpacity = 0.54;

// Covers the window of the dialog's parent: the scrim and the dialog's shadow, painted where the dialog
// lies on screen. Input is the modal dialog's business: the barrier lets every event through.
class DialogBarrierView : public QWidget {
 public:
  DialogBarrierView(UiEnvironment& env, QWidget* window, QDialog* dialog, DialogBarrier kind)
      : QWidget(window), env_(env), dialog_(dialog), kind_(kind) {
    setObjectName(QStringLiteral("dialogBarrier"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The barrier is no part of the window's layout, so it follows the window's size by watching
    // its resize events.
    window->installEventFilter(this);
    setGeometry(window->rect());
    raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind_ == DialogBarrier::dimmed)
      painter.fillRect(rect(), withOpacity(env_.currentTheme().colors.scrim, kBarrierOpacity));
    if (!dialog_ || !dialog_->isVisible()) return;
    // The dialog is a window of its own and its geometry is in screen coordinates, so the corner
    // is mapped into the barrier before painting.
    const QRectF panel(mapFromGlobal(dialog_->geometry().topLeft()), QSizeF(dialog_->size()));
    const double radius = env_.cornerRadius();
    painter.setPen(Qt::NoPen);
    // A soft shadow below the panel: rings of falling opacity.
    const QColor shadow = env_.currentTheme().colors.shadow;
    const int rings = static_cast<int>(kDialogShadowDepth);
    // Drawn from the outermost ring inwards. Each ring is a filled shape, so the opacities add up
    // towards the panel: ring 14 has t = 1 - 14/15, about 0.07, and is almost invisible, while
    // ring 1 has t of about 0.93 and an opacity near 0.044.
    for (int i = rings; i >= 1; --i) {
      const double spread = i;
      const double t = 1.0 - static_cast<double>(i) / (rings + 1);
      painter.setBrush(withOpacity(shadow, 0.05 * t * t));
      // Growing by the spread on all sides and shifting down by the offset makes the shadow reach
      // 10 pixels above the panel and 18 below it at the widest ring.
      const QRectF ring =
          panel.adjusted(-spread, -spread + kDialogShadowOffset, spread, spread + kDialogShadowOffset);
      painter.drawRoundedRect(ring, radius + spread, radius + spread);
    }
  }

 private:
  UiEnvironment& env_;
  QPointer<QDialog> dialog_;
  DialogBarrier kind_;
};

}  // namespace

ThemedDialog::ThemedDialog(UiEnvironment& env, QWidget* parent, DialogBarrier barrier)
    : QDialog(parent), env_(env), barrierKind_(barrier) {
  setWindowFlag(Qt::FramelessWindowHint);
  lookWatch_ = env.watchLook([this] { applyLook(); });
  // The qualified call runs just this class's part, since a derived dialog has no buttons yet.
  // DialogFrame calls its own applyLook() at the end of its constructor.
  ThemedDialog::applyLook();
}

// The barrier is a child of the owner's window, not of the dialog, so it would stay on screen if
// the dialog did not delete it. Deleting null after an earlier hide does nothing.
ThemedDialog::~ThemedDialog() {
  delete barrier_.data();
}

void ThemedDialog::applyLook() {
  applyThemePalette(this, env_.currentTheme());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, env_.currentTheme().colors.surfaceContainerHigh);
  setPalette(palette);
  // The scrim and shadow colours are read while painting, so a repaint is enough to bring the
  // barrier to the new theme.
  if (barrier_) barrier_->update();
  update();
}

void ThemedDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const ColorScheme& colors = env_.currentTheme().colors;
  // Outside the rounded corners (where the window is not masked off) the page shows as the barrier
  // leaves it, not a light frame.
  const QColor page = env_.currentTheme().background;
  painter.fillRect(rect(), barrierKind_ == DialogBarrier::dimmed
                               ? laidOver(withOpacity(colors.scrim, kBarrierOpacity), page)
                               : page);
  const double radius = env_.cornerRadius();
  painter.setPen(QPen(colors.outline, 1));
  painter.setBrush(colors.surfaceContainerHigh);
  // The half-pixel inset centres the one-pixel outline on the pixels of the border; on the plain
  // rectangle half of the line would fall outside the widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// The barrier lives from show to hide, and each new show builds another. It is attached to the
// parent's top-level window so that it covers all of it, not just the parent widget. A dialog
// without a parent gets no barrier.
void ThemedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  if (owner && !barrier_) {
    barrier_ = new DialogBarrierView(env_, owner, this, barrierKind_);
    barrier_->show();
  }
}

void ThemedDialog::hideEvent(QHideEvent* event) {
  delete barrier_.data();
  QDialog::hideEvent(event);
}

// The shadow is painted by the barrier at the dialog's position, so moving the dialog has to
// repaint the barrier too.
void ThemedDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (barrier_) barrier_->update();
}

void ThemedDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Platforms without window masks (offscreen) rely on the corner fill above.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    // The mask is cut from the current size and corner radius, so it has to be rebuilt on each
    // resize or it would clip the dialog to its old outline.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), env_.cornerRadius(), env_.cornerRadius());
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
  }
  if (barrier_) barrier_->update();
}

// Stacks the optional heading, the content and a right-aligned row of buttons. The content is
// reparented to the dialog and takes the spare height; a null content is left out. A width of zero
// or less leaves the width to the layout.
DialogFrame::DialogFrame(UiEnvironment& env, const std::optional<QString>& title, QWidget* content,
                         std::vector<DialogAction> actions, QWidget* parent, int width, DialogBarrier barrier)
    : ThemedDialog(env, parent, barrier), content_(content) {
  setModal(true);
  if (title) setWindowTitle(*title);
  auto* layout = new QVBoxLayout(this);
  // Room for the edge.
  layout->setContentsMargins(12, 12, 12, 8);
  if (title) {
    auto* heading = makePlainLabel(env, *title, env.currentTheme().text.title, this);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
  }
  if (content_) {
    content_->setParent(this);
    layout->addWidget(content_, 1);
  }
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  // Appended last, so the closing button stands at the right end of the row. Having no callback is
  // what makes it close the dialog.
  actions.push_back({QStringLiteral("Dismiss"), nullptr, std::nullopt});
  for (auto& action : actions) {
    auto* button = new QPushButton(action.label, this);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    auto onPressed = action.onPressed;
    const bool dismiss = !onPressed;
    // An action with a callback leaves the dialog open, so a callback that wants it closed must do
    // that itself. The callback is captured by value because the list of actions ends with the
    // constructor.
    connect(button, &QPushButton::clicked, this, [this, onPressed, dismiss] {
      if (onPressed) onPressed();
      if (dismiss) reject();
    });
    if (action.help) setHelpItemOf(env, button, action.help);
    buttons_.push_back(button);
    row->addWidget(button);
  }
  layout->addLayout(row);
  if (width > 0) setFixedWidth(width);
  // Runs after the loop because it colours the buttons collected there.
  DialogFrame::applyLook();
}

void DialogFrame::applyLook() {
  // Actions read as text buttons in the accent.
  for (QPushButton* button : buttons_) {
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, env().currentTheme().colors.primary);
    button->setPalette(p);
  }
  ThemedDialog::applyLook();
}

// Returns the first button whose text equals the label exactly, or null. A caller's own "Dismiss"
// action is found before the appended one.
QPushButton* DialogFrame::actionButton(const QString& label) const {
  for (auto* button : buttons_) {
    if (button->text() == label) return button;
  }
  return nullptr;
}

QString updateNoticeTitle(const QString& version) {
  return QStringLiteral("Vornakit ") + version + QStringLiteral(" is available!");
}

QString updateNoticeMarkdown(const QString& version, const QString& changelogUrl) {
  return QStringLiteral(
             "To install the update, do this:\n\n1. Go to REAPER\n2. Choose **Extensions › ReaPack › "
             "Synchronize packages**\n\nBefore you do that, consider reading the [changelog](") +
         changelogUrl + QStringLiteral(") to learn what exactly has improved in version ") + version +
         QStringLiteral(
             ".\n\nIf you don't like to get notified about updates anymore, disable **Extensions › "
             "Vornakit › Show welcome screen › Notify about updates**. The setting will become "
             "effective after restarting REAPER.");
}

// Returns at once, without waiting for an answer. The dialog deletes itself when closed, so the
// returned pointer is valid only until then, and the environment captured by the link action must
// live as long as the dialog.
DialogFrame* openUpdateNotice(UiEnvironment& env, const QString& version, const QString& changelogUrl,
                              const QString& updatesDocUrl, QWidget* parent) {
  MarkdownTextConfig markdown;
  markdown.text = updateNoticeMarkdown(version, changelogUrl);
  markdown.fontSize = env.currentTheme().text.body.pixelSize;
  auto* text = new MarkdownText(env, markdown);
  auto* dialog = new DialogFrame(
      env, updateNoticeTitle(version), text,
      {{QStringLiteral("Learn more about updates in general"),
        [&env, updatesDocUrl] { env.urlLauncher().open(QUrl(updatesDocUrl)); }, std::nullopt}},
      parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

// Nothing shows during the pause, then one character at once and another every 30 ms: 999 ms gives
// 0, 1000 gives 1, 1030 gives 2 and 1090 gives 4. The result stops at the length, however late the
// call.
int animatedTitleVisibleCount(std::int64_t elapsedMs, int length) {
  if (elapsedMs < kTitlePauseMs) return 0;
  const auto typed = (elapsedMs - kTitlePauseMs) / kTitleCharacterMs + 1;
  return static_cast<int>(std::min<std::int64_t>(typed, length));
}

AnimatedTitle::AnimatedTitle(UiEnvironment& env, QString text, bool animate, QWidget* parent)
    : QLabel(parent), env_(env), text_(std::move(text)) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Orbitron"));
  font.setPixelSize(static_cast<int>(15 * env.sizeFactor()));
  font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, env.currentTheme().colors.tertiary);
  setPalette(palette);
  if (!animate) {
    setText(text_);
    return;
  }
  // The start time must be set before the first tick(), which measures from it. The ticker is also
  // created first, so that an empty title, finished on that first tick, can stop it again.
  startedAt_ = env_.clock().now();
  ticker_ = env_.clock().every(std::chrono::milliseconds(kTitleCharacterMs), [this] { tick(); });
  tick();
}

// Works out the count from the elapsed time instead of counting ticks, so a delayed tick catches
// up on the characters it missed. Once the whole text is shown the ticker is dropped.
void AnimatedTitle::tick() {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(env_.clock().now() - startedAt_).count();
  const int count = animatedTitleVisibleCount(elapsed, static_cast<int>(text_.size()));
  setText(text_.left(count));
  if (count >= text_.size()) ticker_.reset();
}

TapWrapper::TapWrapper(QWidget* child, std::function<void()> onTap, std::function<void()> onDoubleTap,
                       QWidget* parent)
    : QWidget(parent), onTap_(std::move(onTap)), onDoubleTap_(std::move(onDoubleTap)) {
  // Checked before the child is reparented, so when this throws the child still belongs to whoever
  // passed it in.
  if (onDoubleTap_ && !onTap_) {
    throw std::invalid_argument("Either provide onTapDown only or onTapDown and onDoubleTapDown!");
  }
  fillLayout(this, child);
  if (child) child->installEventFilter(this);
  installEventFilter(this);
}

bool TapWrapper::eventFilter(QObject*, QEvent* event) {
  // Reported on the press of each tap, as the series counts them.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (onTap_) onTap_();
    // Returning false lets the press travel on, so the child still reacts to it as usual.
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // Qt delivers a double click as a press followed by a double-click event in place of the
    // second press. With both callbacks the tap therefore runs first and the double tap second;
    // with the tap callback alone it runs twice.
    if (onDoubleTap_) {
      onDoubleTap_();
    } else if (onTap_) {
      onTap_();
    }
    return false;
  }
  return false;
}

WindowGrabHandle::WindowGrabHandle(QWidget* child, QWidget* parent) : QWidget(parent) {
  fillLayout(this, child);
  setCursor(Qt::OpenHandCursor);
  if (child) {
    child->setCursor(Qt::OpenHandCursor);
    child->installEventFilter(this);
  }
}

bool WindowGrabHandle::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // A widget has no window handle until its native window exists, hence the check.
    if (auto* handle = window()->windowHandle()) handle->startSystemMove();
  }
  return false;
}

void WindowGrabHandle::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (auto* handle = window()->windowHandle()) handle->startSystemMove();
  }
  event->accept();
}

HelpChip::HelpChip(UiEnvironment& env, const QString& text, std::optional<QColor> background,
                   std::function<void()> onPressed, const std::optional<HelpItem>& help, QWidget* parent)
    : QPushButton(text, parent) {
  setCursor(Qt::PointingHandCursor);
  setFont(env.font(env.currentTheme().text.button));
  const QColor fill = background.value_or(env.currentTheme().colors.secondaryContainer);
  // The fill is written with its alpha so that a translucent background stays translucent in the
  // style sheet; the text colour needs no alpha.
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; "
                               "padding: 2px 8px; }")
                    .arg(fill.name(QColor::HexArgb), contrastOverlayColor(fill).name()));
  // A chip without an action is shown disabled and still carries its help, titled with its own
  // text.
  setEnabled(static_cast<bool>(onPressed));
  connect(this, &QPushButton::clicked, this, [onPressed] {
    if (onPressed) onPressed();
  });
  setHelpItemOf(env, this, mergeHelpItem(HelpItem::titledOnly(text), help));
}

// The explicit hide keeps the child hidden when the wrapper is shown, and the zero timer shows it
// on a later pass of the event loop. The guard covers a child deleted in the meantime, and using
// the wrapper as context cancels the call if the wrapper itself is gone.
DeferredChild::DeferredChild(QWidget* child, QWidget* parent) : QWidget(parent), child_(child) {
  fillLayout(this, child_);
  if (child_) {
    child_->hide();
    QPointer<QWidget> guard(child_);
    QTimer::singleShot(0, this, [guard] {
      if (guard) guard->show();
    });
  }
}

QLabel* makePlainLabel(UiEnvironment& env, const QString& text, const TextStyle& style, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(env.font(style));
  QPalette palette = label->palette();
  // A colour set in the style wins over the theme's general text colour.
  palette.setColor(QPalette::WindowText, style.color.value_or(env.currentTheme().colors.onSurface));
  label->setPalette(palette);
  return label;
}

QLabel* makeCentredText(UiEnvironment& env, const QString& text, QWidget* parent) {
  auto* label = makePlainLabel(env, text, env.currentTheme().text.body, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

EllipsisText::EllipsisText(UiEnvironment& env, QString text, QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)) {
  // With the Ignored policy a layout may make the widget narrower than its text; shownText() then
  // shortens the text to the width it was given.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void EllipsisText::setText(const QString& text) {
  text_ = text;
  // The size hint depends on the text, so the layout is told along with the repaint.
  updateGeometry();
  update();
}

QString EllipsisText::shownText() const {
  return QFontMetricsF(env_.font(env_.currentTheme().text.label)).elidedText(text_, Qt::ElideRight, width());
}

QSize EllipsisText::sizeHint() const {
  // Measures the full text, not the shortened one, and rounds up so that a fraction of a pixel
  // does not cause an ellipsis at the hinted width.
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.label));
  return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text_))),
               static_cast<int>(std::ceil(metrics.height())));
}

void EllipsisText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(env_.font(env_.currentTheme().text.label));
  painter.setPen(env_.currentTheme().colors.onSurface);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shownText());
}

ObservableText::ObservableText(UiEnvironment& env, platform::ObservableValue<std::optional<QString>>& source,
                               QWidget* parent)
    : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(env.font(env.currentTheme().text.body));
  // Shows the present value, then follows changes for as long as the subscription is held. An
  // absent value shows as empty text.
  setText(source.value().value_or(QString()));
  watch_ = source.listen([this](const std::optional<QString>& text) { setText(text.value_or(QString())); });
}

double levelBarFilledWidth(double totalWidth, double fraction) {
  const double total = std::max(0.0, totalWidth);
  return total * std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0);
}

LevelBar::LevelBar(double width, double height, double fraction, QColor color, bool marked, QWidget* parent)
    : QWidget(parent), width_(std::max(0.0, width)), fraction_(fraction), color_(color), marked_(marked) {
  setFixedHeight(static_cast<int>(std::ceil(height)));
  // The given width is a minimum for the widget but the exact scale for painting: in a wider
  // layout the bar still measures its fraction against width_.
  setMinimumWidth(static_cast<int>(std::ceil(width_)));
}

void LevelBar::setFraction(double fraction) {
  fraction_ = fraction;
  update();
}

void LevelBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  // The faint track lies under the fill and shows the full extent that the fraction refers to.
  if (marked_) {
    painter.setBrush(withOpacity(color_, 0.3));
    painter.drawRect(QRectF(0, 0, width_, height()));
  }
  painter.setBrush(color_);
  painter.drawRect(QRectF(0, 0, levelBarFilledWidth(width_, fraction_), height()));
}

ChoiceDialog::ChoiceDialog(UiEnvironment& env, const QString& title, const QString& message,
                           std::vector<DialogChoice> choices, QWidget* parent)
    : ThemedDialog(env, parent) {
  setModal(true);
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* heading = makePlainLabel(env, title, env.currentTheme().text.title, this);
  layout->addWidget(heading);
  auto* text = makePlainLabel(env, message, env.currentTheme().text.body, this);
  text->setWordWrap(true);
  text->setFixedWidth(300);
  layout->addWidget(text);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (const auto& choice : choices) {
    auto* button = new QPushButton(choice.label, this);
    button->setFlat(true);
    const QString value = choice.value;
    connect(button, &QPushButton::clicked, this, [this, value] {
      // The value is stored before accept(), so code that runs when the dialog is accepted can
      // already read it. Closing the dialog another way does not touch it.
      chosen_ = value;
      accept();
    });
    setHelpItemOf(env, button, mergeHelpItem(HelpItem::titledOnly(choice.label), choice.help));
    buttons_.emplace_back(value, button);
    row->addWidget(button);
  }
  layout->addLayout(row);
}

// Looks up by the choice's value, not its label, and returns null when no choice has it.
QPushButton* ChoiceDialog::choiceButton(const QString& value) const {
  for (const auto& [v, button] : buttons_) {
    if (v == value) return button;
  }
  return nullptr;
}

// Gives the place within the shown bars as a fraction from 0 up to but not including 1. Beat 10
// with 4 beats per bar and 2 shown bars is 10 / 4 / 2 = 1.25, hence 0.25. Counts below 1 are
// raised to 1, which rules out a division by zero.
double playbackStripPosition(double beats, int beatsPerBar, std::optional<int> shownBars) {
  const double perBar = std::max(1, beatsPerBar);
  const double bars = std::max(1, shownBars.value_or(1));
  const double value = beats / perBar / bars;
  if (!std::isfinite(value)) return 0;
  // Subtracting the floor also wraps negative positions forward: beat -1 in a single bar of 4
  // gives 0.75. A tiny negative value can round up to exactly 1, which the next line turns into 0.
  const double fraction = value - std::floor(value);
  return fraction >= 1 ? 0 : fraction;
}

PlaybackPositionStrip::PlaybackPositionStrip(UiEnvironment& env, int style, QWidget* parent)
    : QWidget(parent), env_(env), style_(style) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lookWatch_ = env_.watchLook([this] { update(); });
}

void PlaybackPositionStrip::setPosition(double beats, int beatsPerBar, std::optional<int> shownBars) {
  const double position = playbackStripPosition(beats, beatsPerBar, shownBars);
  // Updates that leave the position as it was cost no repaint.
  if (position == position_) return;
  position_ = position;
  update();
}

QSize PlaybackPositionStrip::sizeHint() const {
  return QSize(200, style_ == 0 ? 27 : style_ == 2 ? 4 : 10);
}

void PlaybackPositionStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor accent = env_.currentTheme().colors.tertiary;
  const double w = width();
  const double x = position_ * w;
  // Paints a glow that fades out over 5 percent of the width on both sides of the position. Near
  // an end the clamped stop is left out: at 0.97 the right stop would be 1.02, so the accent runs
  // on to the edge.
  auto highlight = [&](double top, double height) {
    QLinearGradient gradient(0, 0, w, 0);
    QColor clear = accent;
    clear.setAlphaF(0);
    const double from = std::clamp(position_ - 0.05, 0.0, 1.0);
    const double to = std::clamp(position_ + 0.05, 0.0, 1.0);
    gradient.setColorAt(0, clear);
    if (from > 0) gradient.setColorAt(from, clear);
    gradient.setColorAt(position_, accent);
    if (to < 1) gradient.setColorAt(to, clear);
    gradient.setColorAt(1, to < 1 ? clear : accent);
    painter.fillRect(QRectF(0, top, w, height), gradient);
  };
  // Style 0 is a one-pixel line at mid-height, 1 fills the whole height, 2 is a 4 by 4 block
  // centred on the position, and other values draw the position marker.
  switch (style_) {
    case 0:
      highlight((height() - 1) / 2.0, 1);
      break;
    case 1:
      highlight(0, height());
      break;
    case 2:
      painter.fillRect(QRectF(x - 2, 0, 4, 4), accent);
      break;
    default:
      paintPositionMarker(painter, PositionMarkerConfig{accent, position_}, QSizeF(size()));
      break;
  }
}

DragSourceWrapper::DragSourceWrapper(QWidget* child, std::function<QMimeData*()> payload, QWidget* parent)
    : QWidget(parent), payload_(std::move(payload)) {
  fillLayout(this, child);
  hold_.setSingleShot(true);
  hold_.setInterval(500);
  connect(&hold_, &QTimer::timeout, this, [this] { armed_ = true; });
  // Without a payload the child is not watched at all, so no drag can start.
  if (payload_ && child) child->installEventFilter(this);
}

// A drag needs a press held for 500 ms and then a movement: a move after 300 ms is left to the
// child, one after 600 ms starts the drag. Releasing the button earlier stops the timer.
bool DragSourceWrapper::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      armed_ = false;
      hold_.start();
      break;
    case QEvent::MouseMove:
      if (armed_ && payload_) {
        // Disarmed before exec(), which runs until the drop, so a move handled in the meantime or
        // afterwards cannot start a second drag from the same press.
        armed_ = false;
        auto* drag = new QDrag(this);
        drag->setMimeData(payload_());
        drag->exec(Qt::CopyAction | Qt::MoveAction);
        return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      hold_.stop();
      armed_ = false;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vornakit::ui_kit
