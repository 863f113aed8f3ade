#pragma once
// Stands in front of the app's content: a status text (with a progress indicator while waiting) until
// the host has an accepted API version and has proved that it is genuine, then the child. A failure
// of the host information or of the check shows its error text; the gate stays closed.
#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QWidget>

#include "host_api/host_startup_gate.h"
#include "platform/providers.h"
#include "platform/subscription.h"
#include "ui_kit/status_panel.h"
#include "ui_kit/ui_environment.h"

class QStackedLayout;

namespace vornakit::app {

// The gate's decision, or the text of its error.
struct StartupGateViewState {
  host_api::HostStartupGateState gate;
  std::optional<std::string> error;
  friend bool operator==(const StartupGateViewState&, const StartupGateViewState&) = default;
};
extern const platform::Provider<StartupGateViewState> startupGateViewStateProvider;

class StartupGateView : public QWidget {
 public:
  // `buildChild` runs each time the gate opens; the view owns the child.
  StartupGateView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                  std::function<QWidget*()> buildChild, QWidget* parent = nullptr);

  bool showsChild() const;
  QString statusText() const;
  bool showsProgress() const;
  QWidget* child() const { return child_; }

 private:
  void showState(const StartupGateViewState& state);
  void showStatus(const QString& text, bool progress);
  void dropChild();

  ui_kit::UiEnvironment& env_;
  std::function<QWidget*()> buildChild_;
  QStackedLayout* stack_ = nullptr;
  QPointer<ui_kit::StatusPanel> status_;
  QPointer<QWidget> child_;
  platform::Subscription watch_;
};

}  // namespace vornakit::app
