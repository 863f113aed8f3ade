/*
 * Wraps a button in a learnable control and tints it by whether the host is learning this target.
 * Changes of the learn target and of the look both lead to one refresh, which reads the state anew
 * and writes the button's palette.
 */
#include "matrix/trigger_learn_badge.h"

#include <QVBoxLayout>

#include "host_api/matrix_state.h"
#include "matrix/midi_trigger_label.h"

namespace vornakit::matrix {

QColor learningAccentColor() {
  return QColor::fromRgbF(1.0f, 0.3216f, 0.3216f);
}

TriggerLearnBadge::TriggerLearnBadge(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                     model::SimpleMappingTarget target, MidiTriggerActions actions,
                                     QWidget* button, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), target_(target), button_(button) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The initializer list has already copied the target into target_ for refresh to compare with,
  // so the parameter can be moved from here.
  control_ = new LearnableControl(env, container, std::move(target), std::move(actions), button);
  layout->addWidget(control_);
  learnWatch_ = container.listen(host_api::learnTargetProvider, [this](const auto&) { refresh(); });
  lookWatch_ = env.watchLook([this] { refresh(); });
  refresh();
}

void TriggerLearnBadge::refresh() {
  const auto& learned = container_.read(host_api::learnTargetProvider);
  learning_ = learned && *learned == target_;
  // The button can be destroyed before the badge; learning_ is set first, so isLearning stays
  // right even then.
  if (!button_) return;
  const QColor color = learning_ ? learningAccentColor() : env_.currentTheme().icon;
  QPalette palette = button_->palette();
  for (auto role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
    palette.setColor(role, color);
  button_->setPalette(palette);
  button_->update();
}

}  // namespace vornakit::matrix
