#pragma once
// The notice of an available update.
#include <QString>
#include <QWidget>

#include "ui_kit/themed_dialog.h"

namespace vornakit::ui_kit {

class UiEnvironment;

QString updateNoticeTitle(const QString& version);
QString updateNoticeMarkdown(const QString& version, const QString& changelogUrl);
// Opens the update notice; "Learn more about updates in general" opens `updatesDocUrl`.
DialogFrame* openUpdateNotice(UiEnvironment& env, const QString& version, const QString& changelogUrl,
                              const QString& updatesDocUrl, QWidget* parent);

}  // namespace vornakit::ui_kit
