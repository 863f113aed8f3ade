// Every text input of the kit types the app's nine shortcut keys (and takes Return) while window-wide
// shortcuts for the same keys stay silent; the field's initial text and selection settings.
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include "platform/pointer_lock/fake_pointer_lock.h"
#include "ui_kit/number_field.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/shortcut_keys.h"
#include "ui_kit/support/events.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

using namespace vornakit::testing;

// Each input gets a window of its own that holds shortcuts for the same keys. A key passes only if
// its character arrives in the line edit and the counter of fired shortcuts stays at 0.
TEST(TextInputs, TypeTheShortcutKeysWhileTheWindowsShortcutsStaySilent) {
  auto env = UiEnvironment::forTests();
  FakePointerLock lock;
  struct Input {
    const char* what;
    // Builds the input in `window` and gives it the focus.
    std::function<QLineEdit*(QWidget& window)> focus;
  };
  const std::vector<Input> inputs = {
      {"text entry field",
       [&](QWidget& window) {
         auto* field = new TextEntryField(*env, {}, &window);
         window.layout()->addWidget(field);
         return field;
       }},
      {"drop-down selection field",
       [&](QWidget& window) {
         auto* field = new DropDownSelectionField(
             *env, {{"One", {}}}, [](std::optional<int>) {}, &window);
         window.layout()->addWidget(field);
         return field;
       }},
      {"number field editor",
       [&](QWidget& window) -> QLineEdit* {
         auto* number = new NumberField(*env, beatsFieldConfig(1.5, [](double) {}), &window);
         window.layout()->addWidget(number);
         // The layout sizes a new widget only once events run, so it gets its size now, before the
         // press at (5, 5) has to land inside it.
         number->resize(number->sizeHint());
         // The right button press opens the number field's editor. Its number is cleared
         // afterwards, so that the text compared below is only what was typed.
         sendMouse(number, QEvent::MouseButtonPress, {5, 5}, mouse(), {}, Qt::RightButton);
         auto* edit = qobject_cast<QLineEdit*>(number->editor());
         if (edit) edit->clear();
         return edit;
       }},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.what);
    QWidget window;
    // The window owns this layout, and the functions above add their input to it, so it must exist
    // before they are called.
    new QVBoxLayout(&window);
    int fired = 0;
    std::vector<QKeySequence> keys;
    // The shortcuts are taken from the shield's own table, while the keys typed below are written
    // out, so a key dropped from the table does not drop out of the typing as well.
    for (const auto& [activator, intent] : textFieldShortcutShield()) keys.emplace_back(activator.key);
    keys.emplace_back(Qt::Key_Return);
    for (const auto& key : keys) {
      QObject::connect(new QShortcut(key, &window), &QShortcut::activated, [&fired] { ++fired; });
    }
    window.show();
    window.activateWindow();
    // Window shortcuts fire only in an active window; without this check a count of 0 would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* edit = input.focus(window);
    ASSERT_NE(edit, nullptr);
    QApplication::processEvents();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_E, Qt::Key_F, Qt::Key_M, Qt::Key_O, Qt::Key_Q,
                        Qt::Key_T, Qt::Key_F2}) {
      QTest::keyClick(edit, key);
    }
    // Nine keys give eight characters: the space comes first, and F2 types nothing but must not
    // fire its shortcut either.
    EXPECT_EQ(edit->text(), " aefmoqt");
    // Return comes after the text check because it may end the editing; the count below covers it
    // too.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(fired, 0);
  }
}

// A missing initial text and an empty one must look the same: an empty field with nothing
// selected, even when selection is asked for.
TEST(TextEntryField, ShowsTheInitialTextSelectedOnlyWhenAsked) {
  auto env = UiEnvironment::forTests();
  struct Case {
    std::optional<QString> text;
    bool select;
    QString selected;
  };
  const std::vector<Case> cases = {
      {"Intro", true, "Intro"}, {"Intro", false, ""}, {"", true, ""}, {std::nullopt, true, ""}};
  for (const auto& c : cases) {
    TextEntryFieldSettings settings;
    settings.initialText = c.text;
    settings.selectInitialText = c.select;
    // The settings are moved into the field, so the expected values are read from the case and not
    // from them.
    TextEntryField field(*env, std::move(settings));
    EXPECT_EQ(field.text(), c.text.value_or(""));
    EXPECT_EQ(field.selectedText(), c.selected);
    EXPECT_EQ(field.echoMode(), QLineEdit::Normal);
  }
}

}  // namespace
}  // namespace vornakit::ui_kit
