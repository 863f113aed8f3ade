// Every surface that opens over the frame, in a light and a dark preset: the help menu, About and its
// licences, a tooltip, the info panel, the settings dialog over the home page and the instance picker.
// Each is saved as a PNG as a person sees it over the page, and each must read: its text contrasts with
// its own surface, the surface is one that the theme's text reads on, and its edge stands out from the
// page around it.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "app/frame/nav_bar.h"
#include "app/pages/settings_page.h"
#include "app/support/frame_fixture.h"
#include "app/theme/theme_presets.h"
#include "support/contrast_check.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/styling.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {
namespace {

using namespace std::chrono_literals;
using testing::pumpFor;
using testing::waitUntil;

class ThemedSurfaces : public testing::FrameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // The real settings page, as the app opens it.
  MainFrameOptions frameOptions() override {
    MainFrameOptions options{nullptr, nullptr, false};
    options.openSettings = [this](QWidget* parent) { openSettingsDialog(*env, container, parent); };
    return options;
  }

  void SetUp() override {
    FrameFixture::SetUp();
    // The offscreen screen is 800 by 600: popups and dialogs stay where they open only inside it.
    window.setSize(QSizeF(800, 600));
    window.window()->move(0, 0);
    const std::string id = GetParam();
    setSettings([&](model::Settings& s) {
      s = themeById(id)->apply(s);
      s.main.themeId = id;
    });
    ASSERT_EQ(theme().isDark(), id != "neutral-light");
  }
  void TearDown() override {
    QToolTip::hideText();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    }
    pumpFor(20ms);
  }

  const ui_kit::Theme& theme() { return env->currentTheme(); }
  QWidget* top() { return window.window(); }
  QString name(const char* what) { return QString::fromLatin1(what) + "_" + QString::fromLatin1(GetParam()); }

  // The window with the given popups drawn where they are on screen: what a person sees.
  QImage composite(std::initializer_list<QWidget*> popups) {
    QImage image = top()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&image);
    for (QWidget* popup : popups) painter.drawPixmap(areaOf(popup).topLeft(), popup->grab());
    return image;
  }
  QRect areaOf(QWidget* popup) {
    return QRect(top()->mapFromGlobal(popup->geometry().topLeft()), popup->size());
  }
  void save(const QImage& image, const char* what) {
    const QByteArray root = qgetenv("VORNAKIT_TEST_OUTPUT");
    if (root.isEmpty()) return;
    const QString dir = QString::fromLocal8Bit(root) + "/app/themed";
    QDir().mkpath(dir);
    image.save(dir + "/" + name(what) + ".png");
  }

  // Opens a dialog over the page and checks it; returns the page before it opened and with it.
  std::pair<QImage, QImage> showDialog(const std::function<void()>& open, const char* what) {
    // The page takes the theme in its next turns (the rail builds its buttons again): click what stays.
    settle();
    const QImage before = composite({});
    open();
    QWidget* dialog = nullptr;
    EXPECT_TRUE(waitUntil([&] {
      for (auto* d : testing::openDialogs<ui_kit::DialogFrame>()) dialog = d;
      return dialog != nullptr;
    }));
    if (!dialog) return {before, before};
    settle();
    const QImage shown = composite({dialog});
    save(shown, what);
    const QRect area = areaOf(dialog);
    expectReadable(shown, area.adjusted(2, 2, -2, -2), what);
    expectEdge(shown, area, what);
    return {before, shown};
  }

  // Text on the surface reads, and the surface is one the theme's text reads on (a white popup in a
  // dark theme fails here).
  void expectReadable(const QImage& image, QRect area, const char* what) {
    const auto c = test::measureContrast(image, area);
    EXPECT_GE(c.ratio, 4.5) << what << ": " << c;
    EXPECT_GE(ui_kit::contrastRatio(c.background, theme().colors.onSurface), 4.5) << what << ": " << c;
  }
  // The popup stands out from the page just above it: by its edge line or by its surface.
  void expectEdge(const QImage& image, QRect area, const char* what) {
    const int x = area.center().x();
    ASSERT_GE(area.top(), 3) << what;
    const QColor edge = image.pixelColor(x, area.top());
    const QColor inside = image.pixelColor(x, area.top() + 3);
    const QColor outside = image.pixelColor(x, area.top() - 3);
    EXPECT_GE(std::max(ui_kit::contrastRatio(edge, outside), ui_kit::contrastRatio(inside, outside)), 1.8)
        << what << ": edge " << edge.name().toStdString() << ", surface " << inside.name().toStdString()
        << " over " << outside.name().toStdString();
  }
};

TEST_P(ThemedSurfaces, HelpMenu) {
  auto* help = static_cast<ui_kit::MenuButton*>(control("title-bar/help"));
  QMenu* menu = help->buildMenu(frame);
  menu->popup(help->mapToGlobal(QPoint(0, help->height())));
  ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
  settle();
  const QImage image = composite({menu});
  save(image, "help_menu");
  const QRect area = areaOf(menu);
  expectReadable(image, area.adjusted(2, 2, -2, -2), "help menu");
  expectEdge(image, area, "help menu");
  menu->close();
  delete menu;
}

TEST_P(ThemedSurfaces, AboutAndItsLicences) {
  static_cast<ui_kit::MenuButton*>(control("title-bar/help"))->entries()[3].action();
  ui_kit::DialogFrame* about = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (about = frame->findChild<ui_kit::DialogFrame*>("aboutDialog")); }));
  settle();
  QImage image = composite({about});
  save(image, "about");
  expectReadable(image, areaOf(about).adjusted(2, 2, -2, -2), "about");
  expectEdge(image, areaOf(about), "about");

  about->actionButton("Licences")->click();
  ui_kit::DialogFrame* licences = nullptr;
  ASSERT_TRUE(
      waitUntil([&] { return (licences = about->findChild<ui_kit::DialogFrame*>("licencesDialog")); }));
  settle();
  image = composite({about, licences});
  save(image, "about_licences");
  const auto* text = licences->findChild<QPlainTextEdit*>("licenceText");
  const auto* list = licences->findChild<QListWidget*>("licencePackages");
  const QPoint at = areaOf(licences).topLeft();
  expectReadable(image, QRect(text->mapTo(licences, QPoint(0, 0)) + at, text->size()), "licence text");
  expectReadable(image, QRect(list->mapTo(licences, QPoint(0, 0)) + at, list->size()), "licence list");
  expectEdge(image, areaOf(licences), "licences");
}

TEST_P(ThemedSurfaces, Tooltip) {
  QWidget* refresh = control("title-bar/refresh");
  QEnterEvent enter(QPointF(4, 4), refresh->mapToGlobal(QPointF(4, 4)), refresh->mapToGlobal(QPointF(4, 4)));
  QApplication::sendEvent(refresh, &enter);
  static_cast<ui_kit::ManualClock&>(env->clock()).advance(1s);
  QWidget* tip = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    }
    return tip != nullptr;
  }));
  settle();
  const QImage image = composite({tip});
  save(image, "tooltip");
  expectReadable(image, areaOf(tip).adjusted(1, 1, -1, -1), "tooltip");
  expectEdge(image, areaOf(tip), "tooltip");
}

TEST_P(ThemedSurfaces, InfoPanel) {
  // As the side pane holds it: on the frame's colours.
  ui_kit::InfoPanelState state;
  QWidget pane;
  ui_kit::applyThemePalette(&pane, theme());
  auto* layout = new QVBoxLayout(&pane);
  auto* panel = new ui_kit::InfoPanel(*env, state);
  layout->addWidget(panel);
  pane.resize(320, 300);
  pane.show();
  env->publishHoveredHelp(
      ui_kit::HelpItem::of("vornakit", "title-bar/refresh").titled("Refresh").described("Refreshes."), true);
  settle();
  const QImage image = pane.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  save(image, "info_panel");
  const QTabBar* tabs = panel->tabBar();
  const QRect bar(tabs->mapTo(&pane, QPoint(0, 0)), tabs->size());
  for (int i = 0; i < tabs->count(); ++i) {
    SCOPED_TRACE(tabs->tabText(i).toStdString());
    expectReadable(image, tabs->tabRect(i).translated(bar.topLeft()).adjusted(0, 0, 0, -3), "tab");
  }
  const QWidget* help = panel->helpPanel();
  expectReadable(image, QRect(help->mapTo(&pane, QPoint(0, 0)), help->size()), "help panel");
}

TEST_P(ThemedSurfaces, SettingsDialogOverTheHomePage) {
  const auto [before, shown] = showDialog([&] { click("title-bar/settings"); }, "settings_over_home");
  // A fully transparent barrier: the page around shows as it did (above the dialog and its shadow).
  const QPoint corner(3, 1);
  EXPECT_EQ(shown.pixelColor(corner), before.pixelColor(corner));
}

TEST_P(ThemedSurfaces, InstancePicker) {
  const auto [before, shown] = showDialog(
      [&] { QTest::mouseClick(frame->navBar()->pickerButton(), Qt::LeftButton); }, "instance_picker");
  // The page behind is dimmed.
  const QPoint corner(3, shown.height() - 3);
  EXPECT_LT(shown.pixelColor(corner).lightness(), before.pixelColor(corner).lightness() * 0.6 + 1);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, ThemedSurfaces, ::testing::Values("neutral-light", "neutral-dark"),
                         [](const auto& info) {
                           std::string n = info.param;
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
}  // namespace vornakit::app
