/*
 * Switches one stacked layout between a status panel and the real content, following a provider
 * that folds the gate's decision and its errors into one state. Each state goes through showState,
 * which either builds or raises the child, or shows a status and drops the child.
 */
#include "app/startup/startup_gate_view.h"

#include <QStackedLayout>
#include <exception>

namespace vornakit::app {

// A thrown error becomes a value here, so the view has a single path for states and failures.
const platform::Provider<StartupGateViewState> startupGateViewStateProvider{
    "startupGateViewStateProvider", [](platform::Ref& ref) {
      try {
        return StartupGateViewState{ref.watch(host_api::hostStartupGateProvider), std::nullopt};
      } catch (const std::exception& e) {
        return StartupGateViewState{{}, std::string(e.what())};
      } catch (...) {
        return StartupGateViewState{{}, std::string("Unknown error")};
      }
    }};

StartupGateView::StartupGateView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                 std::function<QWidget*()> buildChild, QWidget* parent)
    : QWidget(parent), env_(env), buildChild_(std::move(buildChild)) {
  // The stack must exist before the listener is attached, because showState puts its widgets into
  // it.
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  watch_ = container.listen(
      startupGateViewStateProvider, [this](const StartupGateViewState& state) { showState(state); }, true);
}

bool StartupGateView::showsChild() const {
  return child_ && stack_->currentWidget() == child_;
}
QString StartupGateView::statusText() const {
  return !showsChild() && status_ ? status_->text() : QString();
}
bool StartupGateView::showsProgress() const {
  return !showsChild() && status_ && status_->showsProgress();
}

void StartupGateView::showStatus(const QString& text, bool progress) {
  // An unchanged status keeps its panel. The panel also stays in the stack behind an open child,
  // so it can be raised again when the gate closes.
  if (status_ && status_->text() == text && status_->showsProgress() == progress) {
    stack_->setCurrentWidget(status_);
  } else {
    auto* next = new ui_kit::StatusPanel(env_, text, progress, this);
    stack_->addWidget(next);
    // The new panel becomes current before the old one is removed; otherwise the layout would pick
    // another page in between.
    stack_->setCurrentWidget(next);
    if (status_) {
      stack_->removeWidget(status_);
      status_->deleteLater();
    }
    status_ = next;
  }
  dropChild();
}

void StartupGateView::showState(const StartupGateViewState& state) {
  if (state.error) return showStatus(QString::fromStdString(*state.error), false);
  if (state.gate.showsChild) {
    // An open gate that reports again keeps its child. With no builder, or one that returns null,
    // the code falls through to the status text.
    if (!child_ && buildChild_) {
      child_ = buildChild_();
      if (child_) stack_->addWidget(child_);
    }
    if (child_) {
      stack_->setCurrentWidget(child_);
      return;
    }
  }
  showStatus(QString::fromStdString(state.gate.statusText), state.gate.showsProgress);
}

void StartupGateView::dropChild() {
  // A gate that closes again (a new connection) builds its child anew when it reopens.
  if (!child_) return;
  stack_->removeWidget(child_);
  child_->deleteLater();
  // Cleared by hand because deleteLater leaves the widget alive until the event loop runs, and a
  // reopening gate must not pick it up again.
  child_ = nullptr;
}

}  // namespace vornakit::app
