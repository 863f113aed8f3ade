/*
 * Turns drags, wheel notches and text entry into proposed values for an owner who keeps the real
 * one. A press only arms a drag; movement past the slop starts it, and from then on pendingValue_
 * holds the working value. Drag and wheel movement both go through applyValueDelta, which clamps,
 * repaints and may report, and both end in finishValueDrag, called by the release, the end of the
 * pointer lock or the wheel timer. Text entry is a separate state that drops any pending value and
 * puts the owner's editor over the control.
 */
#include "ui_kit/drag_value_control.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "platform/pointer_lock.h"

namespace vornakit::ui_kit {
namespace {

// Vertical movement after which a press becomes a drag: precise pointers at once, fingers and pens
// after a few pixels (the whole movement then counts).
constexpr double kMouseSlop = 1;
constexpr double kOtherSlop = 4;

// Publishes an event's modifiers to fineHeld for the length of a handler. The destructor empties
// the slot on every return path, so a later call outside events does not see stale keys.
class ModifierScope {
 public:
  ModifierScope(std::optional<Qt::KeyboardModifiers>& slot, Qt::KeyboardModifiers value) : slot_(slot) {
    slot_ = value;
  }
  ~ModifierScope() { slot_.reset(); }

 private:
  std::optional<Qt::KeyboardModifiers>& slot_;
};

}  // namespace

PointerKind pointerKindOf(const QPointerEvent& event) {
  const auto* device = event.pointingDevice();
  if (!device) return PointerKind::mouse;
  switch (device->type()) {
    case QInputDevice::DeviceType::Mouse:
      return PointerKind::mouse;
    case QInputDevice::DeviceType::TouchScreen:
      return PointerKind::touch;
    case QInputDevice::DeviceType::TouchPad:
      return PointerKind::trackpad;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck:
      return device->pointerType() == QPointingDevice::PointerType::Eraser ? PointerKind::invertedStylus
                                                                           : PointerKind::stylus;
    default:
      return PointerKind::unknown;
  }
}

DragValueControl::DragValueControl(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::SizeVerCursor);
  setMouseTracking(false);
  wheelTimer_.setSingleShot(true);
  wheelTimer_.setInterval(kWheelCommitDelayMs);
  // The wheel has no release event, so a pause after the last notch ends its change the way a
  // release ends a drag.
  connect(&wheelTimer_, &QTimer::timeout, this, [this] { finishValueDrag(); });
}

DragValueControl::~DragValueControl() {
  lockSubscription_.reset();
  // A drag that never finished may have hidden the pointer.
  platform::PointerLockChannel::instance().invokeShowPointer();
}

void DragValueControl::setConfig(DragValueConfig config) {
  config_ = std::move(config);
  // Keyboard focus is only useful for starting text entry, so a control that cannot be typed into
  // stays out of the tab order.
  setFocusPolicy(config_.editable && interactive() ? Qt::StrongFocus : Qt::NoFocus);
  rebuild();
}

void DragValueControl::setValue(double value) {
  // A pending value is left alone: an owner that sets each reported value during a drag does not
  // disturb the drag's own running value.
  if (config_.value == value) return;
  config_.value = value;
  rebuild();
}

void DragValueControl::setPainter(DragValuePainter painter) {
  painter_ = std::move(painter);
  update();
}

void DragValueControl::setEditorBuilder(DragValueEditorBuilder builder) {
  editorBuilder_ = std::move(builder);
}

void DragValueControl::setPreferredSize(QSize size) {
  preferredSize_ = size;
  updateGeometry();
}

QSize DragValueControl::sizeHint() const {
  return preferredSize_;
}

double DragValueControl::shownValue() const {
  if (!pendingValue_) return config_.value;
  // The order matches what is reported: clamp first, then quantize. The result can change with the
  // fine-adjust key alone, although pendingValue_ stays the same.
  const double clamped = config_.clamp ? config_.clamp(*pendingValue_) : *pendingValue_;
  return config_.quantize ? config_.quantize(clamped, fineHeld()) : clamped;
}

DragValueViewState DragValueControl::viewState() const {
  // The closure returned below may be kept by an editor for longer than the control lives, so it
  // holds a guarded pointer. The const_cast is there because finishEditing changes the control.
  QPointer<DragValueControl> self(const_cast<DragValueControl*>(this));
  if (editing_) {
    return {false, false, config_.value, true, [self] {
              if (self) self->finishEditing();
            }};
  }
  return {hovered_, pendingValue_.has_value(), shownValue(), false, [] {}};
}

bool DragValueControl::fineHeld() const {
  // Pointer-lock deltas and the wheel timer arrive outside the event handlers, so the keyboard is
  // asked directly then.
  const auto modifiers = eventModifiers_ ? *eventModifiers_ : QGuiApplication::queryKeyboardModifiers();
  return modifiers.testFlag(Qt::ControlModifier);
}

bool DragValueControl::insideVerticalScrollView() const {
  for (auto* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      // Areas whose vertical bar is switched off do not count, and the search goes on to the outer
      // ones.
      if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) return true;
    }
  }
  return false;
}

bool DragValueControl::supportsKind(PointerKind kind) const {
  if (kind != PointerKind::touch && kind != PointerKind::trackpad) return true;
  // Let fingers scroll a list that holds the control.
  return hovered_ || !insideVerticalScrollView();
}

void DragValueControl::beginValueDrag(PointerKind kind, double start) {
  pointerKind_ = kind;
  pendingValue_ = start;
  acceptNextDelta_ = false;
  rebuild();
}

void DragValueControl::applyValueDelta(double delta, double factor) {
  const bool fine = fineHeld();
  const double start = pendingValue_.value_or(config_.value);
  const double raw = draggedValue(start, delta, factor, fine);
  const double v = config_.clamp ? config_.clamp(raw) : raw;
  // Kept clamped but not quantized. Small movements can then add up to a whole step instead of
  // being rounded away one by one, and a drag that ran into a bound leaves it as soon as the
  // direction turns.
  pendingValue_ = v;
  acceptNextDelta_ = false;
  rebuild();
  if (config_.reportWhileDragging) reportValue(v, fine);
}

void DragValueControl::reportValue(double value, bool fine) {
  const double q = config_.quantize ? config_.quantize(value, fine) : value;
  // Compares with the owner's value, not the last reported one. With whole-number quantizing and a
  // value of 3, movement to 3.4 gives 3 again and reports nothing.
  if (q == config_.value || !config_.onChanged) return;
  // Called through a copy because the owner may call setConfig from inside the callback, which
  // would replace the function while it runs.
  auto onChanged = config_.onChanged;
  onChanged(q);
}

void DragValueControl::finishValueDrag() {
  QPointer<DragValueControl> self(this);
  if (pendingValue_ && !config_.reportWhileDragging) reportValue(*pendingValue_, fineHeld());
  // Reporting may have removed the control.
  if (!self) return;
  // Cleared only after the report, so an owner that calls setValue from onChanged has the new
  // value in place before shownValue falls back to config_.value.
  pendingValue_.reset();
  pointerKind_.reset();
  rebuild();
}

void DragValueControl::onLockDelta(double dy) {
  if (!acceptNextDelta_) {
    acceptNextDelta_ = true;
    return;
  }
  if (dy != 0) applyValueDelta(dy, config_.stepScale * config_.step);
}

void DragValueControl::rebuild() {
  update();
  Q_EMIT viewStateChanged();
}

void DragValueControl::paintEvent(QPaintEvent*) {
  if (!painter_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter_(painter, QRectF(rect()), viewState());
}

void DragValueControl::enterEvent(QEnterEvent*) {
  if (config_.onPointerEnter) config_.onPointerEnter();
  hovered_ = true;
  rebuild();
}

void DragValueControl::leaveEvent(QEvent*) {
  if (config_.onPointerExit) config_.onPointerExit();
  hovered_ = false;
  rebuild();
}

void DragValueControl::mousePressEvent(QMouseEvent* event) {
  ModifierScope scope(eventModifiers_, event->modifiers());
  if (editing_) return QWidget::mousePressEvent(event);
  if (event->button() == Qt::RightButton) {
    if (config_.editable && interactive()) {
      beginEditing();
      event->accept();
      return;
    }
    return QWidget::mousePressEvent(event);
  }
  if (event->button() != Qt::LeftButton || !interactive()) return QWidget::mousePressEvent(event);
  const auto kind = pointerKindOf(*event);
  if (!supportsKind(kind)) return QWidget::mousePressEvent(event);
  pressKind_ = kind;
  pressPosition_ = event->position();
  // Stays at the press point until the slop is passed, so the first delta of a touch or pen drag
  // covers the whole distance: a press at y 100 followed by moves to 102 and 105 yields one delta
  // of 5.
  lastPosition_ = pressPosition_;
  dragStarted_ = false;
  event->accept();
}

void DragValueControl::mouseMoveEvent(QMouseEvent* event) {
  ModifierScope scope(eventModifiers_, event->modifiers());
  if (!pressKind_ || !interactive()) return QWidget::mouseMoveEvent(event);
  const auto kind = *pressKind_;
  const QPointF position = event->position();
  if (!dragStarted_) {
    const double slop = kind == PointerKind::mouse ? kMouseSlop : kOtherSlop;
    if (std::abs(position.y() - pressPosition_.y()) < slop) return;
    dragStarted_ = true;
    beginValueDrag(kind, config_.value);
    if (kind == PointerKind::mouse) {
      QPointer<DragValueControl> self(this);
      lockSubscription_ = platform::PointerLockChannel::instance().startPointerLockSession(
          platform::PointerLockCursor::hidden, true, platform::PointerLockWindowsMode::capture,
          {.onDelta =
               [self](platform::PointerDelta delta) {
                 if (self) self->onLockDelta(delta.dy);
               },
           .onError = nullptr,
           .onDone =
               [self] {
                 if (!self) return;
                 // Released before finishing, because the report made by finishValueDrag may
                 // remove the control.
                 self->lockSubscription_ = {};
                 self->finishValueDrag();
               }});
      return;
    }
    platform::PointerLockChannel::instance().invokeHidePointer();
  }
  // Mouse drags move by the locked pointer's deltas only.
  if (kind == PointerKind::mouse) return;
  const double dy = position.y() - lastPosition_.y();
  lastPosition_ = position;
  // Moving down lowers the value. With step 0.01 and stepScale 1, 10 pixels down take 10 × 0.003 =
  // 0.03 off, or 0.003 with the fine-adjust key.
  if (dy != 0) applyValueDelta(dy, config_.stepScale * kPlainDragFactor * config_.step);
}

void DragValueControl::mouseReleaseEvent(QMouseEvent* event) {
  ModifierScope scope(eventModifiers_, event->modifiers());
  if (!pressKind_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const auto kind = *std::exchange(pressKind_, std::nullopt);
  const bool started = std::exchange(dragStarted_, false);
  // A mouse drag ends with its pointer-lock session, which the release ends.
  if (!started || kind == PointerKind::mouse) return;
  QPointer<DragValueControl> self(this);
  finishValueDrag();
  if (self) platform::PointerLockChannel::instance().invokeShowPointer();
}

void DragValueControl::mouseDoubleClickEvent(QMouseEvent* event) {
  ModifierScope scope(eventModifiers_, event->modifiers());
  if (event->button() != Qt::LeftButton || editing_ || !config_.onReset) {
    // QWidget's default handler calls mousePressEvent, so without a reset the second press can
    // still start a drag.
    return QWidget::mouseDoubleClickEvent(event);
  }
  // The double click's second press may become a drag as well; the reset wins.
  pressKind_.reset();
  dragStarted_ = false;
  auto onReset = config_.onReset;
  onReset();
}

void DragValueControl::wheelEvent(QWheelEvent* event) {
  ModifierScope scope(eventModifiers_, event->modifiers());
  if (!interactive() || editing_ || (insideVerticalScrollView() && !hovered_)) {
    // An ignored wheel event goes on to the parent, which lets the surrounding list scroll past
    // the control.
    event->ignore();
    return;
  }
  // Qt's wheel delta is positive when the wheel turns away from the user (scrolling up).
  double scroll = -event->angleDelta().y();
  if (scroll == 0) scroll = -event->pixelDelta().y();
  wheelTimer_.stop();
  // Turning away from the user gives a negative scroll and so raises the value: 0.50 becomes 0.51
  // at step 0.01. Only the sign of the delta counts, and stepScale plays no part.
  applyValueDelta(wheelNotch(scroll), config_.step);
  wheelTimer_.start();
  event->accept();
}

void DragValueControl::keyPressEvent(QKeyEvent* event) {
  if (!editing_ && config_.editable && interactive() &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_F2)) {
    beginEditing();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DragValueControl::resizeEvent(QResizeEvent* event) {
  if (editor_) editor_->setGeometry(rect());
  QWidget::resizeEvent(event);
}

void DragValueControl::beginEditing() {
  if (!config_.editable || !interactive()) return;
  acceptNextDelta_ = false;
  // The pending value is dropped without a report, and the timer is stopped so that it cannot
  // finish a wheel change during text entry.
  pendingValue_.reset();
  wheelTimer_.stop();
  // Set before the builder runs, because viewState hands out a working finishEditing only while
  // this is true.
  editing_ = true;
  hovered_ = false;
  // A repeated call replaces the open editor instead of stacking a second one on top.
  closeEditor();
  if (editorBuilder_) {
    editor_ = editorBuilder_(this, viewState());
    if (editor_) {
      editor_->setGeometry(rect());
      editor_->installEventFilter(this);
      editor_->show();
      editor_->setFocus(Qt::OtherFocusReason);
    }
  }
  rebuild();
}

void DragValueControl::finishEditing() {
  // Makes repeated calls harmless, such as Escape followed by the editor's own call when it loses
  // focus.
  if (!editing_) return;
  editing_ = false;
  closeEditor();
  rebuild();
}

void DragValueControl::closeEditor() {
  if (!editor_) return;
  QWidget* editor = editor_;
  // Cleared before the editor is hidden: hiding moves the focus, and a handler that gets back here
  // then finds nothing left to close.
  editor_ = nullptr;
  editor->removeEventFilter(this);
  // Has to be read before hide, which takes the focus away. Focus returns to the control only if
  // the editor had it, so closing does not steal it from another widget.
  const bool hadFocus = editor->hasFocus();
  editor->hide();
  // The editor may be inside its own event handler now.
  editor->deleteLater();
  if (hadFocus) setFocus(Qt::OtherFocusReason);
}

bool DragValueControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Leave text entry but let the key go on to other handlers.
    finishEditing();
    return false;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornakit::ui_kit
