/*
 * Paints the palette, fills it with the mappings that no control uses, and takes dropped controls
 * off the layout. refresh() is the watcher's callback: it asks the layout holder what to offer and
 * rebuilds the items only when ids or labels differ from those shown. Item views come from a
 * replaceable factory, and a wrapper around each one handles the mouse and starts the drag. Two
 * MIME types keep the directions apart: items leave with a mapping id, while the palette accepts
 * only a control id.
 */
#include "controllers/projection/palette_view.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "controllers/choice_chip_row.h"
#include "controllers/projection/layout_editor.h"
#include "controllers/projection/projection_state.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {

namespace {

// A palette item: its view inside a padding of 16, dragged as the mapping id.
class PaletteItem : public QWidget {
 public:
  PaletteItem(ui_kit::UiEnvironment& env, const std::string& mappingId, QWidget* view, QWidget* parent)
      : QWidget(parent), env_(env), mappingId_(mappingId) {
    setObjectName(QStringLiteral("paletteItem"));
    setProperty("mappingId", QString::fromStdString(mappingId));
    setCursor(Qt::OpenHandCursor);
    auto* layout = new QVBoxLayout(this);
    const int pad = static_cast<int>(std::lround(env_.scaled(16)));
    layout->setContentsMargins(pad, pad, pad, pad);
    // The factory is called without a parent, so this is where the item takes ownership of the
    // view.
    view->setParent(this);
    // Presses and moves over the view must reach this item, or a drag could start only from the
    // padding.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(view);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressPos_ = event->position().toPoint();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // A plain release does not clear the press position, but a move counts only with the left
    // button held, and a new left press overwrites it.
    if (!(event->buttons() & Qt::LeftButton) || !pressPos_) return;
    // The distance is the sum of both axes: with a start distance of 10, a move by (6, 3) is still
    // no drag.
    if ((event->position().toPoint() - *pressPos_).manhattanLength() < QApplication::startDragDistance())
      return;
    // Cleared before the drag because exec() blocks until it ends while events are still handled;
    // one press starts one drag at most.
    pressPos_.reset();
    auto* mime = new QMimeData;
    mime->setData(kMappingIdMimeType, QByteArray::fromStdString(mappingId_));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the MIME data.
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    // The picture is held at the pointer's current place in the item, so it does not jump when the
    // drag starts.
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::CopyAction);
  }

 private:
  ui_kit::UiEnvironment& env_;
  std::string mappingId_;
  std::optional<QPoint> pressPos_;
};

// Painted until the canvas's control view fills the seam: a dotted circle with the label below.
class PlainPaletteItem : public QWidget {
 public:
  PlainPaletteItem(ui_kit::UiEnvironment& env, QString label, QWidget* parent)
      : QWidget(parent), env_(env), label_(std::move(label)) {
    setObjectName(QStringLiteral("plainPaletteItem"));
    // The label is painted rather than held in a child widget, so assistive tools need it as a
    // name.
    setAccessibleName(label_);
  }
  QSize sizeHint() const override {
    const QFontMetrics metrics(env_.font(env_.currentTheme().text.smallLabel));
    const int d = static_cast<int>(std::lround(env_.scaled(32)));
    // The extra 4 covers the gap of 2 above the text and 2 below it. With a circle of 32 and a
    // text height of 15 the item is 51 high.
    return {std::max(d, metrics.horizontalAdvance(label_)), d + metrics.height() + 4};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const auto& theme = env_.currentTheme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double d = env_.scaled(32);
    QPen pen(theme.colors.primary, 2, Qt::DotLine, Qt::FlatCap);
    p.setPen(pen);
    // The inset of 1 is half the pen width, which keeps the stroke within the diameter. In a width
    // of 60 with d = 32 the rectangle runs from 15 to 45 and the stroke from 14 to 46.
    p.drawEllipse(QRectF((width() - d) / 2 + 1, 1, d - 2, d - 2));
    p.setPen(theme.colors.onSurface);
    p.setFont(env_.font(theme.text.smallLabel));
    p.drawText(QRect(0, static_cast<int>(d) + 2, width(), height() - static_cast<int>(d) - 2),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, label_);
  }

 private:
  ui_kit::UiEnvironment& env_;
  QString label_;
};

}  // namespace

QWidget* plainPaletteItem(ui_kit::UiEnvironment& env, const ProjectionMapping&, const QString& label,
                          QWidget* parent) {
  return new PlainPaletteItem(env, label, parent);
}

const platform::StateProvider<std::shared_ptr<const PaletteItemFactory>> paletteItemFactoryProvider{
    "paletteItemFactoryProvider",
    [] { return std::make_shared<const PaletteItemFactory>(plainPaletteItem); }};

PaletteView::PaletteView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), env_(env), container_(container) {
  setObjectName(QStringLiteral("projectionPalette"));
  setAcceptDrops(true);
  auto* column = new QVBoxLayout(this);
  const int margin = static_cast<int>(std::lround(env.scaled(8)));
  column->setContentsMargins(margin, margin, margin, margin);
  column->setSpacing(0);
  auto* title = new QLabel(QStringLiteral("Palette"), this);
  title->setObjectName(QStringLiteral("paletteTitle"));
  title->setFont(env.font(env.currentTheme().text.title));
  ui_kit::followTextColor(env, title, [](const ui_kit::Theme& t) { return t.colors.onSurface; });
  column->addWidget(title);
  column->addSpacing(static_cast<int>(std::lround(env.scaled(20))));
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The palette's own colour shows through, also while a control hovers over it.
  for (QWidget* w : {static_cast<QWidget*>(scroll), scroll->viewport()}) {
    QPalette transparent = w->palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    w->setPalette(transparent);
    w->setAutoFillBackground(false);
  }
  // Created without a parent because setWidget() below hands it to the scroll area.
  items_ = new QWidget;
  items_->setAutoFillBackground(false);
  new WrapLayout(0, 0, items_);
  scroll->setWidget(items_);
  column->addWidget(scroll, 1);
  // Watching and the first fill come last, since refresh() needs items_ and its layout.
  watcher_.watch(container, layoutHolderRevisionProvider, layoutEditorModeProvider).watchLook(env);
  refresh();
}

QColor PaletteView::backgroundColor() const {
  const auto& colors = env_.currentTheme().colors;
  return dropHovered_ ? colors.secondaryContainer : colors.surfaceContainerLow;
}

void PaletteView::refresh() {
  // The local pointer keeps the holder alive while `mappings` points into its content.
  const auto holder = container_.read(controllerLayoutHolderProvider);
  std::vector<std::string> ids;
  std::vector<std::string> labels;
  std::vector<const ProjectionMapping*> mappings;
  if (const auto& content = holder->content()) mappings = paletteMappings(*content);
  for (const auto* m : mappings) {
    ids.push_back(m->id);
    labels.push_back(mappingLabel(*m).value_or(""));
  }
  // Labels are compared too, because a mapping can be renamed while the ids stay the same. Changes
  // that affect neither, such as a moved control, keep the existing widgets.
  if (ids == shownIds_ && labels == shownLabels_) return;
  shownIds_ = ids;
  shownLabels_ = labels;
  auto* layout = items_->layout();
  // takeAt() gives null once the layout is empty. A layout item does not own its widget, so both
  // are deleted, the widget first because it is reached through the item.
  while (auto* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // Read only on a rebuild, so replacing the factory alone does not redraw items already shown.
  const auto factory = container_.read(paletteItemFactoryProvider);
  for (std::size_t i = 0; i < mappings.size(); ++i) {
    const auto label = QString::fromStdString(labels[i]);
    // The mapping reference points into the holder's content, so a view must not keep it beyond
    // this call.
    auto* view = (*factory)(env_, *mappings[i], label, nullptr);
    layout->addWidget(new PaletteItem(env_, ids[i], view, items_));
  }
  update();
}

void PaletteView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(backgroundColor());
  const double r = env_.cornerRadius();
  p.drawRoundedRect(QRectF(rect()), r, r);
}

bool PaletteView::acceptsDrag(const QMimeData* mime) const {
  // The mode is read afresh on each call, so a drag is refused as soon as the editor is in
  // editMulti.
  return mime && mime->hasFormat(kLayoutControlMimeType) &&
         canRemoveByPalette(*container_.read(layoutEditorStateProvider));
}

void PaletteView::setDropHovered(bool hovered) {
  if (dropHovered_ == hovered) return;
  dropHovered_ = hovered;
  update();
}

void PaletteView::dragEnterEvent(QDragEnterEvent* event) {
  if (!acceptsDrag(event->mimeData())) return event->ignore();
  event->acceptProposedAction();
  setDropHovered(true);
}

void PaletteView::dragMoveEvent(QDragMoveEvent* event) {
  if (!acceptsDrag(event->mimeData())) return event->ignore();
  event->acceptProposedAction();
}

void PaletteView::dragLeaveEvent(QDragLeaveEvent*) {
  setDropHovered(false);
}

void PaletteView::dropEvent(QDropEvent* event) {
  // A drop arrives instead of a leave event, so the highlight is cleared here, before any refusal.
  setDropHovered(false);
  if (!acceptsDrag(event->mimeData())) return event->ignore();
  const auto id = event->mimeData()->data(kLayoutControlMimeType).toStdString();
  // The drop is accepted only after the removal went through, so the drag's source is not told of
  // a move that was refused.
  if (removeControlByPalette(*container_.read(layoutEditorStateProvider),
                             *container_.read(controllerLayoutHolderProvider), id))
    event->acceptProposedAction();
}

}  // namespace vornakit::controllers::projection
