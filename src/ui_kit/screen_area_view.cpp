/*
 * Wraps one area of a page and switches it between two exclusive states: covered by a coloured
 * overlay with no help item on the child, or uncovered with the help item attached. The switch is
 * the shared highlightScreenAreasProvider, which each view listens to, so one change of the
 * provider reaches all listening views. setHighlighted() is the one place that changes the state.
 */
#include "ui_kit/screen_area_view.h"

#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "ui_kit/documentation_link.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

const platform::StateProvider<bool> highlightScreenAreasProvider{"highlightScreenAreasProvider",
                                                                 [] { return false; }};

// An area whose name is "mixer" in kebab case, with index 2, gets the key "area/mixer-2". Help
// content is looked up by scope and key, so a renamed area gets a different key.
QString screenAreaHelpKey(const QString& name, int index) {
  return QStringLiteral("area/") + QString::fromStdString(kebabCase(name.toStdString())) +
         QStringLiteral("-") + QString::number(index);
}

QString screenAreaLabel(const ScreenArea& area) {
  return QString::number(area.number) + QStringLiteral(". ") + area.title;
}

namespace {

// Covers the area exactly and lets pointer events through to it.
class AreaOverlay : public QWidget {
 public:
  AreaOverlay(UiEnvironment& env, const ScreenArea& area, bool showLabel, QWidget* parent)
      : QWidget(parent), env_(env), area_(area), showLabel_(showLabel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("screenAreaOverlay"));
    // Exposes the label as a property, since the painted text can't be read back from the widget.
    // It is empty when no label is drawn.
    setProperty("label", showLabel ? screenAreaLabel(area) : QString());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QColor fill = area_.color;
    // Half opacity keeps the child recognisable below the colour.
    fill.setAlphaF(0.5f);
    painter.fillRect(rect(), fill);
    if (!showLabel_) return;
    QFont font = env_.font(env_.currentTheme().text.title);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool vertical = area_.orientation == Qt::Vertical;
    painter.translate(width() / 2.0, height() / 2.0);
    // A vertical area's label reads from bottom to top.
    if (vertical) painter.rotate(270);
    // After the rotation the painter's x axis runs along the widget's height, so the sides are
    // swapped. An area 40 wide and 300 high gives a box of 300 by 40, centred on the origin.
    const QSizeF box = vertical ? QSizeF(height(), width()) : QSizeF(width(), height());
    const QRectF textRect(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    const QString label = screenAreaLabel(area_);
    // The shadow: black at half opacity, offset 2 by 2, softened over about 3 pixels.
    const QPointF offsets[] = {{2, 2}, {1.5, 2.5}, {2.5, 1.5}, {2.5, 2.5}, {1.5, 1.5}};
    for (const QPointF& offset : offsets) {
      // Each of the five passes has alpha 32; where all of them overlap they add up to about 0.49
      // opacity.
      painter.setPen(QColor(0, 0, 0, 128 / 4));
      painter.drawText(textRect.translated(offset), Qt::AlignCenter, label);
    }
    painter.setPen(Qt::white);
    painter.drawText(textRect, Qt::AlignCenter, label);
  }

 private:
  UiEnvironment& env_;
  ScreenArea area_;
  bool showLabel_;
};

}  // namespace

ScreenAreaView::ScreenAreaView(UiEnvironment& env, platform::ProviderContainer& container, ScreenArea area,
                               int index, bool showLabel, QWidget* child, QWidget* parent)
    : QWidget(parent),
      env_(env),
      area_(std::move(area)),
      index_(index),
      showLabel_(showLabel),
      child_(child) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child_);
  // The overlay stays out of the layout, so it can lie on top of the child instead of beside it.
  // It has to exist before the subscription below, because setHighlighted() uses it without a
  // check.
  overlay_ = new AreaOverlay(env, area_, showLabel_, this);
  overlay_->hide();
  highlightWatch_ = container.listen(
      highlightScreenAreasProvider, [this](const bool& on) { setHighlighted(on); }, true);
}

void ScreenAreaView::setHighlighted(bool on) {
  highlighted_ = on;
  if (on) {
    setHelpItemOf(env_, child_, std::nullopt);
    overlay_->setGeometry(rect());
    overlay_->show();
    // Raised so that it lies above the child, whatever the stacking order was.
    overlay_->raise();
  } else {
    overlay_->hide();
    setHelpItemOf(env_, child_,
                  HelpItem::of(area_.helpScope, screenAreaHelpKey(area_.name, index_)).titled(area_.title));
  }
}

void ScreenAreaView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // No layout manages the overlay, so it has to follow the view's size here.
  overlay_->setGeometry(rect());
}

}  // namespace vornakit::ui_kit
