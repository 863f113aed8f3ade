#include "ui_kit/tap_gesture.h"

#include <QApplication>
#include <chrono>

namespace vornakit::ui_kit {

void TapGesture::released() {
  // The release that ends a double click is no tap.
  if (swallowRelease_) {
    swallowRelease_ = false;
    return;
  }
  if (!onDoubleTap_) {
    if (onTap_) onTap_();
    return;
  }
  pendingTap_ = env_.clock().schedule(std::chrono::milliseconds(QApplication::doubleClickInterval()), [this] {
    if (onTap_) onTap_();
  });
}

void TapGesture::doubleClicked() {
  pendingTap_.reset();
  swallowRelease_ = true;
  if (onDoubleTap_) onDoubleTap_();
}

}  // namespace vornakit::ui_kit
