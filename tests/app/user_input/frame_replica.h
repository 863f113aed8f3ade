#pragma once
// Where a control sits in the window of the app under test: the same main frame, built in this
// process from the same code, against a host of its own that the test scripts like the app's, and
// laid out at the size of the app's window (without being shown on screen). Run on the same X
// server as the app, so that fonts, metrics and scale are the same.
//
//   FrameReplica replica(replicaHost, "/instance/1/rondelay", app.windowSize());
//   app.click(replica.titleBarControlCentre("title-bar/save-project"));
#include <functional>
#include <memory>
#include <string>

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>

#include "app/frame/main_frame.h"
#include "platform/state_container.h"
#include "platform/window_facade.h"
#include "support/test_host.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app::testing {

class FrameReplica {
 public:
  // Builds the frame at `location` and waits until the start-up gate let the page through.
  FrameReplica(test::TestHost& host, const std::string& location, QSize windowSize);
  ~FrameReplica();

  MainFrame& frame() { return *frame_; }
  // The replica's own state, for what the app under test got through input the replica does not see.
  platform::ProviderContainer& container() { return container_; }
  // Its environment, for dialogs built beside the frame.
  ui_kit::UiEnvironment& env() { return *env_; }
  // Runs the event loop until `condition` holds (false after a few seconds).
  bool waitUntil(const std::function<bool()>& condition);

  // The centre of `widget`, a descendant of the frame, in window coordinates.
  QPoint centreOf(const QWidget* widget) const;
  // A point of `widget`, a descendant of the frame, in window coordinates.
  QPoint toWindow(const QWidget* widget, QPointF local) const;
  // The centre of the title-bar control with this help key; throws when there is none.
  QPoint titleBarControlCentre(const QString& helpKey) const;

 private:
  platform::ProviderContainer container_;
  std::unique_ptr<ui_kit::UiEnvironment> env_;
  platform::WindowFacade window_;
  MainFrame* frame_ = nullptr;
};

}  // namespace vornakit::app::testing
