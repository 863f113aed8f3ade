// The control editor dialog on a layout holder: common values, the rows by shape and label position,
// each control's change applied to every edited control with one notification, the "multiple" stand-ins,
// following the holder, and grabs in both themes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "controllers/projection/control_editor_dialog.h"
#include "platform/state_container.h"
#include "support/widget_test_support.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/theme.h"

namespace vornakit::controllers::projection {
namespace {

using P = ControlLabelPosition;

// Builds a control whose one mapping id comes from its own id: "a" gets "m-a". The labels keep
// their defaults, which the tests build on: size constrained, angle 0, label two below the bottom.
LayoutControl control(std::string id, ControlShape shape, int width = 32, int height = 32) {
  LayoutControl c;
  c.id = std::move(id);
  c.mappings = {"m-" + c.id};
  c.shape = shape;
  c.width = width;
  c.height = height;
  return c;
}

// The tests press controls of the dialog and read the effect from the layout in the shared holder.
// `notes` counts the holder's notifications, so a test can tell one notification per change from
// one per control.
class ControlEditorTest : public ::testing::Test {
 protected:
  // Replaces the whole content, so a reference from an earlier at() must not be used afterwards.
  // It adds nothing to `notes`: the tests expect a count of 1 after an edit() and one press.
  void edit(std::vector<LayoutControl> controls) {
    ProjectionUnitData data;
    data.compartmentData.customData.controls = std::move(controls);
    holder->setContent(std::move(data));
  }
  // The caller owns the dialog, and the fixture's environment and holder outlive it. `multiple` is
  // independent of the number of ids; when true it makes the title from that number, so two ids
  // give "2 controls".
  std::unique_ptr<ControlEditorDialog> open(std::vector<std::string> ids, bool multiple = true) {
    auto dialog = std::make_unique<ControlEditorDialog>(
        *env, holder,
        ControlEditorRequest{multiple ? std::to_string(ids.size()) + " controls" : "Fader 1", ids, multiple});
    dialog->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return dialog;
  }
  // Looks the control up anew on each call. The id must be in the layout, as the result is
  // dereferenced unchecked.
  LayoutControl& at(const std::string& id) { return *controlById(*holder->layout(), id); }
  // Presses a control of the dialog and lets the rows follow.
  void press(QWidget* widget) {
    // A lookup that found no widget ends up here as null. The assertion leaves press() alone, so
    // the calling test goes on to its own checks.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    app::testing::pumpFor(std::chrono::milliseconds(10));
  }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::shared_ptr<ControllerLayoutHolder> holder = std::make_shared<ControllerLayoutHolder>();
  int notes = 0;
  // Declared last and so destroyed first: the callback writes to `notes` and must be gone before
  // it. The initialiser also needs `holder` to exist already.
  platform::Subscription watch = holder->listen([this] { ++notes; });
};

// Finds a widget of type W at or below `root`. A root that already has the type is returned
// whatever its name, as the name filters descendants only. Null comes back for a null root or no
// match, which press() then reports.
template <class W>
W* in(QWidget* root, const char* name = nullptr) {
  if (!root) return nullptr;
  if (auto* self = dynamic_cast<W*>(root)) return self;
  for (auto* child : root->findChildren<QWidget*>()) {
    if (auto* w = dynamic_cast<W*>(child); w && (!name || child->objectName() == QLatin1String(name)))
      return w;
  }
  return nullptr;
}

QString textOf(QWidget* widget) {
  auto* button = dynamic_cast<QPushButton*>(widget);
  return button ? button->text() : QString();
}

TEST(CommonValueOrNull, TheFirstValueWhenAllAgree) {
  LayoutControl a = control("a", ControlShape::circle, 20);
  LayoutControl b = control("b", ControlShape::circle, 20);
  LayoutControl c = control("c", ControlShape::rectangle, 40);
  auto width = [](const LayoutControl& x) { return x.width; };
  auto shape = [](const LayoutControl& x) { return x.shape; };
  // An empty selection has no common value, while a single control agrees with itself. One that
  // differs is enough to lose it: widths 20, 20 and 40 give none.
  EXPECT_EQ(commonValueOrNull({}, width), std::nullopt);
  EXPECT_EQ(commonValueOrNull({&a, &b}, width), 20);
  EXPECT_EQ(commonValueOrNull({&a, &b}, shape), ControlShape::circle);
  EXPECT_EQ(commonValueOrNull({&a, &b, &c}, width), std::nullopt);
  EXPECT_EQ(commonValueOrNull({&c}, shape), ControlShape::rectangle);
}

TEST_F(ControlEditorTest, DifferingShapesShowMultipleAndThePressMakesCircles) {
  edit({control("r", ControlShape::rectangle), control("c", ControlShape::circle)});
  const auto dialog = open({"r", "c"});
  EXPECT_EQ(dialog->titleLabel()->text(), "2 controls");
  EXPECT_TRUE(dialog->titleLabel()->font().italic());
  // One rectangle among the controls is enough for Width and Height; Diameter needs all of them to
  // be circles. Three shape rows and three for each label make nine.
  EXPECT_EQ(dialog->rowNames(),
            (QStringList{"Shape", "Width", "Height", "Label 1 position", "Label 1 sized", "Label 1 rotation",
                         "Label 2 position", "Label 2 sized", "Label 2 rotation"}));
  EXPECT_EQ(textOf(dialog->valueControl("Shape")), "multiple");
  EXPECT_TRUE(dialog->valueControl("Shape")->font().italic());
  EXPECT_GE(dialog->valueControl("Shape")->minimumWidth(), 55);
  press(dialog->valueControl("Shape"));
  EXPECT_EQ(at("r").shape, ControlShape::circle);
  EXPECT_EQ(at("c").shape, ControlShape::circle);
  // Two controls were changed but the holder notified once, so the change reaches both before
  // anyone is told.
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(dialog->rowNames().mid(0, 3), (QStringList{"Shape", "Diameter", "Label 1 position"}));
  // A common shape shows its preview; pressing switches each control.
  EXPECT_EQ(textOf(dialog->valueControl("Shape")), "");
  press(dialog->valueControl("Shape"));
  EXPECT_EQ(at("r").shape, ControlShape::rectangle);
  EXPECT_EQ(at("c").shape, ControlShape::rectangle);
  EXPECT_EQ(dialog->rowNames().mid(0, 3), (QStringList{"Shape", "Width", "Height"}));
  EXPECT_EQ(notes, 2);
}

TEST_F(ControlEditorTest, ExtentsStepBy16NeverBelow16) {
  // `before` is the starting value of both extents, `after` that of the pressed one. 20 - 16 = 4
  // is raised to 16, and 16 stays 16. Steps do not snap to multiples of 16: 40 goes to 24 or 56.
  struct Case {
    const char* row;
    const char* button;
    int before;
    int after;
  };
  for (const Case& c : {Case{"Width", "decrease", 20, 16}, Case{"Width", "decrease", 16, 16},
                        Case{"Width", "increase", 16, 32}, Case{"Height", "decrease", 40, 24},
                        Case{"Height", "increase", 40, 56}}) {
    SCOPED_TRACE(std::string(c.row) + " " + c.button + " " + std::to_string(c.before));
    edit({control("a", ControlShape::rectangle, c.before, c.before),
          control("b", ControlShape::rectangle, c.before, c.before)});
    const auto dialog = open({"a", "b"});
    press(in<ui_kit::IconTextButton>(dialog->valueControl(c.row), c.button));
    const bool width = std::string(c.row) == "Width";
    for (const char* id : {"a", "b"}) {
      EXPECT_EQ(width ? at(id).width : at(id).height, c.after);
      // The other extent must keep its value, which shows that the Width and Height rows do not
      // move each other.
      EXPECT_EQ(width ? at(id).height : at(id).width, c.before);
    }
  }
  // A circle's diameter is its width.
  edit({control("o", ControlShape::circle, 48)});
  // With `multiple` false the title is the given name, and it is upright, not italic.
  const auto dialog = open({"o"}, false);
  EXPECT_FALSE(dialog->titleLabel()->font().italic());
  press(in<ui_kit::IconTextButton>(dialog->valueControl("Diameter"), "decrease"));
  EXPECT_EQ(at("o").width, 32);
  // valueControl() gives null for a row that is not shown, and a circle has no Height row.
  EXPECT_EQ(dialog->valueControl("Height"), nullptr);
}

TEST_F(ControlEditorTest, TheLabelRowsFollowThePositionAndSetEveryControl) {
  LayoutControl a = control("a", ControlShape::rectangle);
  LayoutControl b = control("b", ControlShape::rectangle);
  a.labelOne.position = b.labelOne.position = P::center;
  edit({a, b});
  const auto dialog = open({"a", "b"});
  // Inside the control there is no size to fit: no "sized" row.
  EXPECT_EQ(dialog->valueControl("Label 1 sized"), nullptr);
  auto* positions = in<QComboBox>(dialog->valueControl("Label 1 position"));
  ASSERT_NE(positions, nullptr);
  QStringList texts;
  for (int i = 0; i < positions->count(); ++i) texts << positions->itemText(i);
  EXPECT_EQ(texts, (QStringList{"Above top", "Below top", "Center", "Above bottom", "Below bottom",
                                "Left of left", "Right of left", "Left of right", "Right of right"}));
  EXPECT_EQ(positions->currentText(), "Center");
  // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
  // user; without raising it by hand the dialog might not see the change.
  positions->setCurrentIndex(0);
  positions->activated(0);  // as the user's choice in the list reports it
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(at("a").labelOne.position, P::aboveTop);
  EXPECT_EQ(at("b").labelOne.position, P::aboveTop);
  // Label two keeps its default, so the row for label one touches only its own label.
  EXPECT_EQ(at("a").labelTwo.position, P::belowBottom);
  // Above top lies outside the control, where the size matters again, so the row has come back.
  ASSERT_NE(dialog->valueControl("Label 1 sized"), nullptr);
  in<QCheckBox>(dialog->valueControl("Label 1 sized"))->click();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_FALSE(at("a").labelOne.sizeConstrained);
  EXPECT_FALSE(at("b").labelOne.sizeConstrained);
  // The rotation slider's third stop.
  auto* slider = in<QSlider>(dialog->valueControl("Label 2 rotation"));
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(in<QLabel>(dialog->valueControl("Label 2 rotation"), "rotationText")->text(), "0°");
  // Value 0 showed 0°, and value 2 stands for 180°; the label beside the slider has to follow.
  slider->setValue(2);
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(at("a").labelTwo.angle, 180);
  EXPECT_EQ(at("b").labelTwo.angle, 180);
  EXPECT_EQ(at("a").labelOne.angle, 0);
  EXPECT_EQ(in<QLabel>(dialog->valueControl("Label 2 rotation"), "rotationText")->text(), "180°");
  // Position, size and rotation: three changes, each made to two controls with one notification.
  EXPECT_EQ(notes, 3);
}

TEST_F(ControlEditorTest, MultipleStandsForDifferingLabelValuesAndSetsOne) {
  LayoutControl a = control("a", ControlShape::circle);
  LayoutControl b = control("b", ControlShape::circle);
  // From here the controls differ in three ways: label one's position, its size constraint (true
  // against false) and label two's angle (0 against 90).
  a.labelOne.position = P::leftOfLeft;
  b.labelOne.sizeConstrained = false;
  b.labelTwo.angle = 90;
  edit({a, b});
  const auto dialog = open({"a", "b"});
  struct Case {
    const char* row;
    std::function<bool(const LayoutControl&)> done;
  };
  const std::vector<Case> cases = {
      {"Label 1 position", [](const LayoutControl& c) { return c.labelOne.position == P::center; }},
      {"Label 2 rotation", [](const LayoutControl& c) { return c.labelTwo.angle == 0; }},
  };
  // Differing positions still show the "sized" row, which differs too.
  EXPECT_EQ(textOf(dialog->valueControl("Label 1 sized")), "multiple");
  press(dialog->valueControl("Label 1 sized"));
  EXPECT_TRUE(at("a").labelOne.sizeConstrained && at("b").labelOne.sizeConstrained);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    QWidget* stand = dialog->valueControl(c.row);
    EXPECT_EQ(textOf(stand), "multiple");
    EXPECT_TRUE(stand->font().italic());
    press(stand);
    EXPECT_TRUE(c.done(at("a")) && c.done(at("b")));
    EXPECT_NE(textOf(dialog->valueControl(c.row)), "multiple");
  }
  // At center the sized row goes.
  EXPECT_EQ(dialog->valueControl("Label 1 sized"), nullptr);
  EXPECT_EQ(notes, 3);
}

TEST_F(ControlEditorTest, FollowsTheHolderAndOkCloses) {
  edit({control("r", ControlShape::rectangle), control("c", ControlShape::circle)});
  // "gone" names no control in the layout. Such an id is passed over, so the rows depend on the
  // two that exist.
  const auto dialog = open({"r", "c", "gone"});
  ASSERT_EQ(textOf(dialog->valueControl("Shape")), "multiple");
  // Another edit of the layout (the rectangle removed on the canvas): the rows follow what is left.
  removeControlFromLayout(*holder->layout(), "r");
  // The line above changes the layout directly, which tells no listener, so the notification has
  // to be sent by hand.
  holder->notify();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  // Only the circle is left of the edited controls, so the mixed rows give way to those of a
  // circle.
  EXPECT_EQ(dialog->rowNames().mid(0, 2), (QStringList{"Shape", "Diameter"}));
  press(in<ui_kit::IconTextButton>(dialog->valueControl("Diameter"), "increase"));
  EXPECT_EQ(at("c").width, 48);
  // A notification that changes nothing shown keeps the rows' controls.
  QWidget* shape = dialog->valueControl("Shape");
  holder->notify();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  // The same pointer means that the rows were kept, not rebuilt with equal contents. A rebuild on
  // each notification would take away a widget the user may be working with.
  EXPECT_EQ(dialog->valueControl("Shape"), shape);
  dialog->okButton()->click();
  EXPECT_FALSE(dialog->isVisible());
  // The dialog is hidden, not destroyed, because the test owns it, so its result can still be
  // read.
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(ControlEditorTest, OpensOnTheAppsLayoutHolderAndGoesWhenClosed) {
  platform::ProviderContainer container;
  // The dialog finds its holder through this provider. It is the fixture's own holder, so at()
  // sees what the dialog changes.
  container.set(controllerLayoutHolderProvider, holder);
  edit({control("a", ControlShape::circle, 32)});
  // Nobody here owns the dialog: it deletes itself after closing. The QPointer turns null at that
  // moment, where a plain pointer would dangle.
  QPointer<ControlEditorDialog> dialog =
      openControlEditorDialog(*env, container, {"Fader 1", {"a"}, false}, nullptr);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  press(in<ui_kit::IconTextButton>(dialog->valueControl("Diameter"), "increase"));
  EXPECT_EQ(at("a").width, 48);
  dialog->okButton()->click();
  // The deletion happens in the event loop, so the check below needs this pause.
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(ControlEditorTest, GrabsInBothThemes) {
  LayoutControl a = control("a", ControlShape::rectangle, 64, 32);
  LayoutControl b = control("b", ControlShape::rectangle, 64, 32);
  b.labelTwo.angle = 90;
  edit({a, b});
  for (const auto& [brightness, suffix] :
       {std::pair{ui_kit::Brightness::light, "light"}, std::pair{ui_kit::Brightness::dark, "dark"}}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    const auto dialog = open({"a", "b"});
    dialog->resize(dialog->width(), 620);
    app::testing::pumpFor(std::chrono::milliseconds(20));
    app::testing::saveScreenshot(dialog.get(), QStringLiteral("control_editor_dialog_%1").arg(suffix));
    // Two rectangles with both labels outside show the full set of nine rows.
    EXPECT_EQ(dialog->rowNames().size(), 9);
  }
}

}  // namespace
}  // namespace vornakit::controllers::projection
