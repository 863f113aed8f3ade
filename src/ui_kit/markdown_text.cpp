/*
 * Turns Markdown into rich text and shows it in a label whose link clicks are handled here rather
 * than by Qt. The conversion goes through a temporary QTextDocument that is edited (images out,
 * links recoloured) before it is written as HTML. That HTML has the font and link colour baked in,
 * so the label keeps the Markdown source in its config and converts it again when the text or the
 * look changes.
 */
#include "ui_kit/markdown_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <chrono>
#include <utility>
#include <vector>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

QString markdownToRichText(const QString& markdown, const QFont& font,
                           const std::optional<QColor>& linkColor) {
  QTextDocument document;
  document.setDefaultFont(font);
  // Texts may come from the host: HTML inside them stays text.
  document.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                                 QTextDocument::MarkdownNoHTML));
  // Nor does it name resources: an image would be read from any local path it gives.
  std::vector<std::pair<int, int>> images;
  // Only positions are collected here; removing text during the walk would disturb the fragments
  // being iterated.
  for (auto block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const auto fragment = it.fragment();
      if (fragment.isValid() && fragment.charFormat().isImageFormat())
        images.emplace_back(fragment.position(), fragment.length());
    }
  }
  // Back to front, so that a removal doesn't shift the positions still to come: with images at 5
  // and 20, cutting 20 first leaves 5 correct.
  for (auto image = images.rbegin(); image != images.rend(); ++image) {
    QTextCursor cursor(&document);
    cursor.setPosition(image->first);
    cursor.setPosition(image->first + image->second, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  if (linkColor) {
    // The importer colours links for a light page; give them the theme's colour.
    for (auto block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const auto fragment = it.fragment();
        if (!fragment.isValid() || !fragment.charFormat().isAnchor()) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(*linkColor);
        // Merging sets only the foreground; the fragment stays an anchor and keeps its target and
        // font.
        cursor.mergeCharFormat(format);
      }
    }
  }
  return document.toHtml();
}

LinkOutcome handleMarkdownLink(UiEnvironment& env, const QString& target, const MarkdownTextConfig& config) {
  if (target.isEmpty()) return LinkOutcome::ignored;
  if (target.startsWith(QLatin1String("mailto:"))) {
    // 7 is the length of "mailto:". The copy happens even when nobody listens for the
    // notification.
    env.clipboard().setText(target.mid(7));
    if (config.onNotify) {
      config.onNotify(model::Notification{kEmailCopiedMessage, model::NotificationKind::info, false,
                                          std::chrono::milliseconds(4000)});
    }
    return LinkOutcome::copiedEmail;
  }
  // An owner that returns false passes the link on to the launcher.
  if (config.onLink && config.onLink(target)) return LinkOutcome::handledByOwner;
  const QUrl url(target, QUrl::StrictMode);
  if (!url.isValid()) return LinkOutcome::ignored;
  return env.urlLauncher().open(url) ? LinkOutcome::opened : LinkOutcome::refused;
}

MarkdownText::MarkdownText(UiEnvironment& env, MarkdownTextConfig config, QWidget* parent)
    : QLabel(parent), env_(env), config_(std::move(config)) {
  setTextFormat(Qt::RichText);
  setWordWrap(true);
  // With this on, QLabel would open links itself and not emit linkActivated, bypassing
  // activateLink().
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(this, &QLabel::linkActivated, this, [this](const QString& target) { activateLink(target); });
  lookWatch_ = env_.watchLook([this] { restyle(); });
  restyle();
  setMarkdown(config_.text);
}

void MarkdownText::setMarkdown(const QString& text) {
  config_.text = text;
  // font() is the one restyle() has set, so the constructor calls restyle() before this.
  setText(markdownToRichText(text, font(), env_.currentTheme().colors.primary));
}

LinkOutcome MarkdownText::activateLink(const QString& target) {
  return handleMarkdownLink(env_, target, config_);
}

void MarkdownText::restyle() {
  const auto& theme = env_.currentTheme();
  QFont font = env_.font(theme.text.body);
  if (config_.fontSize)
    font.setPixelSize(std::max(1, static_cast<int>(*config_.fontSize * env_.sizeFactor())));
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, config_.color.value_or(theme.colors.onSurface));
  palette.setColor(QPalette::Text, config_.color.value_or(theme.colors.onSurface));
  palette.setColor(QPalette::Link, theme.colors.primary);
  setPalette(palette);
  // A new font or palette alone would not reach the fonts and link colours written into the old
  // HTML.
  setText(markdownToRichText(config_.text, font, theme.colors.primary));
}

}  // namespace vornakit::ui_kit
