#pragma once
// Small views that pages of several areas share: the feature-status badge, the dialog frame and the
// update notice, the animated title, the tap wrapper, the window grab handle, the help chip, the deferred
// child, plain texts, the level bar, the choice dialog, the playback position strip and the drag source.
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/theme.h"

class QMimeData;

namespace vornakit::ui_kit {

class UiEnvironment;

// The badge of a feature status (its label on its colour), carrying a help item with the status.
class FeatureStatusBadgeView : public QLabel {
  Q_OBJECT

 public:
  FeatureStatusBadgeView(UiEnvironment& env, FeatureStatus status, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QColor color_;
};

struct DialogAction {
  QString label;
  std::function<void()> onPressed;
  std::optional<HelpItem> help;
};

// What lies between a dialog and the page it opens over: the page dimmed, or left as it is (the
// dialog's edge and shadow still set it apart).
enum class DialogBarrier { dimmed, transparent };

// The frame of every dialog of the app: a window without the system's frame that draws its own edge on
// the dialog surface, and while it is shown, a barrier over the parent's window that dims the page (or
// not) and casts the dialog's shadow.
class ThemedDialog : public QDialog {
  Q_OBJECT

 public:
  ThemedDialog(UiEnvironment& env, QWidget* parent, DialogBarrier barrier = DialogBarrier::dimmed);
  ~ThemedDialog() override;
  DialogBarrier barrierKind() const { return barrierKind_; }
  // The barrier over the parent's window while the dialog is shown; none without a parent.
  QWidget* barrier() const { return barrier_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Called on every change of the look; subclasses restyle their own parts, then call this.
  virtual void applyLook();
  UiEnvironment& env() const { return env_; }

 private:
  UiEnvironment& env_;
  DialogBarrier barrierKind_;
  QPointer<QWidget> barrier_;
  platform::Subscription lookWatch_;
};

// An alert dialog: optional centred title, the content, the caller's actions and a last "Dismiss".
class DialogFrame : public ThemedDialog {
  Q_OBJECT

 public:
  DialogFrame(UiEnvironment& env, const std::optional<QString>& title, QWidget* content,
              std::vector<DialogAction> actions, QWidget* parent = nullptr, int width = 0,
              DialogBarrier barrier = DialogBarrier::dimmed);
  QWidget* content() const { return content_; }
  QPushButton* actionButton(const QString& label) const;

 protected:
  void applyLook() override;

 private:
  QWidget* content_;
  std::vector<QPushButton*> buttons_;
};

// The shell's dialog body is the same frame.
using DialogPanel = DialogFrame;

QString updateNoticeTitle(const QString& version);
QString updateNoticeMarkdown(const QString& version, const QString& changelogUrl);
// Opens the update notice; "Learn more about updates in general" opens `updatesDocUrl`.
DialogFrame* openUpdateNotice(UiEnvironment& env, const QString& version, const QString& changelogUrl,
                              const QString& updatesDocUrl, QWidget* parent);

// Characters of an `length`-long title shown `elapsedMs` after the start (30 ms per character after a
// pause of 1000 ms).
int animatedTitleVisibleCount(std::int64_t elapsedMs, int length);

// A title in the "Orbitron" font and an accent colour, typed in letter by letter unless `animate` is off.
class AnimatedTitle : public QLabel {
  Q_OBJECT

 public:
  AnimatedTitle(UiEnvironment& env, QString text, bool animate, QWidget* parent = nullptr);
  const QString& fullText() const { return text_; }

 private:
  void tick();

  UiEnvironment& env_;
  QString text_;
  std::chrono::steady_clock::time_point startedAt_;
  platform::Subscription ticker_;
};

// Reports taps of a series: the first tap of a series runs onTap, the second onDoubleTap. Given only a
// tap action every tap runs it. A double-tap action without a tap action is refused (std::invalid_argument).
class TapWrapper : public QWidget {
  Q_OBJECT

 public:
  TapWrapper(QWidget* child, std::function<void()> onTap, std::function<void()> onDoubleTap = {},
             QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onTap_;
  std::function<void()> onDoubleTap_;
};

// Dragging the wrapped child moves the window (the title bar's move-window button).
class WindowGrabHandle : public QWidget {
  Q_OBJECT

 public:
  explicit WindowGrabHandle(QWidget* child, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// A compact raised button with a text label and a background colour, carrying a help item titled with
// the text (merged with the caller's).
class HelpChip : public QPushButton {
  Q_OBJECT

 public:
  HelpChip(UiEnvironment& env, const QString& text, std::optional<QColor> background,
           std::function<void()> onPressed, const std::optional<HelpItem>& help, QWidget* parent = nullptr);
};

// Shows its child only from the next frame on (an empty box until then).
class DeferredChild : public QWidget {
  Q_OBJECT

 public:
  explicit DeferredChild(QWidget* child, QWidget* parent = nullptr);
  QWidget* child() const { return child_; }

 private:
  QWidget* child_;
};

// A plain, one-line text in the theme's foreground colour and `style`.
QLabel* makePlainLabel(UiEnvironment& env, const QString& text, const TextStyle& style,
                       QWidget* parent = nullptr);

// A centred plain text.
QLabel* makeCentredText(UiEnvironment& env, const QString& text, QWidget* parent = nullptr);

// A centred one-line text, cut with an ellipsis where it does not fit.
class EllipsisText : public QWidget {
  Q_OBJECT

 public:
  EllipsisText(UiEnvironment& env, QString text, QWidget* parent = nullptr);
  void setText(const QString& text);
  QString shownText() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
};

// A centred text read from an observable value; empty while it has none.
class ObservableText : public QLabel {
  Q_OBJECT

 public:
  ObservableText(UiEnvironment& env, platform::ObservableValue<std::optional<QString>>& source,
                 QWidget* parent = nullptr);

 private:
  platform::Subscription watch_;
};

// Width of the filled part of a level bar (a negative total counts as 0).
double levelBarFilledWidth(double totalWidth, double fraction);

// A bar filled from the left to a fraction; when marked, the rest shows the colour at 0.3.
class LevelBar : public QWidget {
  Q_OBJECT

 public:
  LevelBar(double width, double height, double fraction, QColor color, bool marked,
           QWidget* parent = nullptr);
  void setFraction(double fraction);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double width_;
  double fraction_;
  QColor color_;
  bool marked_;
};

struct DialogChoice {
  QString value;
  QString label;
  std::optional<HelpItem> help;
};

// Title, a message 300 wide and one button per choice; a button closes the dialog with its value.
class ChoiceDialog : public ThemedDialog {
  Q_OBJECT

 public:
  ChoiceDialog(UiEnvironment& env, const QString& title, const QString& message,
               std::vector<DialogChoice> choices, QWidget* parent = nullptr);
  // The chosen value, none while nothing was chosen (or the dialog was dismissed).
  const std::optional<QString>& chosen() const { return chosen_; }
  QPushButton* choiceButton(const QString& value) const;

 private:
  std::vector<std::pair<QString, QPushButton*>> buttons_;
  std::optional<QString> chosen_;
};

// The playback position within the shown bars: the fractional part of beats / beatsPerBar / shownBars.
double playbackStripPosition(double beats, int beatsPerBar, std::optional<int> shownBars);

class PlaybackPositionStrip : public QWidget {
  Q_OBJECT

 public:
  // Styles: 0 a strip of 27 with a full-width line and a highlight, 1 a full-size gradient, 2 a 4-high
  // line at the position, 3 a marker at the position.
  PlaybackPositionStrip(UiEnvironment& env, int style, QWidget* parent = nullptr);
  void setPosition(double beats, int beatsPerBar, std::optional<int> shownBars);
  double position() const { return position_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  int style_;
  double position_ = 0;
  platform::Subscription lookWatch_;
};

// Makes the child draggable after a press of 500 ms when a payload is given.
class DragSourceWrapper : public QWidget {
  Q_OBJECT

 public:
  DragSourceWrapper(QWidget* child, std::function<QMimeData*()> payload, QWidget* parent = nullptr);
  bool dragArmed() const { return armed_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<QMimeData*()> payload_;
  QTimer hold_;
  bool armed_ = false;
};

}  // namespace vornakit::ui_kit
