/*
 * Builds the dialog's rows from the controls that the request's ids select in the shared layout
 * holder, and writes edits back to that holder. A press on a value goes through apply, which looks
 * the controls up, changes them and notifies the holder. That notification only schedules the
 * watcher, which later calls refresh. There rowSignature decides whether the rows are rebuilt or
 * left alone. Where the selected controls differ in a value, the row offers a "multiple" button
 * that sets one value on them.
 */
#include "controllers/projection/control_editor_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "controllers/projection/control_view.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {

// The order of the entries doubles as the combo box index: addLabelRows fills the box in this
// order and reads the choice back by position.
const std::vector<std::pair<ControlLabelPosition, QString>>& labelPositionTexts() {
  using P = ControlLabelPosition;
  static const std::vector<std::pair<P, QString>> texts = {
      {P::aboveTop, QStringLiteral("Above top")},
      {P::belowTop, QStringLiteral("Below top")},
      {P::center, QStringLiteral("Center")},
      {P::aboveBottom, QStringLiteral("Above bottom")},
      {P::belowBottom, QStringLiteral("Below bottom")},
      {P::leftOfLeft, QStringLiteral("Left of left")},
      {P::rightOfLeft, QStringLiteral("Right of left")},
      {P::leftOfRight, QStringLiteral("Left of right")},
      {P::rightOfRight, QStringLiteral("Right of right")},
  };
  return texts;
}

namespace {

// Adds in 64 bits, because an extent near INT_MAX plus a positive step would overflow an int.
// INT_MAX + 16 therefore ends at INT_MAX. An extent that starts below the minimum is raised to it,
// even by a step down.
int steppedExtent(int extent, int delta) {
  const long long next = static_cast<long long>(extent) + delta;
  return static_cast<int>(std::clamp<long long>(next, kMinControlExtent, INT_MAX));
}

}  // namespace

void switchShapes(const std::vector<LayoutControl*>& controls) {
  // Taken before the loop, since the loop changes the very shapes it compares. A circle and a
  // rectangle both become circles on the first press and both rectangles on the second.
  const auto common = commonValueOrNull(controls, [](const LayoutControl& c) { return c.shape; });
  for (LayoutControl* control : controls) {
    if (!common) {
      control->shape = ControlShape::circle;
    } else {
      control->shape =
          control->shape == ControlShape::circle ? ControlShape::rectangle : ControlShape::circle;
    }
  }
}

// Steps from each control's own width, so differences survive until a limit is hit: 50 and 80 with
// a delta of 16 become 66 and 96.
void changeWidths(const std::vector<LayoutControl*>& controls, int delta) {
  for (LayoutControl* control : controls) control->width = steppedExtent(control->width, delta);
}

// Also changes the height of circles in a mixed selection. layoutControlView ignores a circle's
// height, so there the change shows only once the control becomes a rectangle.
void changeHeights(const std::vector<LayoutControl*>& controls, int delta) {
  for (LayoutControl* control : controls) control->height = steppedExtent(control->height, delta);
}

// Returns a reference into the control, so that the setters in addLabelRows write to the layout
// itself and not to a copy.
ControlLabel& labelOf(LayoutControl& control, LabelSlot slot) {
  return slot == LabelSlot::one ? control.labelOne : control.labelTwo;
}

const ControlLabel& labelOf(const LayoutControl& control, LabelSlot slot) {
  return slot == LabelSlot::one ? control.labelOne : control.labelTwo;
}

namespace {


// Width and height are left out on purpose of the comparison: their rows show no number, so
// stepping an extent leaves the arrow buttons in place for the next click. A value newly shown in
// a row has to be added here, or refresh will skip the rebuild when only that value changes.
std::string rowSignature(const std::vector<LayoutControl*>& controls) {
  // Everything the rows show, so that a notification that changed none of it rebuilds nothing.
  auto text = [](const auto& value) { return value ? std::to_string(static_cast<long long>(*value)) : "-"; };
  std::string out;
  // Values that differ are written as "-", which no number can produce. Two labels turned by 0 and
  // 90 give "-", two turned by 90 give "90".
  out += text(commonValueOrNull(controls, [](const LayoutControl& c) { return c.shape; })) + ";";
  for (LabelSlot slot : {LabelSlot::one, LabelSlot::two}) {
    auto label = [slot](const LayoutControl& c) { return labelOf(c, slot); };
    out += text(commonValueOrNull(controls, [&](const LayoutControl& c) { return label(c).position; })) + ",";
    out +=
        text(commonValueOrNull(controls, [&](const LayoutControl& c) { return label(c).sizeConstrained; })) +
        ",";
    out += text(commonValueOrNull(controls, [&](const LayoutControl& c) { return label(c).angle; })) + ";";
  }
  return out;
}

QFont italic(QFont font) {
  font.setItalic(true);
  return font;
}

}  // namespace

// The view is returned without a parent; the layout of the shape button adopts it in refresh.
QWidget* defaultShapePreview(ui_kit::UiEnvironment& env, ControlShape shape) {
  // The control view itself at 35 by 35: scale 1, outlined, dotted, font size 16, no labels.
  ControlViewSpec spec;
  spec.width = spec.height = 35;
  spec.shape = shape;
  spec.appearance = model::ControlAppearance::outlined;
  spec.borderStyle = model::ControlBorderStyle::dotted;
  spec.fontSize = 16;
  auto* view = new ControlView(env, spec);
  // Lets clicks pass through to the shape button underneath; otherwise the preview would take the
  // presses meant for the button.
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  return view;
}

ControlEditorDialog::ControlEditorDialog(ui_kit::UiEnvironment& env,
                                         std::shared_ptr<ControllerLayoutHolder> holder,
                                         ControlEditorRequest request, QWidget* parent,
                                         ShapePreviewFactory preview)
    : ThemedDialog(env, parent, ui_kit::DialogBarrier::transparent),
      holder_(std::move(holder)),
      request_(std::move(request)),
      preview_(std::move(preview)),
      watcher_([this] { refresh(); }) {
  // The fallback keeps a reference to the environment, which therefore has to outlive the dialog.
  // It must be in place before refresh runs below, since refresh calls preview_ for a common
  // shape.
  if (!preview_) preview_ = [&env](ControlShape shape) { return defaultShapePreview(env, shape); };
  setWindowTitle(QString::fromStdString(request_.title));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 12);
  column->setSpacing(12);
  title_ = ui_kit::makeStyledLabel(env, QString::fromStdString(request_.title), env.currentTheme().text.title,
                                   std::nullopt, this);
  title_->setObjectName(QStringLiteral("controlEditorTitle"));
  if (request_.multiple) title_->setFont(italic(title_->font()));
  column->addWidget(title_);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setFixedWidth(kTableWidth + 12);
  scroll->viewport()->setAutoFillBackground(false);
  auto* table = new QWidget;
  table->setFixedWidth(kTableWidth);
  auto* stack = new QVBoxLayout(table);
  stack->setContentsMargins(0, 0, 0, 0);
  grid_ = new QGridLayout;
  stack->addLayout(grid_);
  // The stretch below the grid takes up spare height, so the rows stay together at the top when
  // the dialog is taller than they are.
  stack->addStretch(1);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(8);
  grid_->setVerticalSpacing(6);
  grid_->setColumnMinimumWidth(0, kLabelWidth);
  grid_->setColumnStretch(1, 1);
  table_ = table;
  // The scroll area takes ownership of the table here and switches on its background filling, so
  // the call that switches the filling off has to come after this one.
  scroll->setWidget(table);
  // The dialog's own surface shows through the scroll view.
  table->setAutoFillBackground(false);
  column->addWidget(scroll, 1);
  auto* actions = new QHBoxLayout;
  actions->addStretch(1);
  ok_ = new QPushButton(QStringLiteral("Ok"), this);
  ok_->setObjectName(QStringLiteral("controlEditorOk"));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  actions->addWidget(ok_);
  column->addLayout(actions);
  // The listener only schedules, so a click that changes the layout does not rebuild the rows from
  // within its own handler. Without a holder the dialog still opens, but its edits do nothing.
  if (holder_) holderWatch_ = holder_->listen([this] { watcher_.schedule(); });
  // Needs the grid and the preview factory, and has to come before the resize below so that the
  // size hint counts the rows.
  refresh();
  // The width is 270 + 44 = 314: the table, the 12 added for the scroll area and the two side
  // margins of 16. Content higher than 560 scrolls.
  resize(kTableWidth + 44, std::min(560, sizeHint().height()));
}

ControlEditorDialog::~ControlEditorDialog() = default;

// Gives an empty list without a holder or a layout. The pointers lead into the holder's layout, so
// callers use them at once and look them up again for the next edit.
std::vector<LayoutControl*> ControlEditorDialog::controls() const {
  ControllerLayout* layout = holder_ ? holder_->layout() : nullptr;
  return layout ? controlsByIds(*layout, request_.controlIds) : std::vector<LayoutControl*>{};
}

void ControlEditorDialog::apply(const std::function<void(const std::vector<LayoutControl*>&)>& change) {
  platform::runGuarded([&] {
    const auto edited = controls();
    // Covers a null holder as well, since controls() is empty then; without this return, the
    // notify below would dereference it.
    if (edited.empty()) return;
    // The change is complete before the one notification, so listeners see the final values of the
    // whole selection and not a half-edited one.
    change(edited);
    holder_->notify();
  });
}

QStringList ControlEditorDialog::rowNames() const {
  QStringList out;
  for (const auto& [name, value] : rows_) out << name;
  return out;
}

// Names are matched without the colon that addRow puts on the label. The pointer is good only
// until the next rebuild, which replaces the value widgets.
QWidget* ControlEditorDialog::valueControl(const QString& rowName) const {
  for (const auto& [name, value] : rows_) {
    if (name == rowName) return value;
  }
  return nullptr;
}

// The next grid row is the number of rows added so far, so rows_ and the grid must be emptied
// together, as refresh does. Adding the value to the grid also gives it its parent.
void ControlEditorDialog::addRow(const QString& name, QWidget* value) {
  const int row = static_cast<int>(rows_.size());
  auto* label = ui_kit::makePlainLabel(name + QStringLiteral(":"));
  label->setFixedWidth(kLabelWidth);
  label->setWordWrap(true);
  label->setFont(env().font(env().currentTheme().text.label));
  grid_->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
  grid_->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
  rows_.emplace_back(name, value);
}

namespace {

// The italic "multiple" that stands for differing values; pressing it sets one value on all.
QPushButton* multipleButton(std::function<void()> onPressed) {
  auto* button = new QPushButton(QStringLiteral("multiple"));
  button->setFlat(true);
  button->setFont(italic(button->font()));
  QObject::connect(button, &QPushButton::clicked, button,
                   [onPressed = std::move(onPressed)] { onPressed(); });
  return button;
}

}  // namespace

// Adds up to three rows: position, "sized" and rotation. With no controls there is no common
// value, so each of them becomes a "multiple" button whose press ends in apply without effect.
void ControlEditorDialog::addLabelRows(LabelSlot slot, const std::vector<LayoutControl*>& controls) {
  const QString prefix = slot == LabelSlot::one ? QStringLiteral("Label 1 ") : QStringLiteral("Label 2 ");
  // Captures by value, because the signal handlers that copy this lambda run long after this
  // method has returned. They hold the slot and no control pointers.
  auto each = [this, slot](std::function<void(ControlLabel&)> set) {
    apply([slot, set](const std::vector<LayoutControl*>& edited) {
      for (LayoutControl* control : edited) set(labelOf(*control, slot));
    });
  };
  // Turns a member pointer such as &ControlLabel::angle into the getter that commonValueOrNull
  // expects, bound to this slot.
  auto value = [slot](auto member) {
    return [slot, member](const LayoutControl& c) { return labelOf(c, slot).*member; };
  };

  const auto position = commonValueOrNull(controls, value(&ControlLabel::position));
  if (position) {
    auto* box = new QComboBox;
    const auto& texts = labelPositionTexts();
    for (const auto& [p, text] : texts) box->addItem(text);
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
      if (texts[static_cast<std::size_t>(i)].first == *position) box->setCurrentIndex(i);
    }
    // activated reports only a choice made by the user, so setting the current index above writes
    // nothing back. Choosing the same entry again does notify the holder, but leaves the signature
    // as it was.
    connect(box, &QComboBox::activated, box, [each](int index) {
      const auto& all = labelPositionTexts();
      if (index < 0 || index >= static_cast<int>(all.size())) return;
      const ControlLabelPosition chosen = all[static_cast<std::size_t>(index)].first;
      each([chosen](ControlLabel& l) { l.position = chosen; });
    });
    addRow(prefix + QStringLiteral("position"), box);
  } else {
    // Pressing it centres the label on the selected controls. As the centre is an inside position,
    // the rebuilt rows then have no "sized" row for this slot.
    addRow(prefix + QStringLiteral("position"), multipleButton([each] {
             each([](ControlLabel& l) { l.position = ControlLabelPosition::center; });
           }));
  }

  // The size constraint matters only for labels outside the shape, so the row is dropped when the
  // common position is inside. Differing positions keep it, since some of them may be outside.
  if (!position || !isInsideLabelPosition(*position)) {
    const auto sized = commonValueOrNull(controls, value(&ControlLabel::sizeConstrained));
    if (sized) {
      auto* check = new QCheckBox;
      // Set before the connection, because toggled also fires for changes made by code, and
      // building the row would otherwise edit the controls.
      check->setChecked(*sized);
      connect(check, &QCheckBox::toggled, check,
              [each](bool on) { each([on](ControlLabel& l) { l.sizeConstrained = on; }); });
      addRow(prefix + QStringLiteral("sized"), check);
    } else {
      addRow(prefix + QStringLiteral("sized"),
             multipleButton([each] { each([](ControlLabel& l) { l.sizeConstrained = true; }); }));
    }
  }

  const auto angle = commonValueOrNull(controls, value(&ControlLabel::angle));
  if (angle) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("rotationSlider"));
    slider->setRange(0, kRotationStops - 1);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    // Only a released slider changes the controls: a change rebuilds the rows.
    slider->setTracking(false);
    // Rounds to the nearest stop: 130 gives (130 + 45) / 90 = 1, 140 gives 2. An angle of 350
    // gives 4, which the clamp below brings back to 3.
    const long long stop = (static_cast<long long>(*angle) + kRotationStep / 2) / kRotationStep;
    // Comes before the valueChanged connection, so that opening the dialog does not replace an
    // angle between two stops with the rounded one. The text beside the slider shows the stored
    // angle.
    slider->setValue(static_cast<int>(std::clamp<long long>(stop, 0, kRotationStops - 1)));
    auto* text = ui_kit::makePlainLabel(QString::number(*angle) + QStringLiteral("°"));
    text->setObjectName(QStringLiteral("rotationText"));
    // While the slider is dragged only this text follows; with tracking off, valueChanged waits
    // for the release.
    connect(slider, &QSlider::sliderMoved, text,
            [text](int at) { text->setText(QString::number(at * kRotationStep) + QStringLiteral("°")); });
    connect(slider, &QSlider::valueChanged, slider,
            [each](int at) { each([at](ControlLabel& l) { l.angle = at * kRotationStep; }); });
    line->addWidget(slider, 1);
    line->addWidget(text);
    // 270 - 50 - 8 = 212, the table without the label column and the gap between the columns.
    box->setFixedWidth(kTableWidth - kLabelWidth - 8);
    addRow(prefix + QStringLiteral("rotation"), box);
  } else {
    addRow(prefix + QStringLiteral("rotation"),
           multipleButton([each] { each([](ControlLabel& l) { l.angle = 0; }); }));
  }
}

void ControlEditorDialog::refresh() {
  // A refresh still waiting would only repeat the work done now.
  watcher_.discardPending();
  const auto edited = controls();
  // An empty selection and one that differs in everything both give nothing but "-" values; the
  // suffix keeps them apart.
  const std::string shown = rowSignature(edited) + (edited.empty() ? "none" : "");
  if (!rows_.empty() && shown == shown_) return;
  shown_ = shown;
  // The rows are built again from scratch; the old ones go after this event.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      // Deletion is put off, so without hiding, the old widget would stay visible on the table
      // together with the new rows.
      w->hide();
      w->deleteLater();
    }
    // takeAt hands the item over to the caller, and deleting it does not delete the widget it
    // held.
    delete item;
  }
  // Drops the pointers to the widgets about to be deleted and makes addRow count from row 0 again.
  rows_.clear();

  const auto shape = commonValueOrNull(edited, [](const LayoutControl& c) { return c.shape; });
  auto* shapeButton = new QPushButton;
  shapeButton->setObjectName(QStringLiteral("shapeButton"));
  shapeButton->setMinimumSize(55, 55);
  if (shape) {
    auto* inside = new QHBoxLayout(shapeButton);
    inside->setContentsMargins(10, 10, 10, 10);
    inside->addWidget(preview_(*shape), 0, Qt::AlignCenter);
  } else {
    shapeButton->setText(QStringLiteral("multiple"));
    shapeButton->setFont(italic(shapeButton->font()));
  }
  // The handler goes through apply and not through the list fetched above, whose pointers may no
  // longer hold at the time of the click.
  connect(shapeButton, &QPushButton::clicked, shapeButton, [this] { apply(switchShapes); });
  addRow(QStringLiteral("Shape"), shapeButton);

  auto stepper = [this](std::function<void(const std::vector<LayoutControl*>&, int)> change) {
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    for (const auto& [icon, delta] :
         {std::pair{ui_kit::Icon::arrowDown, -kExtentStep}, std::pair{ui_kit::Icon::arrowUp, kExtentStep}}) {
      ui_kit::IconTextButtonConfig config;
      config.icon = icon;
      // Copies the change and the step into the handler, as both the stepper lambda and the loop
      // variables are gone when the button is pressed.
      config.onPressed = [this, change, delta = delta] {
        apply([&](const std::vector<LayoutControl*>& c) { change(c, delta); });
      };
      auto* button = new ui_kit::IconTextButton(env(), std::move(config));
      button->setObjectName(delta < 0 ? QStringLiteral("decrease") : QStringLiteral("increase"));
      line->addWidget(button);
    }
    return box;
  };
  // An empty shape compares unequal to circle, so a mixed selection gets both Width and Height.
  // For circles alone, the width serves as the diameter.
  const bool circle = shape == ControlShape::circle;
  addRow(circle ? QStringLiteral("Diameter") : QStringLiteral("Width"), stepper(changeWidths));
  if (!circle) addRow(QStringLiteral("Height"), stepper(changeHeights));
  addLabelRows(LabelSlot::one, edited);
  addLabelRows(LabelSlot::two, edited);
}

void ControlEditorDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& theme = env().currentTheme();
  // The surface at 0.75 over the page as it shows around the dialog.
  painter.fillRect(rect(), theme.background);
  const double radius = env().cornerRadius();
  painter.setPen(QPen(theme.colors.outline, 1));
  painter.setBrush(ui_kit::laidOver(ui_kit::withOpacity(theme.colors.surface, 0.75), theme.background));
  // The inset of half a pixel puts the 1-wide outline fully on the outermost pixels; on the bare
  // rectangle, half of it would be cut off.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

ControlEditorDialog* openControlEditorDialog(ui_kit::UiEnvironment& env,
                                             platform::ProviderContainer& container,
                                             ControlEditorRequest request, QWidget* parent,
                                             ShapePreviewFactory preview) {
  auto* dialog = new ControlEditorDialog(env, container.read(controllerLayoutHolderProvider),
                                         std::move(request), parent, std::move(preview));
  // "Ok" ends in accept, which deletes a dialog with this attribute just as closing the window
  // does. The returned pointer dangles from then on, so a caller that keeps it needs a QPointer.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  return dialog;
}

}  // namespace vornakit::controllers::projection
