/*
 * Composes the title and Markdown body for an available version and shows them in a dialog with
 * one extra button that opens the update documentation. openUpdateNotice feeds the two text
 * functions into a MarkdownText and a DialogFrame, then hands the opened dialog back to the
 * caller.
 */
#include "ui_kit/update_notice.h"

#include <QUrl>

#include "ui_kit/markdown_text.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

QString updateNoticeTitle(const QString& version) {
  return QStringLiteral("Vornakit ") + version + QStringLiteral(" is available!");
}

QString updateNoticeMarkdown(const QString& version, const QString& changelogUrl) {
  return QStringLiteral(
             "To install the update, do this:\n\n1. Go to REAPER\n2. Choose **Extensions › ReaPack › "
             "Synchronize packages**\n\nBefore you do that, consider reading the [changelog](") +
         changelogUrl + QStringLiteral(") to learn what exactly has improved in version ") + version +
         QStringLiteral(
             ".\n\nIf you don't like to get notified about updates anymore, disable **Extensions › "
             "Vornakit › Show welcome screen › Notify about updates**. The setting will become "
             "effective after restarting REAPER.");
}

DialogFrame* openUpdateNotice(UiEnvironment& env, const QString& version, const QString& changelogUrl,
                              const QString& updatesDocUrl, QWidget* parent) {
  MarkdownTextConfig markdown;
  markdown.text = updateNoticeMarkdown(version, changelogUrl);
  markdown.fontSize = env.currentTheme().text.body.pixelSize;
  auto* text = new MarkdownText(env, markdown);
  // The button's lambda copies the address but holds env by reference, so env has to outlive the
  // dialog.
  auto* dialog = new DialogFrame(
      env, updateNoticeTitle(version), text,
      {{QStringLiteral("Learn more about updates in general"),
        [&env, updatesDocUrl] { env.urlLauncher().open(QUrl(updatesDocUrl)); }, std::nullopt}},
      parent);
  // The dialog deletes itself on closing, so the returned pointer dangles from then on.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

}  // namespace vornakit::ui_kit
