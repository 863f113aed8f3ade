#include "app/pages/clip_launcher_gate.h"

#include <QStackedLayout>

#include "host_api/connection_providers.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "matrix/clip_launcher_contribution.h"
#include "matrix/missing_matrix_view.h"
#include "ui_kit/status_panel.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {

ClipLauncherGateState clipLauncherGateState(const std::optional<bool>& matrixExists) {
  if (!matrixExists) return ClipLauncherGateState::checking;
  return *matrixExists ? ClipLauncherGateState::present : ClipLauncherGateState::missing;
}

ClipLauncherGateView::ClipLauncherGateView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                           std::string instanceKey, std::function<QWidget*()> buildMatrixPage,
                                           QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      instanceKey_(std::move(instanceKey)),
      buildMatrixPage_(std::move(buildMatrixPage)),
      contribution_(container, matrix::clipLauncherContributionProvider) {
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  auto check = [this](const auto&) { keepServicesOfKnownInstance(); };
  currentKey_ = container.listen(host_api::currentInstanceKeyProvider, check);
  knownId_ = container.listen(host_api::knownInstanceIdProvider, check);
  keepServicesOfKnownInstance();
  showState(clipLauncherGateState(container.read(host_api::matrixExistsProvider)));
  matrixExists_ = container.listen(host_api::matrixExistsProvider, [this](const std::optional<bool>& exists) {
    const auto next = clipLauncherGateState(exists);
    if (next != state_ || !content_) showState(next);
  });
}

void ClipLauncherGateView::keepServicesOfKnownInstance() {
  // Embedded, the instance is the host's whatever the key says.
  const bool known = container_.read(host_api::knownInstanceIdProvider).has_value() &&
                     (host_api::isEmbeddedMode(container_) ||
                      container_.read(host_api::currentInstanceKeyProvider) == instanceKey_);
  if (known == keepsServices_) return;
  keepsServices_ = known;
  if (!known) {
    matrixService_.reset();
    instanceService_.reset();
    return;
  }
  // The values are not used here: watching keeps the services (and their subscriptions) alive while
  // the page is shown.
  instanceService_ = container_.listen(host_api::instanceServiceProvider, [](const auto&) {});
  matrixService_ = container_.listen(host_api::matrixServiceProvider, [](const auto&) {});
}

void ClipLauncherGateView::showState(ClipLauncherGateState state) {
  state_ = state;
  QWidget* next = nullptr;
  switch (state) {
    case ClipLauncherGateState::checking:
      next = new ui_kit::StatusPanel(env_, QString::fromUtf8(kCheckingMatrixText), true);
      break;
    case ClipLauncherGateState::missing:
      next = new matrix::MissingMatrixView(env_, container_);
      break;
    case ClipLauncherGateState::present:
      // A gate without a page of its own (some tests) shows an empty view once the matrix exists.
      next = buildMatrixPage_ ? buildMatrixPage_() : new QWidget;
      break;
  }
  // The old view may be in the middle of one of its own handlers: let it go after this event.
  if (content_) {
    stack_->removeWidget(content_);
    content_->hide();
    content_->deleteLater();
  }
  content_ = next;
  stack_->addWidget(next);
  stack_->setCurrentWidget(next);
}

}  // namespace vornakit::app
