/*
 * Declares a widget that shows palette colours as swatches, holds at most one selected index and
 * reports clicks through a callback.
 */
#pragma once
// The picker of a palette colour.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// One swatch per palette colour; clicking one reports its index.
class PalettePicker : public QWidget {
 public:
  PalettePicker(UiEnvironment& env, std::vector<QColor> palette, std::optional<int> selected,
                std::function<void(int)> onChanged, QWidget* parent = nullptr);
  int swatchCount() const { return static_cast<int>(palette_.size()); }
  std::optional<int> selected() const { return selected_; }
  void setSelected(std::optional<int> selected);
  QRect swatchRect(int index) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Held by reference, so the environment must outlive the picker.
  UiEnvironment& env_;
  std::vector<QColor> palette_;
  std::optional<int> selected_;
  std::function<void(int)> onChanged_;
  // The watch's callback uses this object. As the last member it is destroyed first, before the
  // fields above and the QWidget base.
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
