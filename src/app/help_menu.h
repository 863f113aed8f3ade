#pragma once
// From a help item to its documentation: F1 on the control under the pointer, the title bar's help
// menu (reference, website, screen-area highlighting, About), and the screen-area view that either
// highlights an important area of a page or gives it its help item.
#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "platform/providers.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {

// Whether the important areas of the main screen are highlighted; starts false.
extern const platform::StateProvider<bool> highlightScreenAreasProvider;

// The documentation address of a help item; none without a scope and a key.
std::optional<QUrl> documentationUrl(const ui_kit::HelpItem& item);

// F1: opens the documentation of the help item under the pointer, if it has one. True when opened.
bool openHoveredHelp(ui_kit::UiEnvironment& env);

// The help menu's entries, in order. `openAbout` shows the About dialog.
std::vector<ui_kit::MenuEntry> helpMenuEntries(ui_kit::UiEnvironment& env,
                                               platform::ProviderContainer& container,
                                               std::function<void()> openAbout);

// One important area of a page.
struct ScreenArea {
  int number = 0;
  QString name;
  QString title;
  QString helpScope;
  QColor color;
  Qt::Orientation orientation = Qt::Horizontal;
};

// "area/" + the area name in kebab case + "-" + the index.
QString screenAreaHelpKey(const QString& name, int index);
// The label of a highlighted area: number, ". " and title.
QString screenAreaLabel(const ScreenArea& area);

// The area's child, under a coloured overlay with its label while the areas are highlighted, else
// inside a help region with the area's help item.
class ScreenAreaView : public QWidget {
 public:
  ScreenAreaView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, ScreenArea area,
                 int index, bool showLabel, QWidget* child, QWidget* parent = nullptr);

  bool isHighlighted() const { return highlighted_; }
  QWidget* overlay() const { return overlay_; }
  const ScreenArea& area() const { return area_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setHighlighted(bool on);

  ui_kit::UiEnvironment& env_;
  ScreenArea area_;
  int index_;
  bool showLabel_;
  QWidget* child_;
  QWidget* overlay_ = nullptr;
  bool highlighted_ = false;
  platform::Subscription highlightWatch_;
};

}  // namespace vornakit::app
