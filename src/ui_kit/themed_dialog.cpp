/*
 * Draws the app's frameless dialogs and, while one is shown, lays a separate overlay over the
 * parent's window for the scrim and the shadow. The dialog owns the overlay's lifetime: showEvent
 * makes it, hideEvent or the destructor deletes it, and moves, resizes and look changes merely ask
 * it to repaint. Colours are read from the environment at paint time, while palettes have to be
 * set again by applyLook on each change of the look. The alert and choice dialogs add their layout
 * and buttons to this base, and each button ends in accept, reject or the caller's handler.
 */
#include "ui_kit/themed_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui_kit/help_attach.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

// Both the number of shadow rings and how far the outermost one spreads, in pixels.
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
    // A child widget does not follow its parent's size by itself, so the barrier listens for the
    // window's resizes. Qt drops the filter when the barrier is destroyed.
    window->installEventFilter(this);
    setGeometry(window->rect());
    raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The event is only observed here, never swallowed: the window still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind_ == DialogBarrier::dimmed)
      painter.fillRect(rect(), withOpacity(env_.currentTheme().colors.scrim, kBarrierOpacity));
    // The pointer turns null if the dialog is destroyed first; without a visible dialog there is a
    // scrim but no shadow.
    if (!dialog_ || !dialog_->isVisible()) return;
    // The dialog is a window of its own, so its geometry is in screen coordinates and has to be
    // mapped into the barrier's.
    const QRectF panel(mapFromGlobal(dialog_->geometry().topLeft()), QSizeF(dialog_->size()));
    const double radius = env_.cornerRadius();
    painter.setPen(Qt::NoPen);
    // A soft shadow below the panel: rings of falling opacity.
    const QColor shadow = env_.currentTheme().colors.shadow;
    const int rings = static_cast<int>(kDialogShadowDepth);
    // Rings overlap and add up, so the shadow is darkest at the panel. With 14 rings, the
    // outermost has t = 1/15 and an opacity of about 0.0002, the innermost t = 14/15 and about
    // 0.044.
    for (int i = rings; i >= 1; --i) {
      const double spread = i;
      const double t = 1.0 - static_cast<double>(i) / (rings + 1);
      painter.setBrush(withOpacity(shadow, 0.05 * t * t));
      // The offset pushes the shadow down: the ring of spread 14 reaches 10 above the panel and 18
      // below it.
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
  // The call is virtual, so a later change of the look reaches the subclass's override. The
  // environment is held by reference and must outlive the dialog.
  lookWatch_ = env.watchLook([this] { applyLook(); });
  // Overrides are not reachable while the base is being constructed, so a subclass with parts to
  // style runs its own pass at the end of its constructor.
  ThemedDialog::applyLook();
}

ThemedDialog::~ThemedDialog() {
  // The barrier is a child of the parent's window, not of this dialog, so nothing else removes it
  // when a visible dialog is destroyed. If the window went first, the pointer is null and the
  // delete does nothing.
  delete barrier_.data();
}

void ThemedDialog::applyLook() {
  applyThemePalette(this, env_.currentTheme());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, env_.currentTheme().colors.surfaceContainerHigh);
  setPalette(palette);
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
  // The half-pixel inset centres the 1 wide pen on the outermost pixels; on the bare rectangle
  // half of the stroke would fall outside the widget.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void ThemedDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // The barrier covers the whole top-level window, even when the parent is a small widget inside
  // it. The check keeps a repeated show event from stacking a second one.
  if (owner && !barrier_) {
    barrier_ = new DialogBarrierView(env_, owner, this, barrierKind_);
    barrier_->show();
  }
}

void ThemedDialog::hideEvent(QHideEvent* event) {
  // Deleting it also clears the guarded pointer, so the next show makes a new barrier.
  delete barrier_.data();
  QDialog::hideEvent(event);
}

void ThemedDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // The barrier itself stays put, but the shadow it paints depends on where the dialog is.
  if (barrier_) barrier_->update();
}

void ThemedDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Platforms without window masks (offscreen) rely on the corner fill above.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), env_.cornerRadius(), env_.cornerRadius());
    // The mask is cut for one size, so it is made again on every resize.
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
  }
  if (barrier_) barrier_->update();
}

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
    // Reparenting hands ownership of the content to the dialog.
    content_->setParent(this);
    layout->addWidget(content_, 1);
  }
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  // An action without a handler is what closes the dialog, so this last entry needs no callback of
  // its own.
  actions.push_back({QStringLiteral("Dismiss"), nullptr, std::nullopt});
  for (auto& action : actions) {
    auto* button = new QPushButton(action.label, this);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    auto onPressed = action.onPressed;
    // A caller's action with a handler leaves the dialog open unless the handler closes it; one
    // without a handler dismisses it like the last button.
    const bool dismiss = !onPressed;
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
  // Has to come after the buttons are made: the base constructor's pass ran before they existed.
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

// Matches the exact label and returns the first hit, or null if there is none. A caller's own
// "Dismiss" action is therefore found before the closing button.
QPushButton* DialogFrame::actionButton(const QString& label) const {
  for (auto* button : buttons_) {
    if (button->text() == label) return button;
  }
  return nullptr;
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
    // Copied because `choices` is gone by the time a button is clicked.
    const QString value = choice.value;
    connect(button, &QPushButton::clicked, this, [this, value] {
      // Stored before accept(), so that whoever reacts to the dialog's finishing can already read
      // the choice.
      chosen_ = value;
      accept();
    });
    setHelpItemOf(env, button, mergeHelpItem(HelpItem::titledOnly(choice.label), choice.help));
    buttons_.emplace_back(value, button);
    row->addWidget(button);
  }
  layout->addLayout(row);
}

// Looks up by value, not by label; of duplicate values the first button is returned, and null if
// none matches.
QPushButton* ChoiceDialog::choiceButton(const QString& value) const {
  for (const auto& [v, button] : buttons_) {
    if (v == value) return button;
  }
  return nullptr;
}

}  // namespace vornakit::ui_kit
