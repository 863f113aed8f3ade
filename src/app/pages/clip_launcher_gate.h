#pragma once
// The clip-launcher page's gate: it keeps the instance's services alive (which subscribes them to the
// host's updates) and shows "Checking if matrix exists..." until the host says whether the instance
// has a matrix, then the create prompt or the matrix page. No state of its own, no time-out. While it
// is shown, the title bar carries the clip launcher's contribution.
//
// The services are built only once the page's instance is the current one and its id is known (the
// page build records the key a turn later, a text key needs the instance list): streams opened
// before would belong to another instance, or to instance 0.
//
// The sequence picker button of the clip launcher's toolbar lives here as well.
#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "model/matrix_sequencer.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/title_bar_contribution.h"
#include "ui_kit/ui_environment.h"

class QStackedLayout;

namespace vornakit::app {

inline constexpr const char* kCheckingMatrixText = "Checking if matrix exists...";

enum class ClipLauncherGateState { checking, missing, present };

// What the gate shows for a value of matrixExistsProvider.
ClipLauncherGateState clipLauncherGateState(const std::optional<bool>& matrixExists);

class ClipLauncherGateView : public QWidget {
 public:
  // `instanceKey` is the page's `instanceKeyOrId`. `buildMatrixPage` makes the matrix page each time
  // the host reports a matrix; without it the page is a stand-in that names it.
  ClipLauncherGateView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                       std::string instanceKey, std::function<QWidget*()> buildMatrixPage = {},
                       QWidget* parent = nullptr);

  ClipLauncherGateState state() const { return state_; }
  QWidget* content() const { return content_; }
  // Whether the gate keeps the services of its instance now.
  bool keepsServices() const { return keepsServices_; }

 private:
  void showState(ClipLauncherGateState state);
  void keepServicesOfKnownInstance();

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::string instanceKey_;
  std::function<QWidget*()> buildMatrixPage_;
  ClipLauncherGateState state_ = ClipLauncherGateState::checking;
  QPointer<QWidget> content_;
  QStackedLayout* stack_;
  platform::Subscription instanceService_;
  platform::Subscription matrixService_;
  platform::Subscription matrixExists_;
  platform::Subscription currentKey_;
  platform::Subscription knownId_;
  bool keepsServices_ = false;
  ui_kit::PageContribution contribution_;
};

}  // namespace vornakit::app
