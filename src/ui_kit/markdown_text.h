#pragma once
// Selectable, softly wrapped Markdown (paragraphs, bold, links). Raw HTML in the text is not rendered, and
// images are left out (nothing is loaded).
// Links: "mailto:" copies the address to the clipboard and says so; otherwise the owner's handler is
// asked first, then the target is opened with the URL launcher (which opens only http and https).
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <functional>
#include <optional>

#include "model/notification.h"
#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;

struct MarkdownTextConfig {
  QString text;
  std::optional<QColor> color;
  std::optional<double> fontSize;
  // Returns true when it handled the link.
  std::function<bool(const QString& target)> onLink;
  // Shows a transient notification (the app's toast); none: nothing is shown.
  std::function<void(const model::Notification&)> onNotify;
};

// The Markdown as the rich text the view shows, in `font`, links in `linkColor` when given.
QString markdownToRichText(const QString& markdown, const QFont& font,
                           const std::optional<QColor>& linkColor = std::nullopt);

enum class LinkOutcome { ignored, copiedEmail, handledByOwner, opened, refused };
LinkOutcome handleMarkdownLink(UiEnvironment& env, const QString& target, const MarkdownTextConfig& config);

inline const char* const kEmailCopiedMessage = "E-mail address copied to clipboard";

class MarkdownText : public QLabel {
  Q_OBJECT

 public:
  MarkdownText(UiEnvironment& env, MarkdownTextConfig config, QWidget* parent = nullptr);
  void setMarkdown(const QString& text);
  const QString& markdown() const { return config_.text; }
  // What a click on the link `target` does.
  LinkOutcome activateLink(const QString& target);

 private:
  void restyle();

  UiEnvironment& env_;
  MarkdownTextConfig config_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
