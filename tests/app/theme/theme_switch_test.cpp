// A switch of theme while the clip matrix page and a dialog are shown: afterwards every visible text
// (labels, buttons, the kit's own painted texts) must read on what is behind it in the new theme. A
// colour given once when a view was built keeps the old theme's and fails here; the failure lists each
// such text by class, object name and text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <set>
#include <sstream>

#include "app/pages/settings_page.h"
#include "app/support/frame_fixture.h"
#include "app/theme/theme_presets.h"
#include "matrix/tempo_settings.h"
#include "platform/path_navigator.h"
#include "support/contrast_check.h"
#include "support/demo_host.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {
namespace {

using namespace std::chrono_literals;
using testing::pumpFor;
using testing::waitUntil;

struct Direction {
  const char* from;
  const char* to;
};

// The text a widget shows, empty where it shows none this test can measure.
QString shownText(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w))
    return label->pixmap().isNull() ? label->text() : QString();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (auto* fading = dynamic_cast<const ui_kit::FadingLabel*>(w)) return fading->text();
  if (auto* ellipsis = dynamic_cast<const ui_kit::EllipsisText*>(w)) return ellipsis->shownText();
  return {};
}

// The help area keeps the last help item faded once the pointer left it: meant to read as gone.
bool fadedOnPurpose(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        effect && effect->opacity() < 1)
      return true;
  }
  return false;
}

class ThemeSwitch : public testing::FrameFixture, public ::testing::WithParamInterface<Direction> {
 protected:
  // The real settings page, as the app opens it.
  MainFrameOptions frameOptions() override {
    MainFrameOptions options{nullptr, nullptr, false};
    options.openSettings = [this](QWidget* parent) { openSettingsDialog(*env, container, parent); };
    return options;
  }
  void SetUp() override {
    demo = std::make_unique<test::DemoHost>(host);
    useTheme(GetParam().from);
    build();
  }
  void TearDown() override {
    for (auto* dialog : testing::openDialogs<ui_kit::DialogFrame>()) dialog->reject();
    pumpFor(20ms);
  }
  // What the theme button does: the preset's settings and its id.
  void useTheme(const std::string& id) {
    setSettings([&](model::Settings& s) {
      s = themeById(id)->apply(s);
      s.main.themeId = id;
    });
  }

  // Every visible text in the frame and in the open dialogs whose ink does not stand out from its
  // background by 3: "QLabel sceneCellLabel '1': background #..., ink #..., ratio 1.2". The frame is
  // grabbed alone, without the barrier that dims it behind a dialog.
  std::vector<std::string> unreadableTexts() {
    std::vector<QWidget*> tops{frame};
    for (auto* dialog : testing::openDialogs<ui_kit::DialogFrame>()) tops.push_back(dialog);
    std::vector<std::string> out;
    for (QWidget* top : tops) {
      const QImage image = top->grab().toImage().convertToFormat(QImage::Format_ARGB32);
      for (QWidget* w : top->findChildren<QWidget*>()) {
        if (w->window() != top->window() || !w->isVisibleTo(top)) continue;
        const QString text = shownText(w).trimmed();
        if (text.isEmpty() || fadedOnPurpose(w)) continue;
        // Only what shows: the part of the widget inside its scroll areas and parents.
        QRect area = w->visibleRegion().boundingRect();
        if (qobject_cast<QAbstractButton*>(w)) area = area.intersected(w->rect().adjusted(1, 1, -1, -1));
        if (area.width() < 4 || area.height() < 4) continue;
        measured.insert(text);
        area.translate(w->mapTo(top, QPoint(0, 0)));
        auto c = test::measureContrast(image, area);
        // Too few pixels to tell (a "-"): the pen the palette gives it, over what is behind it.
        if (c.inkPixels < 5) {
          c.ink = w->palette().color(w->foregroundRole());
          c.ratio = ui_kit::contrastRatio(ui_kit::laidOver(c.ink, c.background), c.background);
        }
        if (c.ratio >= 3) continue;
        std::ostringstream line;
        line << w->metaObject()->className() << " " << w->objectName().toStdString() << " '"
             << text.left(40).toStdString() << "': " << c;
        out.push_back(line.str());
      }
    }
    return out;
  }

  // Opens a dialog over the page, then switches the theme: everything reads in the theme the views were
  // built in (the check itself), and again after the switch.
  void openDialogAndSwitch(const std::function<void()>& open) {
    open();
    ASSERT_TRUE(waitUntil([] { return !testing::openDialogs<ui_kit::DialogFrame>().empty(); }));
    settle();
    EXPECT_EQ(unreadableTexts(), std::vector<std::string>()) << "before the switch";
    useTheme(GetParam().to);
    ASSERT_EQ(env->currentTheme().isDark(), std::string(GetParam().to) == "neutral-dark");
    settle();
    EXPECT_EQ(unreadableTexts(), std::vector<std::string>()) << "after the switch";
  }

  std::unique_ptr<test::DemoHost> demo;
  std::set<QString> measured;
};

TEST_P(ThemeSwitch, EveryTextOfTheMatrixPageAndAnOpenDialogReadsInTheNewTheme) {
  platform::navigateToPath(container, "/instance/1/rondelay");
  ASSERT_TRUE(waitUntil([&] {
    auto* grid = frame->findChild<QWidget*>("sceneCellLabel");
    return grid && grid->isVisible() && frame->findChild<QWidget*>("masterOutputCell");
  }));
  settle();
  openDialogAndSwitch([&] { matrix::openTempoSettingsDialog(*env, container, frame); });
  // Seen on screenshots with the old theme's colour: each of them was measured.
  for (const char* text : {"1", "Master", "Matrix playback settings", "Tempo settings",
                           "Click and tap", "Click volume", "How to change the click sound"}) {
    EXPECT_TRUE(measured.count(QString::fromUtf8(text))) << text;
  }
}

TEST_P(ThemeSwitch, EveryTextOfTheSettingsDialogReadsInTheNewTheme) {
  openDialogAndSwitch([&] { click("title-bar/settings"); });
  EXPECT_TRUE(measured.count(QStringLiteral("Settings")));
}

INSTANTIATE_TEST_SUITE_P(BothWays, ThemeSwitch,
                         ::testing::Values(Direction{"neutral-dark", "neutral-light"},
                                           Direction{"neutral-light", "neutral-dark"}),
                         [](const auto& info) {
                           return std::string(info.param.to) == "neutral-light" ? "DarkToLight"
                                                                                : "LightToDark";
                         });

}  // namespace
}  // namespace vornakit::app
