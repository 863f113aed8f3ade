#pragma once
// Small square and pill badges beside tracks: the "PDC" latency warning, the letter badge and the
// number badge.
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

class UiEnvironment;

enum class LatencyLevel { unnoticeable, noticeable, critical };

// None for a latency of exactly 0 (no badge).
std::optional<LatencyLevel> latencyLevel(double latencySeconds);
// "Tiny latency: 5ms" and so on, with the help key and description of the level.
HelpItem latencyHelpItem(LatencyLevel level, double latencySeconds);
// The swatch behind the badge (none for tiny latencies).
std::optional<QColor> latencySwatch(LatencyLevel level);

// The "PDC" badge; an empty 0 × 0 box without latency.
class LatencyBadge : public QWidget {
  Q_OBJECT

 public:
  LatencyBadge(UiEnvironment& env, double latencySeconds, QWidget* parent = nullptr);
  void setLatency(double latencySeconds);
  std::optional<LatencyLevel> level() const { return level_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  double latency_ = 0;
  std::optional<LatencyLevel> level_;
  platform::Subscription lookWatch_;
};

// `text` centred in a 25 × 25 square: on a container chip when filled, else plain in a muted colour.
class LetterBadge : public QWidget {
  Q_OBJECT

 public:
  LetterBadge(UiEnvironment& env, QString text, std::optional<QColor> color, bool filled,
              QWidget* parent = nullptr);
  void setText(const QString& text);
  const QString& text() const { return text_; }

  QSize sizeHint() const override { return {25, 25}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
  std::optional<QColor> color_;
  bool filled_;
  platform::Subscription lookWatch_;
};

// The letter badge showing index + 1 in the disabled colour (the IdBadge of the shell is a LetterBadge).
LetterBadge* makeNumberBadge(UiEnvironment& env, int index, QWidget* parent = nullptr);
using IdBadge = LetterBadge;

}  // namespace vornakit::ui_kit
