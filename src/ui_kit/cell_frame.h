#pragma once
// The common frame of every matrix cell (slot, column header, row): where the cell colour goes, how
// playback progress is shown, hover and selection tints, the handle strip, an optional badge, the mapping
// label and the progress bar. The cell supplies content, colour, state and actions; the colour rules are
// pure functions here so that they can be checked without widgets.
#include <functional>
#include <optional>

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"
#include "ui_kit/value_animation.h"

namespace vornakit::ui_kit {

struct CellProgress {
  double fraction = 0;  // playback position, 0 ... 1
  double activity = 0;  // 0 ... 1
  friend bool operator==(const CellProgress&, const CellProgress&) = default;
};
// Absent while the clip is stopped or only ignited.
using CellProgressSource = platform::ObservableValue<std::optional<CellProgress>>;

struct CellBadge {
  QString text;
  std::optional<QColor> color;
  std::optional<HelpItem> helpItem;
};

struct CellFrameConfig {
  // Builders get the brightness of the body colour (handle, mapping label) or the text colour (content).
  std::function<QWidget*(Brightness)> handle;
  std::function<QWidget*(const QColor& textColor)> content;
  std::function<QWidget*(Brightness)> mappingLabel;
  std::optional<QColor> color;
  SelectionStatus selectionStatus = SelectionStatus::unselected;
  std::function<void()> onTap;
  std::function<void()> onSecondary;
  CellProgressSource* progress = nullptr;  // not owned; must outlive the frame
  // Wraps the content (drop targets and the like); gets the content, returns the wrapper.
  std::function<QWidget*(QWidget* content)> additionalLayers;
  bool filled = false;
  std::optional<CellBadge> badge;
  bool showAsHovered = false;
  bool mappingHighlighted = false;
};

struct CellFrameColors {
  QColor background;
  QColor cellColor;
  QColor body;
  QColor text;
  QColor tintedBody;
};

CellFrameColors cellFrameColors(const UiSettings& settings, const Theme& theme,
                                const std::optional<QColor>& color, SelectionStatus status, bool filled,
                                bool hovered);

QColor cellActivityColor(const UiSettings& settings, const CellFrameColors& colors, SelectionStatus status,
                         bool filled, bool hovered, double activity);

// How the body is filled: one colour or a gradient, with the corner radius.
struct CellBodyDecoration {
  std::optional<HorizontalGradient> gradient;
  QColor color;  // when there is no gradient
  double cornerRadius = 0;
};
CellBodyDecoration cellBodyDecoration(const UiSettings& settings, const CellFrameColors& colors,
                                      SelectionStatus status, bool filled, bool hovered,
                                      const std::optional<CellProgress>& progress);

bool cellProgressBarShown(const UiSettings& settings, bool hasProgress, bool filled);
QColor cellProgressBarColor(const UiSettings& settings, const Theme& theme,
                            const std::optional<QColor>& color, const CellFrameColors& colors);

inline const QColor kMappingHighlightRed = QColor::fromRgbF(1.0f, 0.3216f, 0.3216f);

class CellFrame : public QWidget {
 public:
  static constexpr std::chrono::microseconds kProgressBarAnimation{100'000};

  CellFrame(UiEnvironment& env, CellFrameConfig config, QWidget* parent = nullptr);
  void setConfig(CellFrameConfig config);
  const CellFrameConfig& config() const { return config_; }

  bool isHovered() const { return hovered_; }
  CellFrameColors colors() const;
  CellBodyDecoration bodyDecoration() const;
  // Geometry in pixels, for drawing and checks.
  QRectF colorBarRect() const;
  QRectF bodyRect() const;
  QRectF handleRect() const;
  QRectF progressBarRect() const;
  double progressBarHeight() const { return progressBarHeight_.value(); }
  QWidget* contentView() const { return contentWrapper_; }
  QWidget* badgeView() const { return badge_; }
  QWidget* mappingView() const { return mapping_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void rebuild();
  void setHovered(bool hovered);
  void layoutChildren();
  void progressChanged();
  void animateProgressBar();

  UiEnvironment& env_;
  CellFrameConfig config_;
  bool hovered_ = false;
  QPointer<QWidget> handle_;
  QPointer<QWidget> contentWrapper_;
  QPointer<QWidget> badge_;
  QPointer<QWidget> mapping_;
  platform::Subscription progressWatch_;
  platform::Subscription lookWatch_;
  ValueAnimation progressBarHeight_;
};

}  // namespace vornakit::ui_kit
