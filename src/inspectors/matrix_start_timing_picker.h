#pragma once
// The matrix's start timing as the toolbar shows it: the start timing choices without "Inherit"
// (the matrix has nothing to inherit from), following the host's matrix settings; a choice sends the
// matrix settings with that start timing.
#include <QWidget>

#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

class MatrixStartTimingPicker : public QWidget {
 public:
  MatrixStartTimingPicker(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                          QWidget* parent = nullptr);
  QWidget* editor() const { return editor_; }

 private:
  void refresh();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  QWidget* editor_ = nullptr;
  std::string shown_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::inspectors
