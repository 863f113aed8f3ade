/*
 * Builds a two-tab panel: one page shows the help item published in the environment's hoveredHelp,
 * the other a table of engine counters. Both pages follow observable values: a hover or look
 * change makes the help page build its whole content anew, while new statistics only rewrite the
 * label texts of rows that already exist. The free functions turn a help item or a statistics
 * value into plain data, and the views turn that data into property rows. The tab choice is
 * written back to the shared InfoPanelState, so a panel created later starts on the same tab.
 */
#include "ui_kit/info_panel.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "ui_kit/feature_status_badge.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// A fixed colour that doesn't follow the theme, which is why the texts placed on it are set to
// black instead of taking the theme's text colour.
const QColor kAmberSwatch = QColor::fromRgbF(1.0f, 0.7569f, 0.0275f);

// Builds the help of one statistics row. The path is the fixed prefix plus the given key:
// "tempo-buffer-size" becomes "info-panel/stats/tempo-buffer-size".
HelpItem statsHelp(const char* path, const QString& title, const QString& description) {
  return HelpItem::of(QStringLiteral("rondelay"),
                      QStringLiteral("info-panel/stats/") + QString::fromUtf8(path))
      .titled(title)
      .described(description)
      .withLevel(3);
}

// Tabs drawn from the theme, 30 × globalSizeFactor high: the selected one in the accent with a line
// under it, the other one muted.
class InfoTabBar : public QTabBar {
 public:
  // The tab bar's own base line is switched off because paintEvent replaces the inherited painting
  // completely and draws its own line.
  InfoTabBar(UiEnvironment& env, QWidget* parent) : QTabBar(parent), env_(env) {
    setExpanding(true);
    setDrawBase(false);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  QSize tabSizeHint(int index) const override {
    const QFontMetrics metrics(font());
    // The 24 is split evenly by the centred text, 12 on each side. The height is cut to a whole
    // number: a size factor of 1.25 gives 37.5 and so 37.
    return {metrics.horizontalAdvance(tabText(index)) + 24, static_cast<int>(30 * env_.sizeFactor())};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme& colors = env_.currentTheme().colors;
    painter.fillRect(rect(), surfaceColorForLevel(env_.uiSettings(), env_.currentTheme()));
    painter.setPen(colors.outlineVariant);
    // The half pixel puts the one-pixel pen in the middle of the last pixel row; on a whole
    // coordinate, antialiasing would spread the line over two rows.
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    painter.setFont(font());
    for (int i = 0; i < count(); ++i) {
      const QRect r = tabRect(i);
      const bool selected = i == currentIndex();
      painter.setPen(selected ? colors.primary : colors.onSurfaceVariant);
      painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
      if (selected) {
        // The underline grows with the size factor but is at least 2 high: a factor of 1.5 gives
        // 3, a factor of 0.5 still gives 2.
        const double line = std::max(2.0, 2 * env_.sizeFactor());
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach its lower
        // edge. A tab 30 high from the top with a line of 2 has bottom() 29, and the line fills 28
        // to 30, over the base line drawn before.
        painter.fillRect(QRectF(r.left(), r.bottom() + 1 - line, r.width(), line), colors.primary);
      }
    }
  }

 private:
  UiEnvironment& env_;
};

}  // namespace

// EngineStatsView calls this once for labels and help and again at each refresh for the values,
// matching the two by position. The number and order of the rows must therefore not depend on the
// statistics. The order shown here differs from the field order of EngineStats.
std::vector<EngineStatsRow> engineStatsRows(const EngineStats& s) {
  return {
      {QStringLiteral("Tempo buffer size (in blocks)"), s.futureSizeInBlocks,
       statsHelp("tempo-buffer-size", QStringLiteral("Tempo buffer size (in blocks)"),
                 QStringLiteral(
                     "The current size of the tempo buffer in blocks.\n\nThe tempo buffer size determines "
                     "how many audio blocks Rondelay may look ahead in order to pre-render audio clips "
                     "with the correct tempo and sample rate. It is influenced by the \"Tempo latency\" "
                     "setting."))},
      {QStringLiteral("Pre-buffered blocks playing (min)"), s.minBufferedBlocks,
       statsHelp(
           "pre-buffered-blocks-playing-min", QStringLiteral("Pre-buffered blocks playing (min)"),
           QStringLiteral("The smallest encountered number of pre-buffered blocks among currently playing "
                          "audio clips."))},
      {QStringLiteral("Pre-buffered blocks playing (avg)"), s.avgBufferedBlocks,
       statsHelp(
           "pre-buffered-blocks-playing-avg", QStringLiteral("Pre-buffered blocks playing (avg)"),
           QStringLiteral("The average number of pre-buffered blocks among currently playing audio clips."))},
      {QStringLiteral("Pre-buffered blocks playing (max)"), s.maxBufferedBlocks,
       statsHelp(
           "pre-buffered-blocks-playing-max", QStringLiteral("Pre-buffered blocks playing (max)"),
           QStringLiteral("The largest encountered number of pre-buffered blocks among currently playing "
                          "audio clips."))},
      {QStringLiteral("Pre-buffer fallbacks so far"), s.numPreBufferFallbacks,
       statsHelp(
           "pre-buffer-fallback-count", QStringLiteral("Pre-buffer fallbacks so far"),
           QStringLiteral("The number of times in which any audio clip's dynamic pre-buffer couldn't provide "
                          "the desired pre-rendered audio content, but the static pre-buffer was able to "
                          "provide it instead.\n\nIt's normal that this rises when playing audio clips, "
                          "especially when using \"Immediate\" start timing."))},
      {QStringLiteral("Pre-buffer misses so far"), s.numPreBufferMisses,
       statsHelp(
           "pre-buffer-miss-count", QStringLiteral("Pre-buffer misses so far"),
           QStringLiteral(
               "The number of times in which any audio clip's dynamic pre-buffer couldn't provide the "
               "desired "
               "pre-rendered audio content and even the static pre-buffer failed to provide it.\n\nIf this "
               "rises from time to time, it's usually no reason to worry. Often the non-provided audio "
               "content "
               "lies within the count-in section of a clip, which is most likely silence anyway. However, if "
               "this continuously rises, it's not good, and you might experience audio dropouts or even "
               "completely silent clips. In this case, increasing REAPER's audio device buffer size and/or "
               "decreasing the sample rate might help. You can also try to increase Rondelay's tempo "
               "latency."))},
  };
}

// Turns a help item into what the panel shows, without touching widgets. Missing parts are
// tolerated: no title gives an empty one, and no description and no detail give empty markdown.
HelpPanelContent helpPanelContent(const HelpItem& item) {
  HelpPanelContent content;
  content.title = item.title.value_or(QString());
  QStringList parts;
  if (item.description) parts << *item.description;
  if (item.detail) parts << *item.detail;
  // The separator appears only between two existing parts: "A" and "B" become two Markdown
  // paragraphs, while a lone "B" gets no leading empty line.
  content.markdown = parts.join(QStringLiteral("\n\n"));
  // The hint to press F1 depends only on the item having a key.
  content.pressF1 = item.key.has_value();
  if (item.developmentStatus) {
    content.developmentStatusMarkdown = QStringLiteral("**Development status**: ") + *item.developmentStatus;
  }
  content.featureStatus = item.featureStatus;
  return content;
}

// The scroll area has to exist before the watches are set up, because rebuild(), which they call,
// hands its new column to it. The last call gives the panel its first content without waiting for
// a change.
HelpPanelView::HelpPanelView(UiEnvironment& env, std::function<void(const model::Notification&)> onNotify,
                             QWidget* parent)
    : QWidget(parent), env_(env), onNotify_(std::move(onNotify)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  // The column is resized with the viewport and gets no horizontal bar, so only the vertical
  // direction can scroll.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_);
  env_.helpPanelKey.attach(this);
  hoveredWatch_ = env_.hoveredHelp.listen([this](const std::optional<HoveredHelp>&) { rebuild(); });
  lookWatch_ = env_.watchLook([this] { rebuild(); });
  rebuild();
}

// While no help is shown there is no opacity effect, and the answer is 1.
double HelpPanelView::contentOpacity() const {
  return opacity_ ? opacity_->opacity() : 1.0;
}

// Builds a new column from the current hovered help and swaps it in at the end. Without a hovered
// item the column holds only the stretch, so the panel is empty and hasContent() is false.
void HelpPanelView::rebuild() {
  const auto& hovered = env_.hoveredHelp.value();
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(0);
  // Both point into the old column, which setWidget() deletes below. Clearing them first means
  // they don't dangle when this run finds nothing to show.
  content_ = nullptr;
  opacity_ = nullptr;
  if (hovered && hovered->item) {
    const auto parts = helpPanelContent(*hovered->item);
    auto onNotify = onNotify_;
    UiEnvironment& env = env_;
    // The builder keeps its own copies of the parts and the notify callback, since the locals are
    // gone when this block ends. It holds the environment by reference, so the environment must
    // outlive it.
    auto buildContent = [&env, parts, onNotify]() -> QWidget* {
      auto* content = new QWidget;
      auto* rows = new QVBoxLayout(content);
      rows->setContentsMargins(0, 0, 0, 0);
      rows->setSpacing(0);
      MarkdownTextConfig markdown;
      markdown.text = parts.markdown;
      markdown.onNotify = onNotify;
      rows->addWidget(new MarkdownText(env, markdown, content));
      rows->addSpacing(2);
      if (parts.pressF1) {
        TextStyle bold = env.currentTheme().text.body;
        bold.weight = 700;
        rows->addWidget(makePlainLabel(env, QStringLiteral("Press F1 to learn more!"), bold, content));
      }
      // The coloured box is made when at least one of the two statuses is present; an item with
      // neither gets no empty box.
      if (parts.developmentStatusMarkdown || parts.featureStatus) {
        auto* box = new QWidget(content);
        // A plain QWidget doesn't paint its palette background unless this is set, so the swatch
        // colour depends on it.
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, kAmberSwatch);
        box->setPalette(palette);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setContentsMargins(8, 8, 8, 8);
        boxLayout->setAlignment(Qt::AlignTop);
        if (parts.developmentStatusMarkdown) {
          MarkdownTextConfig status;
          status.text = *parts.developmentStatusMarkdown;
          status.color = QColor(Qt::black);
          status.onNotify = onNotify;
          boxLayout->addWidget(new MarkdownText(env, status, box));
        }
        if (parts.featureStatus) {
          boxLayout->addSpacing(8);
          boxLayout->addWidget(new FeatureStatusBadgeView(env, *parts.featureStatus, box), 0, Qt::AlignLeft);
          boxLayout->addSpacing(8);
          MarkdownTextConfig sentence;
          sentence.text = featureStatusBadge(*parts.featureStatus, env.feedbackContact).sentence;
          sentence.color = QColor(Qt::black);
          sentence.onNotify = onNotify;
          boxLayout->addWidget(new MarkdownText(env, sentence, box));
        }
        rows->addWidget(box);
      }
      return content;
    };
    // The panel's own label must not publish hovered help: that would replace what it shows.
    HelpItem quiet;
    quiet.tooltip = false;
    PropertySection section;
    PlainRowSpec row;
    row.label = parts.title;
    row.editor = std::move(buildContent);
    row.placement = RowPlacement::nextLine;
    row.helpItem = quiet;
    section.rows.emplace_back(std::move(row));
    auto* view = new PropertySectionView(env_, section, column);
    // The view takes ownership of the effect and is itself a child of the column, so opacity_ and
    // content_ are borrowed pointers that stay valid until the column is replaced.
    opacity_ = new QGraphicsOpacityEffect(view);
    // The item stays in place after the pointer has left and is only dimmed, so the last help
    // remains readable until another value is published.
    opacity_->setOpacity(hovered->hovered ? 1.0 : 0.2);
    view->setGraphicsEffect(opacity_);
    layout->addWidget(view);
    content_ = view;
  }
  // The stretch takes the spare height and keeps the help at the top.
  layout->addStretch(1);
  // The scroll area takes over the new column and deletes the one it held, with all widgets in it.
  scroll_->setWidget(column);
}

// Keeps a reference to the observable statistics, which must therefore outlive the view.
EngineStatsView::EngineStatsView(UiEnvironment& env, platform::ObservableValue<EngineStats>& stats,
                                 QWidget* parent)
    : QWidget(parent), env_(env), stats_(stats) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PropertySection section;
  const auto rows = engineStatsRows(stats_.value());
  // Sized before any builder can run, because each builder writes to its own index.
  values_.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The index is captured by value, as the loop variable moves on. The builder stores its label
    // and refreshes at once, so a label made after the latest statistics change still gets its
    // number instead of staying blank.
    auto build = [this, i]() -> QWidget* {
      auto* value = makePlainLabel(env_, QString(), env_.currentTheme().text.body);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      values_[i] = value;
      refresh();
      return value;
    };
    PlainRowSpec row;
    row.label = rows[i].label;
    row.editor = std::move(build);
    row.helpItem = rows[i].help;
    section.rows.emplace_back(std::move(row));
  }
  layout->addWidget(new PropertySectionView(env_, section, this));
  layout->addStretch(1);
  statsWatch_ = stats_.listen([this](const EngineStats&) { refresh(); });
  refresh();
}

// A row whose label isn't built yet or has been deleted gives an empty string, so positions still
// match the rows.
std::vector<QString> EngineStatsView::shownValues() const {
  std::vector<QString> texts;
  for (const auto& label : values_) texts.push_back(label ? label->text() : QString());
  return texts;
}

void EngineStatsView::refresh() {
  const auto rows = engineStatsRows(stats_.value());
  for (std::size_t i = 0; i < rows.size() && i < values_.size(); ++i) {
    // The labels belong to the section view. The QPointer turns null when one is deleted, and the
    // row is then skipped until a builder stores a new label.
    if (values_[i]) values_[i]->setText(QString::number(rows[i].value));
  }
}

// The state is held by reference and shared with whoever else uses it, so it must outlive the
// panel. The tab positions and the page positions have to agree, because one index selects both.
InfoPanel::InfoPanel(UiEnvironment& env, InfoPanelState& state,
                     std::function<void(const model::Notification&)> onNotify, QWidget* parent)
    : QWidget(parent), env_(env), state_(state) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new InfoTabBar(env_, this);
  tabs_->addTab(QStringLiteral("Help"));
  tabs_->addTab(QStringLiteral("Stats"));
  pages_ = new QStackedWidget(this);
  help_ = new HelpPanelView(env_, std::move(onNotify), pages_);
  stats_ = new EngineStatsView(env_, state_.engineStats, pages_);
  pages_->addWidget(help_);
  pages_->addWidget(stats_);
  layout->addWidget(tabs_);
  layout->addWidget(pages_, 1);
  // A stored value other than 1 opens the Help tab, so a stray 7 can't select a page that doesn't
  // exist.
  const int start = state_.selectedInfoTab.value() == 1 ? 1 : 0;
  tabs_->setCurrentIndex(start);
  pages_->setCurrentIndex(start);
  // Connected after the tabs are added and the start tab is chosen. QTabBar emits
  // currentChanged(0) when its first tab is added, and an earlier connection would overwrite a
  // stored 1 with 0.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    pages_->setCurrentIndex(index);
    state_.selectedInfoTab.set(index);
  });
  auto restyle = [this] {
    // A new font makes the bar ask its tab sizes again.
    tabs_->setFont(env_.font(env_.currentTheme().text.label));
    tabs_->update();
  };
  lookWatch_ = env_.watchLook(restyle);
  // The watch handles later look changes; this call applies the font for the first time.
  restyle();
}

int InfoPanel::currentTab() const {
  return tabs_->currentIndex();
}

}  // namespace vornakit::ui_kit
