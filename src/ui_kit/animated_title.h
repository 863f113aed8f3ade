#pragma once
// The title typed in letter by letter.
#include <QLabel>
#include <QString>
#include <chrono>
#include <cstdint>

#include "platform/subscription.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// Characters of an `length`-long title shown `elapsedMs` after the start (30 ms per character after a
// pause of 1000 ms).
int animatedTitleVisibleCount(std::int64_t elapsedMs, int length);

// A title in the "Orbitron" font and an accent colour, typed in letter by letter unless `animate` is off.
class AnimatedTitle : public QLabel {
  Q_OBJECT

 public:
  AnimatedTitle(UiEnvironment& env, QString text, bool animate, QWidget* parent = nullptr);
  const QString& fullText() const { return text_; }

 private:
  void tick();

  UiEnvironment& env_;
  QString text_;
  std::chrono::steady_clock::time_point startedAt_;
  platform::Subscription ticker_;
};

}  // namespace vornakit::ui_kit
