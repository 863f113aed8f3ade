#pragma once
// Turns vertical pointer movement, the wheel and (optionally) typed entry into changes of one number.
// The control draws nothing itself: the owner's painter draws the look from a DragValueViewState, and
// the owner's editor builder supplies the input shown while the value is typed.
//
// Gestures: a vertical drag (mouse drags lock the pointer: hidden, raw deltas, no screen edge); the
// wheel, one step per notch; a double click runs onReset; a right click (or Return while focused) on an
// editable control switches to text entry, which Escape leaves. The fine-adjust key is Qt's
// ControlModifier: Command on macOS, Ctrl elsewhere (Qt cannot tell the left key from the right one).
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/subscription.h"
#include "ui_kit/drag_value_math.h"

class QPainter;
class QPointerEvent;

namespace vornakit::ui_kit {

enum class PointerKind { mouse, touch, stylus, invertedStylus, trackpad, unknown };

struct DragValueViewState {
  bool hovered = false;
  bool dragging = false;
  double value = 0;
  bool editing = false;
  // Leaves text entry; does nothing outside it.
  std::function<void()> finishEditing;
};

struct DragValueConfig {
  double value = 0;
  std::function<void()> onReset;
  bool editable = false;
  ClampFn clamp;        // none: unbounded
  QuantizeFn quantize;  // none: the value unchanged
  // None: drags, the wheel and text entry are ignored.
  std::function<void(double)> onChanged;
  double step = 0.01;
  double stepScale = 1;
  bool reportWhileDragging = true;
  std::function<void()> onPointerEnter;
  std::function<void()> onPointerExit;
};

using DragValuePainter = std::function<void(QPainter&, const QRectF&, const DragValueViewState&)>;
// Builds the input shown while editing, as a child of `parent`; it reports typed values itself and calls
// state.finishEditing when done.
using DragValueEditorBuilder = std::function<QWidget*(QWidget* parent, const DragValueViewState& state)>;

class DragValueControl : public QWidget {
  Q_OBJECT

 public:
  explicit DragValueControl(QWidget* parent = nullptr);
  ~DragValueControl() override;

  void setConfig(DragValueConfig config);
  const DragValueConfig& config() const { return config_; }
  // The caller owns the value: a reported value shows only once the caller sets it.
  void setValue(double value);
  void setPainter(DragValuePainter painter);
  void setEditorBuilder(DragValueEditorBuilder builder);
  void setPreferredSize(QSize size);

  DragValueViewState viewState() const;
  // The value shown now: the dragged value while dragging, else the configured one.
  double shownValue() const;
  bool isEditing() const { return editing_; }
  bool isDragging() const { return pendingValue_.has_value(); }
  bool isHovered() const { return hovered_; }
  QWidget* editor() const { return editor_; }

  void beginEditing();
  void finishEditing();

  QSize sizeHint() const override;

 Q_SIGNALS:
  void viewStateChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool interactive() const { return static_cast<bool>(config_.onChanged); }
  bool supportsKind(PointerKind kind) const;
  bool insideVerticalScrollView() const;
  bool fineHeld() const;
  void beginValueDrag(PointerKind kind, double start);
  void applyValueDelta(double delta, double factor);
  void reportValue(double value, bool fine);
  void finishValueDrag();
  void onLockDelta(double dy);
  void rebuild();
  void closeEditor();

  DragValueConfig config_;
  DragValuePainter painter_;
  DragValueEditorBuilder editorBuilder_;
  QSize preferredSize_{40, 24};

  std::optional<double> pendingValue_;
  std::optional<PointerKind> pointerKind_;
  QTimer wheelTimer_;
  bool editing_ = false;
  bool hovered_ = false;
  bool acceptNextDelta_ = false;
  platform::Subscription lockSubscription_;

  // A press that may become a drag.
  std::optional<PointerKind> pressKind_;
  QPointF pressPosition_;
  QPointF lastPosition_;
  bool dragStarted_ = false;
  // Modifiers of the event being handled; none outside event handling.
  std::optional<Qt::KeyboardModifiers> eventModifiers_;
  QPointer<QWidget> editor_;
};

// The kind of pointer behind a Qt pointer event.
PointerKind pointerKindOf(const QPointerEvent& event);

}  // namespace vornakit::ui_kit
