#pragma once
// The dialog that changes shape, size and labels of one control or of all selected controls of the
// layout being edited. Each change goes at once to every edited control in the holder, in the order of
// the ids, and the holder is notified once, so the canvas behind follows each click. The dialog looks
// its controls up again on every change of the holder; "Ok" closes it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QStringList>

#include "controllers/projection/control_view.h"
#include "controllers/projection/controller_layout.h"
#include "controllers/projection/layout_editor.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/themed_dialog.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace vornakit::controllers::projection {

// The value of the first control when all controls agree on it, else none (also for no controls).
template <class Get>
auto commonValueOrNull(const std::vector<LayoutControl*>& controls, Get get)
    -> std::optional<std::decay_t<decltype(get(*controls.front()))>> {
  if (controls.empty()) return std::nullopt;
  auto first = get(*controls.front());
  for (const LayoutControl* control : controls) {
    if (!(get(*control) == first)) return std::nullopt;
  }
  return first;
}

// The nine positions in their order, with the texts the dialog shows.
const std::vector<std::pair<ControlLabelPosition, QString>>& labelPositionTexts();

// The rotation slider's stops: 0, 90, 180, 270.
inline constexpr int kRotationStep = 90;
inline constexpr int kRotationStops = 4;
// Width, height and diameter change by this, never below the smallest extent.
inline constexpr int kExtentStep = 16;

// The edits, each on every control given, in order.
// Differing shapes all become circles; otherwise each switches to the other shape.
void switchShapes(const std::vector<LayoutControl*>& controls);
void changeWidths(const std::vector<LayoutControl*>& controls, int delta);
void changeHeights(const std::vector<LayoutControl*>& controls, int delta);

enum class LabelSlot { one, two };
ControlLabel& labelOf(LayoutControl& control, LabelSlot slot);
const ControlLabel& labelOf(const LayoutControl& control, LabelSlot slot);

// Draws the shape preview: a 35-by-35 view of the shape (dotted outline, no labels).
using ShapePreviewFactory = std::function<QWidget*(ControlShape shape)>;
QWidget* defaultShapePreview(ui_kit::UiEnvironment& env, ControlShape shape);

class ControlEditorDialog : public ui_kit::ThemedDialog {
  Q_OBJECT

 public:
  static constexpr int kTableWidth = 270;
  static constexpr int kLabelWidth = 50;

  ControlEditorDialog(ui_kit::UiEnvironment& env, std::shared_ptr<ControllerLayoutHolder> holder,
                      ControlEditorRequest request, QWidget* parent = nullptr,
                      ShapePreviewFactory preview = {});
  ~ControlEditorDialog() override;

  QLabel* titleLabel() const { return title_; }
  QPushButton* okButton() const { return ok_; }
  // The rows shown now, top to bottom, by name ("Shape", "Width", ...).
  QStringList rowNames() const;
  // The value control of the row of that name; null when the row is not shown.
  QWidget* valueControl(const QString& rowName) const;
  // Brings the rows up to date now (they follow the holder by themselves after the event).
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<LayoutControl*> controls() const;
  void apply(const std::function<void(const std::vector<LayoutControl*>&)>& change);
  void addRow(const QString& name, QWidget* value);
  void addLabelRows(LabelSlot slot, const std::vector<LayoutControl*>& controls);

  std::shared_ptr<ControllerLayoutHolder> holder_;
  ControlEditorRequest request_;
  ShapePreviewFactory preview_;
  QLabel* title_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPointer<QWidget> table_;
  QGridLayout* grid_ = nullptr;
  std::vector<std::pair<QString, QWidget*>> rows_;
  // What the rows showed when last built: an unchanged picture keeps every control as it is.
  std::string shown_;
  platform::Subscription holderWatch_;
  ui_kit::StateWatcher watcher_;
};

// Opens the dialog for the request over `parent` on the app's layout holder; it deletes itself on close.
ControlEditorDialog* openControlEditorDialog(ui_kit::UiEnvironment& env,
                                             platform::ProviderContainer& container,
                                             ControlEditorRequest request, QWidget* parent,
                                             ShapePreviewFactory preview = {});

}  // namespace vornakit::controllers::projection
