/*
 * Builds the containers that give a page its structure: a titled block, a heading and a scrolling
 * list of rows. Each constructor does all the work by filling a layout and handing the given
 * widgets to it, which makes them children of the container. Only the heading follows later look
 * changes; the section title is styled once.
 */
#include "ui_kit/settings_sections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

TitledSection::TitledSection(UiEnvironment& env, std::optional<QString> title, QWidget* content, bool scroll,
                             QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (title) {
    title_ = makeStyledLabel(env, *title, env.currentTheme().text.title, std::nullopt, this);
    title_->setAlignment(Qt::AlignCenter);
    title_->setContentsMargins(2, 2, 2, 2);
    column->addWidget(title_);
  }
  // A null content is allowed and leaves just the title, or nothing if that is missing too.
  if (!content) return;
  if (scroll) {
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    // Ties the content's width to the viewport, so that with the horizontal bar off it only
    // scrolls vertically.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    column->addWidget(area, 1);
  } else {
    column->addWidget(content);
  }
}

SettingsHeadingRow::SettingsHeadingRow(UiEnvironment& env, const QString& text, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 12, 16, 4);
  auto* label = makePlainLabel(text, this);
  auto style = [&env, label] {
    applyTextStyle(env, label, env.currentTheme().text.heading, env.currentTheme().colors.primary);
  };
  style();
  // The style runs once above for the first display and from here on at each look change.
  lookWatch_ = env.watchLook(style);
  row->addWidget(label);
}

SettingsSectionList::SettingsSectionList(const std::vector<QWidget*>& rows, QWidget* parent)
    : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  auto* content = new QWidget();
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (QWidget* row : rows) column->addWidget(row);
  // Keeps the rows packed at the top when they are shorter than the viewport.
  column->addStretch(1);
  scroll_->setWidget(content);
  outer->addWidget(scroll_);
}

}  // namespace vornakit::ui_kit
