#pragma once
// The side pane's info panel: a "Help" tab with the help of the control under the pointer and a "Stats"
// tab with the clip engine's pre-buffering statistics. The chosen tab is kept app-wide for the run.
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "model/notification.h"
#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/help_item.h"

class QLabel;
class QTabBar;
class QStackedWidget;
class QVBoxLayout;
class QScrollArea;
class QGraphicsOpacityEffect;

namespace vornakit::ui_kit {

class UiEnvironment;

// The engine statistics as the host reports them; counters the host leaves unset read 0.
struct EngineStats {
  std::uint32_t minBufferedBlocks = 0;
  std::uint32_t avgBufferedBlocks = 0;
  std::uint32_t maxBufferedBlocks = 0;
  std::uint32_t futureSizeInBlocks = 0;
  std::uint32_t numPreBufferMisses = 0;
  std::uint32_t numPreBufferFallbacks = 0;
  friend bool operator==(const EngineStats&, const EngineStats&) = default;
};

struct EngineStatsRow {
  QString label;
  std::uint64_t value;
  HelpItem help;
};
// The six rows in their shown order.
std::vector<EngineStatsRow> engineStatsRows(const EngineStats& stats);

// App-wide state of the panel: the selected tab (0 Help, 1 Stats) and the latest statistics.
struct InfoPanelState {
  platform::ObservableValue<int> selectedInfoTab{0};
  platform::ObservableValue<EngineStats> engineStats;
};

// The parts of the help panel for an item, in order (for the view and its tests).
struct HelpPanelContent {
  QString title;
  QString markdown;  // description and detail joined by an empty line
  bool pressF1 = false;
  std::optional<QString> developmentStatusMarkdown;
  std::optional<FeatureStatus> featureStatus;
};
HelpPanelContent helpPanelContent(const HelpItem& item);

class HelpPanelView : public QWidget {
  Q_OBJECT

 public:
  HelpPanelView(UiEnvironment& env, std::function<void(const model::Notification&)> onNotify = {},
                QWidget* parent = nullptr);
  // The opacity of the shown help: 1 while hovered, 0.2 after the pointer left.
  double contentOpacity() const;
  bool hasContent() const { return content_ != nullptr; }
  QWidget* content() const { return content_; }

 private:
  void rebuild();

  UiEnvironment& env_;
  std::function<void(const model::Notification&)> onNotify_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  platform::Subscription hoveredWatch_;
  platform::Subscription lookWatch_;
};

class EngineStatsView : public QWidget {
  Q_OBJECT

 public:
  EngineStatsView(UiEnvironment& env, platform::ObservableValue<EngineStats>& stats,
                  QWidget* parent = nullptr);
  // The shown values, in row order.
  std::vector<QString> shownValues() const;

 private:
  void refresh();

  UiEnvironment& env_;
  platform::ObservableValue<EngineStats>& stats_;
  std::vector<QPointer<QLabel>> values_;
  platform::Subscription statsWatch_;
};

class InfoPanel : public QWidget {
  Q_OBJECT

 public:
  InfoPanel(UiEnvironment& env, InfoPanelState& state,
            std::function<void(const model::Notification&)> onNotify = {}, QWidget* parent = nullptr);
  QTabBar* tabBar() const { return tabs_; }
  HelpPanelView* helpPanel() const { return help_; }
  EngineStatsView* statsView() const { return stats_; }
  int currentTab() const;

 private:
  UiEnvironment& env_;
  InfoPanelState& state_;
  QTabBar* tabs_;
  QStackedWidget* pages_;
  HelpPanelView* help_;
  EngineStatsView* stats_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
