#pragma once
// A press button drawn as one glyph of the icon font (or a small view), for the shell's controls whose
// icons the kit's icon table does not name yet (pause, automatic theme mode, the navigation rail's
// destinations). Selected, it draws in the theme's secondary colour; it can carry a badge.
#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "platform/subscription.h"
#include "ui_kit/help_item.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {

// Material icon code points the kit's table lacks.
inline constexpr char32_t kGlyphPause = 0xE034;
inline constexpr char32_t kGlyphBrightnessAuto = 0xE1AB;
inline constexpr char32_t kGlyphHome = 0xE88A;
inline constexpr char32_t kGlyphProjector = 0xE071;  // video_label
inline constexpr char32_t kGlyphPowerPlug = 0xE63C;  // power
inline constexpr char32_t kGlyphMidiPort = 0xE8C3;   // settings_input_svideo: a round DIN socket
QString glyphText(char32_t codePoint);

class GlyphButton : public QWidget {
 public:
  struct Config {
    QString glyph;            // drawn in the icon font unless `view` is given
    QWidget* view = nullptr;  // owned; drawn instead of the glyph
    double size = 18;         // before the size factor
    bool selected = false;
    std::optional<QString> badge;
    std::optional<ui_kit::HelpItem> helpItem;
    std::function<void()> onPressed;
  };
  GlyphButton(ui_kit::UiEnvironment& env, Config config, QWidget* parent = nullptr);

  bool isSelected() const { return config_.selected; }
  void setSelected(bool selected);
  const std::optional<QString>& badge() const { return config_.badge; }
  void setBadge(const std::optional<QString>& badge);
  const QString& glyph() const { return config_.glyph; }
  bool hasAction() const { return static_cast<bool>(config_.onPressed); }
  QColor glyphColor() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int side() const;

  ui_kit::UiEnvironment& env_;
  Config config_;
  bool hovered_ = false;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::app
