#pragma once
// The small views of the matrix page: the understated stand-in for a place that another view fills
// later, the round indicator button, the three status lights of a column, and the two strip
// wrappers of header and track cells.
#include <functional>
#include <optional>
#include <vector>

#include <QLabel>
#include <QRectF>
#include <QWidget>

#include "host_api/matrix_grid.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/icons.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {

// A place of the page whose own view comes later: its size, and its name in a quiet colour.
class PlaceholderView : public QLabel {
 public:
  PlaceholderView(ui_kit::UiEnvironment& env, const QString& name, QWidget* parent = nullptr);
  const QString& name() const { return name_; }

 private:
  void applyLook();
  ui_kit::UiEnvironment& env_;
  QString name_;
  platform::Subscription lookWatch_;
};

// A circle 20 x factor wide holding a fully rounded square of 12 x factor, red (D50000) when on.
class RoundIndicatorButton : public QWidget {
 public:
  RoundIndicatorButton(ui_kit::UiEnvironment& env, bool on, std::function<void()> onPressed,
                       QWidget* parent = nullptr);
  bool isOn() const { return on_; }
  void setOn(bool on);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  bool on_;
  std::function<void()> onPressed_;
  platform::Subscription lookWatch_;
};

// A small icon that lights up while a column property is on; a press runs its action, lit or not.
class StatusLight : public QWidget {
 public:
  StatusLight(ui_kit::UiEnvironment& env, ui_kit::Icon icon, ui_kit::HelpItem help,
              std::function<void()> onPressed, QWidget* parent = nullptr);
  bool isLit() const { return lit_; }
  void setLit(bool lit);
  const ui_kit::HelpItem& helpItem() const { return help_; }
  QSize sizeHint() const override;
  // Below 1 when its place is smaller than the icon with its padding and space.
  double fitScale() const;
  // Where the lit background lies: the icon and its padding, centred.
  QRectF backgroundRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  double naturalSide() const;

  ui_kit::UiEnvironment& env_;
  ui_kit::Icon icon_;
  ui_kit::HelpItem help_;
  std::function<void()> onPressed_;
  bool lit_ = false;
  platform::Subscription lookWatch_;
};

ui_kit::HelpItem exclusiveModeHelp();
ui_kit::HelpItem followScenesHelp();
ui_kit::HelpItem hasOverridesHelp();

// The column's index view at one side, exclusive mode, follow scenes and has overrides at the other.
// The lights follow the column's settings; the first two invert their setting on the host.
class ColumnStatusLights : public QWidget {
 public:
  // The command context is read when a light is pressed. The column entry must outlive the view.
  ColumnStatusLights(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                     host_api::ColumnEntry& column, QWidget* indexView, QWidget* parent = nullptr);
  StatusLight* exclusive() const { return exclusive_; }
  StatusLight* followScenes() const { return followScenes_; }
  StatusLight* overrides() const { return overrides_; }

 private:
  void refresh();
  host_api::ColumnEntry& column_;
  StatusLight* exclusive_;
  StatusLight* followScenes_;
  StatusLight* overrides_;
  platform::Subscription settingsWatch_;
};

struct KeyValueEntry {
  QString label;
  QWidget* value = nullptr;  // taken over
};

// Labels (bold, plain text) with their value views: with a column count above 0 a table whose label
// column fits its labels and whose value column is 200 wide, rows 30 x factor high; otherwise one
// row per entry, the label followed by its value, with 4 above and below.
QWidget* buildKeyValueTable(ui_kit::UiEnvironment& env, const std::vector<KeyValueEntry>& entries,
                            int columnCount, QWidget* parent = nullptr);

// A 29 x factor strip with the number view above the cell, while a number view is given and column
// numbers are shown; one pixel of space below.
QWidget* wrapInColumnNumberStrip(ui_kit::UiEnvironment& env, QWidget* numberView, bool showColumnNumbers,
                                 QWidget* cell, QWidget* parent = nullptr);
// A 32 x factor strip with the leading view at the left of the content, both full height.
QWidget* wrapInSideStrip(ui_kit::UiEnvironment& env, QWidget* leading, QWidget* content,
                         QWidget* parent = nullptr);

}  // namespace vornakit::matrix
