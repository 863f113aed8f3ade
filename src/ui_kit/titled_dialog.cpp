/*
 * Builds a dialog with a padded title above a content box of fixed size, and hands both as one
 * body to DialogFrame, which adds the closing button. The box height is a share of the parent
 * window's height, worked out once when the dialog is made.
 */
#include "ui_kit/titled_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "ui_kit/text_views.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

constexpr int kTitlePadding = 8;
constexpr double kContentHeightShare = 0.75;

// Falls back to the primary screen's usable height without a parent, and to 0 without a screen.
int windowHeightFor(QWidget* parent) {
  if (parent) return parent->window()->height();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry().height();
  return 0;
}

}  // namespace

// A window 801 high gives 600.75, rounded to 601; a negative height counts as 0.
int titledDialogContentHeight(int windowHeight) {
  return static_cast<int>(std::lround(std::max(0, windowHeight) * kContentHeightShare));
}

QDialog* makeTitledDialog(UiEnvironment& env, QWidget* parent, const QString& title, QWidget* content,
                          int width) {
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* heading = makePlainLabel(env, title, env.currentTheme().text.title, body);
  heading->setObjectName(QStringLiteral("titledDialogTitle"));
  heading->setAlignment(Qt::AlignCenter);
  heading->setContentsMargins(kTitlePadding, kTitlePadding, kTitlePadding, kTitlePadding);
  layout->addWidget(heading);
  auto* box = new QWidget(body);
  box->setObjectName(QStringLiteral("titledDialogContent"));
  // Later resizes of the parent window do not change the box.
  box->setFixedSize(width, titledDialogContentHeight(windowHeightFor(parent)));
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setContentsMargins(0, 0, 0, 0);
  if (content) boxLayout->addWidget(content);
  layout->addStretch(1);
  layout->addWidget(box, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  // The frame brings the closing "Dismiss"; the title is ours, for its padding.
  auto* dialog = new DialogFrame(env, std::nullopt, body, {}, parent);
  dialog->setObjectName(QStringLiteral("titledDialog"));
  // The frame sets a window title only when it is given one, and here it got none.
  dialog->setWindowTitle(title);
  // The dialog deletes itself when closed, so callers must not use the returned pointer after
  // that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

QDialog* showTitledDialog(UiEnvironment& env, QWidget* parent, const QString& title, QWidget* content,
                          int width) {
  QDialog* dialog = makeTitledDialog(env, parent, title, content, width);
  // open() returns at once, so the caller gets the dialog while it is still showing.
  dialog->open();
  return dialog;
}

}  // namespace vornakit::ui_kit
