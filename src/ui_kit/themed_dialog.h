#pragma once
// The frame of the app's dialogs, and the alert and choice dialogs built on it.
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

class UiEnvironment;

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

}  // namespace vornakit::ui_kit
