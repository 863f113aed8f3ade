/*
 * Paints a widget in a colour computed from the current theme at each paint, so a change of the
 * look needs only a repaint.
 */
#include "ui_kit/themed_surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace vornakit::ui_kit {

ThemedSurface::ThemedSurface(UiEnvironment& env, Fill fill, QWidget* parent)
    : QWidget(parent), env_(env), fill_(std::move(fill)) {
  // paintEvent fills the whole exposed area, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  lookWatch_ = env_.watchLook([this] { update(); });
}

void ThemedSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), fill_(env_.currentTheme()));
}

}  // namespace vornakit::ui_kit
