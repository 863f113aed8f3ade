/*
 * Provides the small parts of the matrix page: a named placeholder, two hand-painted buttons, a
 * column's status lights, and builders that arrange given widgets in tables and strips. A painted
 * button holds a flag and a callback; a press runs the callback but does not touch the flag, which
 * its owner sets. For the status lights this makes a loop: a press passes on changed column
 * settings, and the lights follow when the column reports them. The painted widgets read scale and
 * theme while painting, whereas the builders work out their sizes once, when called.
 */
#include "matrix/page_views.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "host_api/matrix_commands.h"
#include "matrix/page_layout_rules.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_surface.h"

namespace vornakit::matrix {

namespace {

const QColor kIndicatorRed(0xD5, 0x00, 0x00);

// The mark has to stand out from the fill: the red above has a lightness of about 0.42, so its
// mark is white.
QColor contrastingOn(const QColor& fill) {
  return fill.lightnessF() > 0.6 ? Qt::black : Qt::white;
}

}  // namespace

PlaceholderView::PlaceholderView(ui_kit::UiEnvironment& env, const QString& name, QWidget* parent)
    : QLabel(parent), env_(env), name_(name) {
  // The name is shown literally, even if it contains something that looks like markup.
  setTextFormat(Qt::PlainText);
  setText(name);
  setAlignment(Qt::AlignCenter);
  setObjectName(QStringLiteral("placeholder"));
  setMinimumSize(0, 0);
  // With the size hint ignored and no minimum, the placeholder takes whatever room its place has;
  // a long name cannot widen a cell or stop a split from shrinking.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  lookWatch_ = env.watchLook([this] { applyLook(); });
  applyLook();
}

void PlaceholderView::applyLook() {
  const auto& theme = env_.currentTheme();
  setFont(env_.font(theme.text.smallLabel));
  QPalette p = palette();
  // Quiet but readable: a fainter colour falls below what a text needs on the light surfaces.
  p.setColor(QPalette::WindowText, theme.colors.onSurfaceVariant);
  setPalette(p);
}

RoundIndicatorButton::RoundIndicatorButton(ui_kit::UiEnvironment& env, bool on,
                                           std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent), env_(env), on_(on), onPressed_(std::move(onPressed)) {
  setCursor(Qt::PointingHandCursor);
  lookWatch_ = env.watchLook([this] {
    // The size hint depends on the scale, so the layout must ask for it again; a repaint alone
    // would keep the old size.
    updateGeometry();
    update();
  });
}

void RoundIndicatorButton::setOn(bool on) {
  if (on == on_) return;
  on_ = on;
  update();
}

QSize RoundIndicatorButton::sizeHint() const {
  // Rounded up, because a size rounded down could cut off the edge of the circle.
  const int d = static_cast<int>(std::ceil(env_.scaled(20)));
  return {d, d};
}

void RoundIndicatorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& theme = env_.currentTheme();
  // The circle shrinks with a widget smaller than its hint but does not grow in a larger one; it
  // stays centred either way.
  const double d = std::min({env_.scaled(20), double(width()), double(height())});
  const QRectF outer((width() - d) / 2, (height() - d) / 2, d, d);
  const QColor fill = on_ ? kIndicatorRed : theme.colors.surface;
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawEllipse(outer);
  // The mark keeps a margin of 4 on each side: at scale 1 a circle of 20 leaves room for the full
  // 12, one of 16 only for 8.
  const double side = std::min(env_.scaled(12), d - 2 * env_.scaled(4));
  const double border = env_.scaled(2);
  const QRectF inner(outer.center().x() - side / 2, outer.center().y() - side / 2, side, side);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(on_ ? contrastingOn(fill) : theme.colors.onSurfaceVariant, border));
  // Radius 100 on a 12-wide square: fully rounded.
  const double radius = std::min(100.0, side / 2);
  // A pen draws half its width on either side of the path, so the path is inset by half the border
  // to keep the stroke within `inner`.
  painter.drawRoundedRect(inner.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius, radius);
}

void RoundIndicatorButton::mousePressEvent(QMouseEvent* event) {
  // The base class ignores other buttons, which lets the parent widget handle them.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (onPressed_) onPressed_();
}

StatusLight::StatusLight(ui_kit::UiEnvironment& env, ui_kit::Icon icon, ui_kit::HelpItem help,
                         std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent), env_(env), icon_(icon), help_(std::move(help)), onPressed_(std::move(onPressed)) {
  // A light without a callback is display only: it keeps the normal cursor, and mousePressEvent
  // passes its presses on to the parent.
  if (onPressed_) setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  ui_kit::setHelpItemOf(env, this, help_);
  lookWatch_ = env.watchLook([this] {
    updateGeometry();
    update();
  });
}

void StatusLight::setLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  update();
}

namespace {

constexpr double kLightPadding = 2;  // between icon and background edge
constexpr double kLightSpace = 4;    // around the button

}  // namespace

double StatusLight::naturalSide() const {
  // Only the icon follows the scale; padding and space are fixed. With an icon of 14 the side is
  // 14 + 4 + 8 = 26.
  return env_.scaled(14) + 2 * kLightPadding + 2 * kLightSpace;
}

QSize StatusLight::sizeHint() const {
  const int side = static_cast<int>(std::ceil(naturalSide()));
  return {side, side};
}

double StatusLight::fitScale() const {
  const double natural = naturalSide();
  // The tighter direction decides, and 1 is the upper limit: with a natural side of 26, a place 13
  // wide and 26 high gives 0.5, and one of 40 by 40 gives 1.
  return std::min({1.0, width() / natural, height() / natural});
}

QRectF StatusLight::backgroundRect() const {
  // Leaves out the space around the button: a natural side of 26 gives a box of 18, or 9 at a
  // scale of 0.5.
  const double side = (naturalSide() - 2 * kLightSpace) * fitScale();
  return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void StatusLight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  // The whole button shrinks to its place, padding and corners with it; lit or not, it keeps its size.
  const double scale = fitScale();
  const QRectF box = backgroundRect();
  if (lit_) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui_kit::withOpacity(colors.primaryContainer, 0.5));
    painter.drawRoundedRect(box, 3 * scale, 3 * scale);
  } else {
    // Applies to the icon drawn below, which stays faintly visible while unlit; the painter ends
    // with this call, so the opacity needs no reset.
    painter.setOpacity(0.1);
  }
  const QRectF icon = box.adjusted(kLightPadding * scale, kLightPadding * scale, -kLightPadding * scale,
                                   -kLightPadding * scale);
  // A widget squeezed to nothing has an icon height of 0, and Qt fonts need a size above zero.
  painter.setFont(env_.iconFont(std::max(1.0, icon.height())));
  painter.setPen(colors.onPrimaryContainer);
  painter.drawText(icon, Qt::AlignCenter, ui_kit::iconText(icon_));
}

void StatusLight::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !onPressed_) return QWidget::mousePressEvent(event);
  onPressed_();
}

ui_kit::HelpItem exclusiveModeHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("column-cell/exclusive-mode"))
      .titled(QStringLiteral("Exclusive mode"))
      .described(QStringLiteral(
          "This lights up if the column is in exclusive mode, which means that only one slot at a time will "
          "usually be playing. You can also click this button to switch exclusive mode on or off."))
      .withLevel(3);
}

ui_kit::HelpItem followScenesHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("column-cell/follow-scenes"))
      .titled(QStringLiteral("Follow scenes"))
      .described(QStringLiteral(
          "This lights up if the column follows scenes. You can also click this button to follow/unfollow."))
      .withLevel(3);
}

ui_kit::HelpItem hasOverridesHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("column-cell/has-overrides"))
      .titled(QStringLiteral("Has overrides"))
      .described(QStringLiteral("This lights up if the column overrides at least one matrix setting."))
      .withLevel(3);
}

ColumnStatusLights::ColumnStatusLights(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                       host_api::ColumnEntry& column, QWidget* indexView, QWidget* parent)
    : QWidget(parent), column_(column) {
  // Makes one press handler per setting. The handler reads the column's settings when pressed, not
  // when built: it hands over the complete settings, so an older copy would undo changes made in
  // between. It refers to the container and the column, and both must outlive the lights.
  const auto toggle = [&container, &column](ColumnToggle which) {
    return [&container, &column, which] {
      host_api::setColumnSettings(host_api::matrixCommandContext(container), column.index,
                                  withToggled(column.settings.value(), which));
    };
  };
  exclusive_ =
      new StatusLight(env, ui_kit::Icon::exclusiveMode, exclusiveModeHelp(), toggle(ColumnToggle::exclusive));
  followScenes_ = new StatusLight(env, ui_kit::Icon::followScenes, followScenesHelp(),
                                  toggle(ColumnToggle::followsScene));
  // Overrides are derived from several settings and have no single value to toggle, so this light
  // gets no handler.
  overrides_ = new StatusLight(env, ui_kit::Icon::hasOverrides, hasOverridesHelp(), {});
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  if (indexView) row->addWidget(indexView);
  // Pushes the lights to the right edge, with or without an index view before them.
  row->addStretch(1);
  // The lights were created without a parent; adding them to this widget's layout makes them its
  // children.
  for (auto* light : {exclusive_, followScenes_, overrides_}) row->addWidget(light);
  settingsWatch_ = column.settings.listen([this](const model::ColumnSettings&) { refresh(); });
  // Sets the lights from the current settings, without waiting for a first change.
  refresh();
}

void ColumnStatusLights::refresh() {
  const auto& play = column_.settings.value().clipPlaySettings;
  exclusive_->setLit(play.exclusive);
  followScenes_->setLit(play.followsScene);
  overrides_->setLit(hasOverrides(play));
}

namespace {

// Returned without a parent, so the caller must put the strip into a layout or widget that takes
// it over. Without content it is an empty area in the surface colour.
QWidget* surfaceStrip(ui_kit::UiEnvironment& env, QWidget* content) {
  auto* strip = new ui_kit::ThemedSurface(env, [](const ui_kit::Theme& theme) { return theme.colors.surface; });
  auto* layout = new QHBoxLayout(strip);
  layout->setContentsMargins(0, 0, 0, 0);
  if (content) layout->addWidget(content);
  return strip;
}

}  // namespace

QWidget* buildKeyValueTable(ui_kit::UiEnvironment& env, const std::vector<KeyValueEntry>& entries,
                            int columnCount, QWidget* parent) {
  const auto& theme = env.currentTheme();
  ui_kit::TextStyle style = theme.text.label;
  style.weight = 700;
  // The theme's own label colour wins; the quieter surface colour only fills in when the style has
  // none.
  style.color = theme.text.label.color.value_or(theme.colors.onSurfaceVariant);
  auto* table = new QWidget(parent);
  // Only whether `columnCount` is above 0 matters: then labels and values line up in a grid,
  // otherwise each entry is a row of its own whose value takes the remaining width.
  if (columnCount > 0) {
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 0);
    const int rowHeight = static_cast<int>(std::lround(env.scaled(30)));
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
      grid->addWidget(ui_kit::makePlainLabel(env, entries[i].label, style), i, 0);
      if (auto* value = entries[i].value) {
        value->setFixedWidth(200);
        grid->addWidget(value, i, 1);
      }
      // Set for entries without a value too, so that the rows keep an even height.
      grid->setRowMinimumHeight(i, rowHeight);
    }
    return table;
  }
  auto* column = new QVBoxLayout(table);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (const auto& entry : entries) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 4, 0, 4);
    row->addWidget(ui_kit::makePlainLabel(env, entry.label, style));
    if (entry.value) row->addWidget(entry.value, 1);
    // The row has no parent until now; adding it also makes its label and value children of the
    // table.
    column->addLayout(row);
  }
  return table;
}

QWidget* wrapInColumnNumberStrip(ui_kit::UiEnvironment& env, QWidget* numberView, bool showColumnNumbers,
                                 QWidget* cell, QWidget* parent) {
  auto* wrapper = new QWidget(parent);
  auto* column = new QVBoxLayout(wrapper);
  column->setContentsMargins(0, 0, 0, 1);
  column->setSpacing(0);
  // The number view has three cases: shown in a strip, present but hidden, or not given, in which
  // case the cell stands alone.
  if (numberView && showColumnNumbers) {
    auto* strip = surfaceStrip(env, numberView);
    strip->setFixedHeight(static_cast<int>(std::lround(env.scaled(29))));
    column->addWidget(strip);
  } else if (numberView) {
    // The wrapper owns the view even when it is not shown, so it is deleted along with it. The
    // explicit hide is needed because Qt would otherwise show the child together with its parent.
    numberView->setParent(wrapper);
    numberView->hide();
  }
  // The strip has a fixed height, so the cell takes all the height that is left.
  column->addWidget(cell, 2);
  return wrapper;
}

QWidget* wrapInSideStrip(ui_kit::UiEnvironment& env, QWidget* leading, QWidget* content, QWidget* parent) {
  auto* wrapper = new QWidget(parent);
  auto* row = new QHBoxLayout(wrapper);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // A null `leading` still gives a strip of full width, so the content starts at the same offset
  // with or without it.
  auto* strip = surfaceStrip(env, leading);
  strip->setFixedWidth(static_cast<int>(std::lround(env.scaled(32))));
  row->addWidget(strip);
  row->addWidget(content, 1);
  return wrapper;
}

}  // namespace vornakit::matrix
