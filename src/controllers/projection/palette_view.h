#pragma once
// The palette beside the canvas while the layout is edited: the mappings that no control shows yet,
// each a drag source of its mapping id, and a drop target that takes a control back off the layout.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "controllers/projection/controller_layout.h"
#include "platform/providers.h"
#include "ui_kit/state_watcher.h"

class QLabel;
class QVBoxLayout;
class QMimeData;

namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::controllers::projection {

// Draws one palette item: the small control view of a mapping, labelled with its mapping label.
using PaletteItemFactory = std::function<QWidget*(
    ui_kit::UiEnvironment& env, const ProjectionMapping& mapping, const QString& label, QWidget* parent)>;
// The shape that stands in until the app gives the palette the control views of the canvas.
QWidget* plainPaletteItem(ui_kit::UiEnvironment& env, const ProjectionMapping& mapping, const QString& label,
                          QWidget* parent);
// The palette's item view; the app sets the canvas's control view here.
extern const platform::StateProvider<std::shared_ptr<const PaletteItemFactory>> paletteItemFactoryProvider;

class PaletteView : public QWidget {
 public:
  PaletteView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent = nullptr);
  // The mapping ids shown, in order.
  const std::vector<std::string>& shownMappingIds() const { return shownIds_; }
  bool isDropHovered() const { return dropHovered_; }
  QColor backgroundColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void refresh();
  bool acceptsDrag(const QMimeData* mime) const;
  void setDropHovered(bool hovered);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  QWidget* items_ = nullptr;
  std::vector<std::string> shownIds_;
  std::vector<std::string> shownLabels_;
  bool dropHovered_ = false;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::controllers::projection
