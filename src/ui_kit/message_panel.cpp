/*
 * Builds the views that inform the user and lead on to an action: a centred message column, two
 * kinds of styled push button, and a scrolling strip for small views. The update and warnings
 * buttons are InfoPanelButtons without a press action of their own; their factories connect the
 * click afterwards, because the handler needs the button to find its window. A click on the
 * warnings button formats the warnings as a Markdown list and opens them in a dialog that deletes
 * itself on close.
 */
#include "ui_kit/message_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui_kit/help_attach.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/ui_environment.h"
#include "ui_kit/update_notice.h"

namespace vornakit::ui_kit {

MessagePanel::MessagePanel(UiEnvironment& env, MessagePanelConfig config, QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // All content lives in this inner column, so its width can be fixed to suit the content while
  // the panel itself fills whatever space it gets.
  column_ = new QWidget(this);
  column_->setMaximumWidth(500);
  auto* layout = new QVBoxLayout(column_);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto& theme = env.currentTheme();
  auto heading = [&](const QString& text, TextStyle style) {
    auto* label = makePlainLabel(env, text, style, column_);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
  };
  if (config.title) {
    TextStyle large = theme.text.title;
    // Works on a copy of the theme's title style, so the subtitle below still gets the normal
    // size.
    large.pixelSize *= 1.5;
    heading(*config.title, large);
  }
  if (config.subtitle) heading(*config.subtitle, theme.text.title);
  if (config.body) {
    MarkdownTextConfig body;
    body.text = *config.body;
    body.onLink = config.onLink;
    body_ = new MarkdownText(env, body, column_);
    layout->addWidget(body_);
  }
  if (config.action) {
    // Reparenting hands the action to the column, which deletes it, and makes it one of the direct
    // children measured below.
    config.action->setParent(column_);
    layout->addWidget(config.action, 0, Qt::AlignHCenter);
  }
  // As narrow as the content, at most 500: the body's one-line width counts, not its wrapped hint.
  int natural = 0;
  // Runs after everything is added, since a child added later would not count. Only direct
  // children matter; the inner parts of the action view are covered by its own hint.
  for (auto* child : column_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    natural = std::max(natural, child->sizeHint().width());
  }
  if (body_) {
    QTextDocument document;
    document.setDefaultFont(body_->font());
    // The label already holds the converted HTML, so it goes in as HTML, not Markdown. With no
    // text width set, idealWidth() is that of the unwrapped text: 339.2 gives 340 + 2 = 342, while
    // 620 gives 622 and is then held to 500.
    document.setHtml(body_->text());
    natural = std::max(natural, static_cast<int>(std::ceil(document.idealWidth())) + 2);
  }
  column_->setFixedWidth(std::min(500, natural));
  // Centred by stretches, not by an aligned item: an aligned item gets its one-line size hint, which cuts
  // a wrapped body to one line.
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  row->addWidget(column_);
  row->addStretch(1);
  // With a stretch above as well as below, the spare height is split and the column sits in the
  // middle; with the lower one alone it stays at the top.
  if (config.centred) outer->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(1);
  setHelpItemOf(env, this, config.help);
}

LabelledHelpButton::LabelledHelpButton(UiEnvironment& env, const QString& label,
                                       const std::optional<HelpItem>& help, std::function<void()> onPressed,
                                       QWidget* parent)
    : QPushButton(label, parent) {
  const auto& colors = env.currentTheme().colors;
  setFont(env.font(env.currentTheme().text.filledButton));
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 16px; "
                               "padding: 6px 16px; } QPushButton:disabled { background: %3; }")
                    .arg(colors.primary.name(), colors.onPrimary.name(), env.currentTheme().disabled.name()));
  // Without an action the button is disabled and takes the :disabled background from the style
  // sheet.
  setEnabled(static_cast<bool>(onPressed));
  connect(this, &QPushButton::clicked, this, [onPressed] {
    if (onPressed) onPressed();
  });
  // The label serves as the help title unless the given help brings its own.
  setHelpItemOf(env, this, mergeHelpItem(HelpItem::titledOnly(label).withLevel(6), help));
}

InfoPanelButton::InfoPanelButton(UiEnvironment& env, const QString& label, std::optional<QColor> color,
                                 const HelpItem& help, std::function<void()> onPressed, QWidget* parent)
    : QPushButton(label, parent), tint_(color) {
  const auto& colors = env.currentTheme().colors;
  setFont(env.font(env.currentTheme().text.smallLabel));
  setCursor(Qt::PointingHandCursor);
  // The tint is blended into the surface colour first because name() below writes #RRGGBB without
  // alpha; a translucent colour would come out at full strength.
  const QColor background =
      color ? laidOver(withOpacity(*color, 0.3), colors.surfaceContainerHigh) : colors.surfaceContainerHigh;
  setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; "
                               "padding: 1px 8px; }")
                    .arg(background.name(), colors.onSurface.name()));
  // An empty action is allowed: the click then does nothing here, which the factories below rely
  // on when they pass nullptr.
  connect(this, &QPushButton::clicked, this, [onPressed] {
    if (onPressed) onPressed();
  });
  setHelpItemOf(env, this, help);
}

HelpItem updateButtonHelpItem() {
  return HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("info-panel/update"))
      .titled(QStringLiteral("Update"))
      .described(
          QStringLiteral("The presence of this button indicates that an update for Vornakit is available. "
                         "Clicking the button shows update instructions."));
}

HelpItem warningsButtonHelpItem() {
  return HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("info-panel/warnings"))
      .titled(QStringLiteral("Warnings"))
      .described(
          QStringLiteral("The presence of this button indicates potential issues that might or might not "
                         "affect you. Click the button to learn more."));
}

// The number comes from outside, so values beyond 0 to 2 get a word too instead of failing.
QString severityWord(int severity) {
  switch (severity) {
    case 0:
      return QStringLiteral("Low");
    case 1:
      return QStringLiteral("Medium");
    case 2:
      return QStringLiteral("High");
    default:
      return QStringLiteral("Unknown");
  }
}

// The blank line after the introduction ends its paragraph so that the list starts on its own.
// Severity 2 with the message "Slow" becomes "- **High severity:** Slow". Messages are inserted as
// they are, so Markdown in them takes effect; an empty list leaves just the introduction.
QString issuesMarkdown(const std::vector<IssueWarning>& warnings) {
  QString text = QStringLiteral(
      "Please take note of the following issues. They might cause problems for you when "
      "using Vornakit!\n\n");
  for (const auto& warning : warnings) {
    text += QStringLiteral("- **") + severityWord(warning.severity) + QStringLiteral(" severity:** ") +
            warning.message + QStringLiteral("\n");
  }
  return text;
}

InfoPanelButton* makeUpdateButton(UiEnvironment& env, const QString& version, const QString& changelogUrl,
                                  const QString& updatesDocUrl, QWidget* parent) {
  auto* button = new InfoPanelButton(env, QStringLiteral("Update available!"), std::nullopt,
                                     updateButtonHelpItem(), nullptr, parent);
  // The strings are copied into the handler, but env is held by reference and must outlive the
  // button. The button is also the context object, so the connection ends with it.
  QObject::connect(button, &QPushButton::clicked, button,
                   [&env, version, changelogUrl, updatesDocUrl, button] {
                     // The window is looked up at the click, not at creation, because the button
                     // may since have been moved into another parent.
                     openUpdateNotice(env, version, changelogUrl, updatesDocUrl, button->window());
                   });
  return button;
}

InfoPanelButton* makeWarningsButton(UiEnvironment& env, const WarningSummary& summary,
                                    std::vector<IssueWarning> warnings, QWidget* parent) {
  auto* button =
      new InfoPanelButton(env, summary.label, summary.color, warningsButtonHelpItem(), nullptr, parent);
  // The handler owns the list, so each click shows the warnings as they were when the button was
  // made; newer ones need a new button.
  QObject::connect(button, &QPushButton::clicked, button, [&env, warnings = std::move(warnings), button] {
    openIssuesDialog(env, warnings, button->window());
  });
  return button;
}

DialogFrame* openIssuesDialog(UiEnvironment& env, const std::vector<IssueWarning>& warnings,
                              QWidget* parent) {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(16, 16, 16, 16);
  MarkdownTextConfig markdown;
  markdown.text = issuesMarkdown(warnings);
  layout->addWidget(new MarkdownText(env, markdown, content));
  auto* dialog = new DialogFrame(env, QStringLiteral("Issues"), content, {}, parent, 600);
  // The returned pointer is valid only until the dialog closes; callers must not keep it longer.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

// The views must not be null. They become children of the row, which the scroll area owns, so they
// are deleted with the strip.
QWidget* makeHorizontalStrip(const std::vector<QWidget*>& views, QWidget* parent) {
  auto* scroll = new QScrollArea(parent);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setFixedHeight(20);
  // Lets the row grow to the visible width, where the final stretch keeps the views packed at the
  // left. When they need more than that, the row keeps its minimum width and scrolls.
  scroll->setWidgetResizable(true);
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(10);
  for (auto* view : views) {
    view->setFixedHeight(20);
    layout->addWidget(view);
  }
  layout->addStretch(1);
  scroll->setWidget(row);
  return scroll;
}

}  // namespace vornakit::ui_kit
