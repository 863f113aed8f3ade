#pragma once
// Views that tell the user something and lead on: the message panel of empty pages, the labelled help
// button, the info panel's Update and Warnings buttons, the horizontal strip that holds them, and the
// issues dialog that lists the host's warnings by severity.
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

class UiEnvironment;
class DialogFrame;
class MarkdownText;

struct MessagePanelConfig {
  std::optional<QString> title;
  std::optional<QString> subtitle;
  std::optional<QString> body;  // Markdown
  std::function<bool(const QString& target)> onLink;
  QWidget* action = nullptr;  // taken over
  std::optional<HelpItem> help;
  bool centred = false;
};

// A column at most 500 wide: title, subtitle, Markdown body, action view.
class MessagePanel : public QWidget {
  Q_OBJECT

 public:
  MessagePanel(UiEnvironment& env, MessagePanelConfig config, QWidget* parent = nullptr);
  QWidget* column() const { return column_; }
  MarkdownText* body() const { return body_; }

 private:
  QWidget* column_;
  MarkdownText* body_ = nullptr;
};

// A filled button labelled with a text; its help is the given one over {title = label, level 6}.
class LabelledHelpButton : public QPushButton {
  Q_OBJECT

 public:
  LabelledHelpButton(UiEnvironment& env, const QString& label, const std::optional<HelpItem>& help,
                     std::function<void()> onPressed, QWidget* parent = nullptr);
};

// The info panel's button shape: a label, an optional tint (at 0.3), a help item and a press action.
class InfoPanelButton : public QPushButton {
  Q_OBJECT

 public:
  InfoPanelButton(UiEnvironment& env, const QString& label, std::optional<QColor> color, const HelpItem& help,
                  std::function<void()> onPressed, QWidget* parent = nullptr);
  std::optional<QColor> tint() const { return tint_; }

 private:
  std::optional<QColor> tint_;
};

HelpItem updateButtonHelpItem();
HelpItem warningsButtonHelpItem();

// One warning of the host: severity 0 low, 1 medium, 2 high (other values are shown as "Unknown").
struct IssueWarning {
  int severity = 0;
  QString message;
  friend bool operator==(const IssueWarning&, const IssueWarning&) = default;
};

struct WarningSummary {
  std::optional<QColor> color;
  QString label;
};

QString severityWord(int severity);
// The issues dialog's Markdown.
QString issuesMarkdown(const std::vector<IssueWarning>& warnings);

// "Update available!" opening the update notice for `version`.
InfoPanelButton* makeUpdateButton(UiEnvironment& env, const QString& version, const QString& changelogUrl,
                                  const QString& updatesDocUrl, QWidget* parent = nullptr);
// The summary's label and tint, opening the issues dialog.
InfoPanelButton* makeWarningsButton(UiEnvironment& env, const WarningSummary& summary,
                                    std::vector<IssueWarning> warnings, QWidget* parent = nullptr);
// "Issues", 600 wide: the Markdown list with 16 around it.
DialogFrame* openIssuesDialog(UiEnvironment& env, const std::vector<IssueWarning>& warnings, QWidget* parent);

// The summary of the shell's IssueSummaryView is the warnings button.
using IssueSummaryView = InfoPanelButton;

// Views in a row 20 high, 10 apart, scrolled horizontally when wider than the space.
QWidget* makeHorizontalStrip(const std::vector<QWidget*>& views, QWidget* parent = nullptr);

}  // namespace vornakit::ui_kit
