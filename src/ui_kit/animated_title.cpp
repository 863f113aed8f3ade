/*
 * Shows a title that grows by one character per clock tick, with the text computed from elapsed
 * time rather than from a tick count, so late ticks catch up instead of slowing the typing.
 */
#include "ui_kit/animated_title.h"

#include <algorithm>

#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

namespace {

constexpr int kTitleCharacterMs = 30;
constexpr int kTitlePauseMs = 1000;

}  // namespace

// The first character appears as the pause ends: 999 ms gives 0, 1000 ms gives 1 and 1030 ms gives
// 2, capped at the length.
int animatedTitleVisibleCount(std::int64_t elapsedMs, int length) {
  if (elapsedMs < kTitlePauseMs) return 0;
  const auto typed = (elapsedMs - kTitlePauseMs) / kTitleCharacterMs + 1;
  return static_cast<int>(std::min<std::int64_t>(typed, length));
}

AnimatedTitle::AnimatedTitle(UiEnvironment& env, QString text, bool animate, QWidget* parent)
    : QLabel(parent), env_(env), text_(std::move(text)) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  QFont font(QStringLiteral("Orbitron"));
  font.setPixelSize(static_cast<int>(15 * env.sizeFactor()));
  font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, env.currentTheme().colors.tertiary);
  setPalette(palette);
  if (!animate) {
    setText(text_);
    return;
  }
  startedAt_ = env_.clock().now();
  ticker_ = env_.clock().every(std::chrono::milliseconds(kTitleCharacterMs), [this] { tick(); });
  // Runs after ticker_ is assigned, so that an empty title, complete at once, can stop its ticker
  // here.
  tick();
}

void AnimatedTitle::tick() {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(env_.clock().now() - startedAt_).count();
  const int count = animatedTitleVisibleCount(elapsed, static_cast<int>(text_.size()));
  setText(text_.left(count));
  if (count >= text_.size()) ticker_.reset();
}

}  // namespace vornakit::ui_kit
