#pragma once
// The important areas of a page: each either highlighted under a coloured overlay with its number and
// title (while the help menu's "Highlight screen areas" is on) or carrying its help item.
#include <QColor>
#include <QString>
#include <QWidget>

#include "platform/providers.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

// Whether the important areas of the main screen are highlighted; starts false.
extern const platform::StateProvider<bool> highlightScreenAreasProvider;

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
  ScreenAreaView(UiEnvironment& env, platform::ProviderContainer& container, ScreenArea area, int index,
                 bool showLabel, QWidget* child, QWidget* parent = nullptr);

  bool isHighlighted() const { return highlighted_; }
  QWidget* overlay() const { return overlay_; }
  const ScreenArea& area() const { return area_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setHighlighted(bool on);

  UiEnvironment& env_;
  ScreenArea area_;
  int index_;
  bool showLabel_;
  QWidget* child_;
  QWidget* overlay_ = nullptr;
  bool highlighted_ = false;
  platform::Subscription highlightWatch_;
};

}  // namespace vornakit::ui_kit
