/*
 * Turns property descriptions into widgets. A section view creates one row view per spec; the row
 * view builds its row from the spec, drops or trims it by feature status, calls the row's editor
 * factory and then places label, badge, editor and trailing view in a grid. That grid can switch
 * between a one-line and a stacked form as the width changes, and nested specs become row views
 * one level deeper. Free functions decide on editor kind and placement without touching widgets;
 * the small widgets at the end serve as tiles, swatches and wrapping rows.
 */
#include "ui_kit/property_rows.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui_kit/fading_label.h"
#include "ui_kit/feature_status_badge.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_entry_field.h"

namespace vornakit::ui_kit {

namespace {

bool statusKeepsEditor(const std::optional<FeatureStatus>& status) {
  // A row without a status keeps its editor; a status other than these two takes it away, and
  // without the status hints the whole row.
  return !status || *status == FeatureStatus::toBeImproved || *status == FeatureStatus::feedbackWanted;
}

HelpItem optionHelp(const EditorOption& option) {
  HelpItem base = HelpItem::titledOnly(option.label).withLevel(option.custom ? 3 : 6);
  base.flag3 = true;
  return mergeHelpItem(base, option.helpItem);
}

// A row of selectable tiles, one per option.
QWidget* expandedChoiceRow(UiEnvironment& env, const ValueOptions& options) {
  auto* box = new FlowBox(0, 0);
  for (int i = 0; i < options.optionCount(); ++i) {
    const EditorOption& option = options.options[static_cast<std::size_t>(i)];
    // An empty `current` equals no index, so no tile is selected then. The callback holds its own
    // copy of `choose`, as `options` may be gone when the tile is tapped.
    auto* tile = new SelectableTile(env, option.label, std::nullopt, options.current == i,
                                    [choose = options.choose, i] {
                                      if (choose) choose(i);
                                    });
    HelpHover::attach(env, tile, helpIfItSaysMore(optionHelp(option)));
    box->addWidget(tile);
  }
  return box;
}

QWidget* dropDownEditor(UiEnvironment& env, const ValueOptions& options) {
  std::vector<DropDownSelectionField::Entry> entries;
  for (const EditorOption& option : options.options)
    entries.push_back({option.label, helpIfItSaysMore(optionHelp(option))});
  auto* field =
      new DropDownSelectionField(env, std::move(entries), [choose = options.choose](std::optional<int> i) {
        if (i && choose) choose(*i);
      });
  if (options.current) field->setText(options.options[static_cast<std::size_t>(*options.current)].label);
  return field;
}

}  // namespace

bool rowShown(const UiSettings& settings, const std::optional<FeatureStatus>& status) {
  // With the hints on, every row is shown, and a labelled one whose status costs it the editor
  // still appears with its badge. With them off, such a row disappears altogether.
  return settings.displayDevStatusHints || statusKeepsEditor(status);
}

bool rowEditorShown(const std::optional<FeatureStatus>& status) {
  return statusKeepsEditor(status);
}

bool rowBadgeShown(const UiSettings& settings, const std::optional<FeatureStatus>& status) {
  return settings.displayDevStatusHints && status.has_value();
}

bool usesNextLineLayout(RowPlacement placement, bool badgeShown, bool trailingIsSingleView,
                        std::optional<double> width) {
  switch (placement) {
    case RowPlacement::nextLine:
      return true;
    case RowPlacement::sameLine:
      return badgeShown;
    case RowPlacement::sameOrNextLine:
      if (badgeShown || trailingIsSingleView) return true;
      // An unknown width counts as wide enough: 200 moves the editor below the label, 201 or no
      // width keeps it beside.
      return width && *width <= 200;
  }
  return false;
}

RowPlacement valueEditorPlacement(ValueEditorKind kind, int optionCount, bool tidyAppearance) {
  switch (kind) {
    case ValueEditorKind::quickAccess:
      return RowPlacement::nextLine;
    case ValueEditorKind::toggle:
    case ValueEditorKind::yesNo:
      return RowPlacement::sameLine;
    case ValueEditorKind::dropdown:
      return RowPlacement::sameOrNextLine;
    case ValueEditorKind::normal:
      // 4 and 5 options are the counts that valueEditorUsesDropDown() shows as tiles without the
      // tidy appearance but, unless choices are expanded, as a drop-down with it; the tiles get a
      // line of their own.
      return (optionCount == 4 || optionCount == 5) && !tidyAppearance ? RowPlacement::nextLine
                                                                       : RowPlacement::sameOrNextLine;
  }
  return RowPlacement::sameOrNextLine;
}

bool valueEditorUsesDropDown(ValueEditorKind kind, int optionCount, bool tidyAppearance,
                             bool expandedChoices) {
  switch (kind) {
    case ValueEditorKind::dropdown:
      return !expandedChoices;
    case ValueEditorKind::normal:
      // 3 options make tiles in either appearance, 6 a drop-down in either; 4 and 5 depend on
      // tidyAppearance. expandedChoices forces tiles in all cases.
      return !expandedChoices && (optionCount > 5 || (optionCount > 3 && tidyAppearance));
    default:
      return false;
  }
}

QWidget* valueEditorView(UiEnvironment& env, const ValueOptions& options, ValueEditorKind kind,
                         bool expandedChoices, std::shared_ptr<platform::ObservableValue<int>> tapCounter) {
  const bool expanded = expandedChoices && env.expandedChoicesEnabled.value();
  switch (kind) {
    case ValueEditorKind::yesNo: {
      auto* box = new QCheckBox();
      // Set before the signal is connected, so that showing the initial state doesn't call
      // choose().
      box->setChecked(options.current == options.secondIndex);
      QObject::connect(box, &QCheckBox::toggled, box, [options](bool checked) {
        if (options.choose) options.choose(checked ? options.secondIndex : options.firstIndex);
      });
      if (tapCounter) {
        // A tap elsewhere on the row raises the counter, which flips the box and so runs the same
        // `toggled` handler as a direct click. The handler of `destroyed` owns the subscription
        // and ends it with the box, whose pointer the listener holds.
        auto watch = std::make_shared<platform::Subscription>(
            tapCounter->listen([box](int) { box->setChecked(!box->isChecked()); }));
        QObject::connect(box, &QObject::destroyed, [watch] { watch->reset(); });
      }
      return box;
    }
    case ValueEditorKind::toggle: {
      // A missing current option counts as the first one. With firstIndex 0, secondIndex 1 and
      // current 1 the button reads option 1 and a click chooses 0.
      const bool secondCurrent = options.current == options.secondIndex;
      const int shown = secondCurrent ? options.secondIndex : options.firstIndex;
      auto* button = new QPushButton(options.options[static_cast<std::size_t>(shown)].label);
      button->setFlat(true);
      // Background and text follow the theme: a switch must not leave the old theme's surface behind.
      auto restyle = [&env, button] {
        const QColor bg = surfaceColorForLevel(env.uiSettings(), env.currentTheme(), 2);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: %2; border: none; padding: 2px 8px; }")
                .arg(bg.name(QColor::HexArgb), env.currentTheme().colors.onSurface.name(QColor::HexArgb)));
      };
      restyle();
      // Ends the watch with the button, since restyle keeps a plain pointer to it.
      auto look = std::make_shared<platform::Subscription>(env.watchLook(restyle));
      QObject::connect(button, &QObject::destroyed, [look] { look->reset(); });
      QObject::connect(button, &QPushButton::clicked, button, [options, secondCurrent] {
        if (options.choose) options.choose(secondCurrent ? options.firstIndex : options.secondIndex);
      });
      return button;
    }
    default:
      break;
  }
  if (valueEditorUsesDropDown(kind, options.optionCount(), env.uiSettings().tidyAppearance, expanded)) {
    return dropDownEditor(env, options);
  }
  return expandedChoiceRow(env, options);
}

PropertyRow valueEditorRow(UiEnvironment& env, ValueOptions options, ValueEditorKind kind,
                           std::optional<QString> label, std::optional<FeatureStatus> featureStatus,
                           std::optional<HelpItem> helpItem, bool expandedChoices) {
  PropertyRow row;
  // Without a label the row takes the second option's, so secondIndex must be valid then.
  row.label =
      label ? label
            : std::optional<QString>(options.options[static_cast<std::size_t>(options.secondIndex)].label);
  HelpItem base;
  base.flag4 = !(kind == ValueEditorKind::normal || kind == ValueEditorKind::dropdown);
  row.helpItem = mergeHelpItem(base, helpItem);
  row.featureStatus = featureStatus;
  row.trailingView = options.currentSubEditor;
  row.placement = valueEditorPlacement(kind, options.optionCount(), env.uiSettings().tidyAppearance);
  if (kind == ValueEditorKind::yesNo) {
    // The count itself means nothing: the listener in valueEditorView() ignores it and reacts to
    // the change alone.
    row.tapCounter = std::make_shared<platform::ObservableValue<int>>(0);
    row.onTap = [counter = row.tapCounter] { counter->set(counter->value() + 1); };
  }
  // Runs later, when the row view builds its editor, so it copies the options and shares the
  // counter with onTap. The environment is held by reference and must outlive the row.
  row.editor = [&env, options, kind, expandedChoices, counter = row.tapCounter] {
    return valueEditorView(env, options, kind, expandedChoices, counter);
  };
  return row;
}

PropertyRow quickActionsRow(UiEnvironment& env, std::vector<QuickAction> actions) {
  PropertyRow row;
  row.label = QStringLiteral("Quick actions");
  row.editor = [&env, actions] {
    auto* box = new FlowBox(4, 4);
    for (const QuickAction& a : actions) {
      IconTextButtonConfig config;
      config.text = a.label;
      config.helpItem = a.helpItem;
      config.onPressed = a.action;
      box->addWidget(new IconTextButton(env, std::move(config)));
    }
    return box;
  };
  HelpItem base = HelpItem::of("rondelay", "inspector/clip/quick-actions")
                      .described("Provides quick access to popular clip actions.")
                      .withLevel(4);
  base.flag4 = false;
  row.helpItem = base;
  row.placement = RowPlacement::nextLine;
  return row;
}

PropertyRow nameRow(UiEnvironment& env, const QString& name, std::function<void(const QString&)> onChanged,
                    std::optional<HelpItem> helpItem) {
  PropertyRow row;
  row.label = QStringLiteral("Name");
  row.editor = [&env, name, onChanged]() -> QWidget* {
    TextEntryFieldSettings settings;
    settings.initialText = name;
    settings.selectAllOnFocusAndCommitOnLeave = true;
    settings.onSubmit = onChanged;
    return new TextEntryField(env, std::move(settings));
  };
  row.placement = RowPlacement::sameOrNextLine;
  row.helpItem = std::move(helpItem);
  return row;
}

namespace {

PropertyRow rowFromSpec(UiEnvironment& env, const PropertyRowSpec& spec) {
  if (const auto* name = std::get_if<NameRowSpec>(&spec))
    return nameRow(env, name->name, name->onChanged, name->helpItem);
  if (const auto* plainRow = std::get_if<PlainRowSpec>(&spec)) {
    PropertyRow row;
    row.label = plainRow->label;
    row.editor = plainRow->editor;
    row.placement = plainRow->placement;
    row.helpItem = plainRow->helpItem;
    return row;
  }
  // std::get throws for any other alternative, so a new kind of spec needs a branch above. A built
  // row without a build function becomes a default row.
  const auto& built = std::get<BuiltRowSpec>(spec);
  return built.build ? built.build(env.uiSettings()) : PropertyRow{};
}

}  // namespace

PropertyRowView::PropertyRowView(UiEnvironment& env, const PropertyRowSpec& spec, int level, QWidget* parent)
    : QWidget(parent), env_(env), row_(rowFromSpec(env, spec)), level_(level) {
  if (!rowShown(env_.uiSettings(), row_.featureStatus)) {
    // A hidden row stays an empty box of size 0: no editor factory runs, no nested rows are
    // created, and arrange() returns at once for want of a grid.
    gated_ = true;
    setFixedSize(0, 0);
    return;
  }
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 4, 0, 4);
  outer->setSpacing(0);
  if (level_ >= 1) {
    auto* hook = makePlainLabel(QString(QChar(0x21AA)), this);
    QFont font;
    // The theme's symbol font stands in where the math font is not installed.
    font.setFamilies({QStringLiteral("Noto Sans Math"), env_.currentTheme().fonts.math});
    font.setPixelSize(static_cast<int>(std::lround(env_.scaled(14))));
    hook->setFont(font);
    hook_ = hook;
    outer->addWidget(hook, 0, Qt::AlignTop);
    outer->addSpacing(8);
  }
  body_ = new QWidget(this);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  outer->addWidget(body_, 1);

  const bool editorShown = rowEditorShown(row_.featureStatus);
  if (editorShown && row_.editor) editor_ = row_.editor();
  // An unlabelled row has no grid: its editor fills the column, it gets no badge, and arrange()
  // has nothing to do.
  if (!row_.label) {
    if (editor_) column->addWidget(editor_);
  } else {
    auto* label = new FadingLabel(*row_.label);
    label->setFont(env_.font(env_.currentTheme().text.label));
    followTextColor(env_, label, [](const Theme& theme) { return withOpacity(theme.colors.onSurface, 0.7); });
    HelpItem labelHelp = HelpItem::titledOnly(*row_.label);
    labelHelp.flag2 = false;
    labelHelp.featureStatus = row_.featureStatus;
    HelpHover::attach(env_, label, mergeHelpItem(labelHelp, row_.helpItem));
    label_ = label;
    if (rowBadgeShown(env_.uiSettings(), row_.featureStatus)) {
      badge_ = new FeatureStatusBadgeView(env_, *row_.featureStatus);
    }
    auto* line = new QWidget(body_);
    grid_ = new QGridLayout(line);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(0);
    grid_->setVerticalSpacing(0);
    column->addWidget(line);
  }
  // The trailing view shares the editor's condition. In a labelled row it waits for arrange();
  // otherwise it goes straight below the editor.
  if (editorShown && row_.trailingView) {
    trailing_ = row_.trailingView();
    if (!grid_ && trailing_) column->addWidget(trailing_);
  }
  for (const PropertyRowSpec& nested : row_.nestedRows) {
    auto* view = new PropertyRowView(env_, nested, level_ + 1, body_);
    nested_.push_back(view);
    column->addWidget(view);
  }
  if (row_.onTap && !nextLine_) setCursor(Qt::PointingHandCursor);
  HelpItem rowHelp = HelpItem{}.withLevel(6);
  rowHelp.tooltip = false;
  rowHelp.flag3 = true;
  rowHelp.flag5 = true;
  rowHelp.title = row_.label;
  rowHelp.featureStatus = row_.featureStatus;
  HelpHover::attach(env_, this, mergeHelpItem(rowHelp, row_.helpItem));
  // Must come last: label, badge, editor and trailing view have to exist, as arrange() picks the
  // form from them and puts them into the grid.
  arrange();
}

void PropertyRowView::arrange() {
  if (!grid_) return;
  // Before the first arrangement a hidden view still has a default size that says nothing about
  // the room it will get, so the width is left out and sameOrNextLine starts from the other
  // criteria.
  const std::optional<double> available =
      arranged_ || isVisible() ? std::optional<double>(width()) : std::nullopt;
  const bool next = usesNextLineLayout(row_.placement, badge_ != nullptr, trailing_ != nullptr, available);
  // Resizes that don't change the form end here; widgets are moved only when the limit is crossed.
  if (arranged_ && next == nextLine_) return;
  arranged_ = true;
  nextLine_ = next;
  // removeWidget() only takes the widget out of the grid; it stays a child and gets new cells
  // below.
  for (QWidget* w : {label_, badge_, editor_, trailing_}) {
    if (w) grid_->removeWidget(w);
  }
  for (int c = 0; c < 3; ++c) grid_->setColumnStretch(c, 0);
  if (!nextLine_) {
    // No badge to place here, since usesNextLineLayout() picks the other form for every placement
    // when there is one. Column 0 takes the spare width, which pushes the editor to the right
    // edge.
    grid_->addWidget(label_, 0, 0);
    grid_->setColumnMinimumWidth(1, 8);
    grid_->setColumnStretch(0, 1);
    if (editor_) grid_->addWidget(editor_, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    if (trailing_) grid_->addWidget(trailing_, 1, 0, 1, 3);
    setCursor(row_.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return;
  }
  // The stacked form takes no row taps, so the hand cursor goes too; mouseReleaseEvent() makes the
  // same test.
  unsetCursor();
  // The badge keeps 4 pixels from the label.
  grid_->setColumnMinimumWidth(1, badge_ ? 4 : 0);
  // Without a badge the label spans all three columns; with one it leaves column 1 as the gap and
  // column 2 to the badge.
  grid_->addWidget(label_, 0, 0, 1, badge_ ? 1 : 3);
  grid_->setColumnStretch(0, 1);
  if (badge_) grid_->addWidget(badge_, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
  if (!editor_) return;
  // expandEditor puts both on one line, with the editor over the stretching column. Otherwise the
  // trailing view goes to row 3, and the empty row 2 makes a gap of 4 pixels.
  if (trailing_ && row_.expandEditor) {
    grid_->addWidget(editor_, 1, 0, 1, 2);
    grid_->addWidget(trailing_, 1, 2);
  } else {
    grid_->addWidget(editor_, 1, 0, 1, 3);
    if (trailing_) {
      grid_->setRowMinimumHeight(2, 4);
      grid_->addWidget(trailing_, 3, 0, 1, 3);
    }
  }
}

void PropertyRowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // For sameOrNextLine without badge and trailing view, shrinking from 240 to 180 wide moves the
  // editor below the label, and growing again moves it back.
  arrange();
}

void PropertyRowView::mouseReleaseEvent(QMouseEvent* event) {
  // Only a release inside the row counts, and only in the one-line form. A check box takes its own
  // clicks, so one click doesn't flip it twice.
  if (event->button() == Qt::LeftButton && row_.onTap && !nextLine_ &&
      rect().contains(event->position().toPoint())) {
    row_.onTap();
  }
}

PropertySectionView::PropertySectionView(UiEnvironment& env, const PropertySection& section, QWidget* parent)
    : QWidget(parent), env_(env), section_(section) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (section_.expansion) expanded_ = section_.expansion->value();
  if (section_.title || section_.expansion) {
    auto* heading = new QWidget(this);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(8, 0, 8, 0);
    row->addStretch(1);
    auto* text = makePlainLabel(QString(), heading);
    text->setFont(env_.font(env_.currentTheme().text.smallLabel));
    const bool expandable = section_.expansion != nullptr;
    followTextColor(env_, text, [expandable](const Theme& theme) {
      return expandable ? theme.panelHeader : theme.colors.onSurface;
    });
    row->addWidget(text);
    row->addStretch(1);
    HelpItem help = HelpItem::titledOnly(section_.title.value_or(QString()));
    help.flag4 = false;
    HelpHover::attach(env_, heading, mergeHelpItem(help, section_.helpItem));
    heading_ = heading;
    column->addWidget(heading);
    if (section_.expansion) heading->setCursor(Qt::PointingHandCursor);
  } else {
    // heading_ exists in either case, so setExpanded() can search it without a null test.
    heading_ = new QWidget(this);  // an empty box
    heading_->setFixedHeight(0);
    column->addWidget(heading_);
  }
  body_ = new QWidget(this);
  auto* rows = new QVBoxLayout(body_);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  for (const PropertyRowSpec& spec : section_.rows) {
    auto* view = new PropertyRowView(env_, spec, 0, body_);
    rows_.push_back(view);
    rows->addWidget(view);
  }
  column->addWidget(body_);
  setExpanded(expanded_);
  if (section_.expansion) {
    // Clicking the header flips the section.
    struct HeaderClicks : QObject {
      PropertySectionView* view;
      explicit HeaderClicks(PropertySectionView* v) : QObject(v), view(v) {}
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) view->setExpanded(!view->isExpanded());
        return false;
      }
    };
    heading_->installEventFilter(new HeaderClicks(this));
  }
}

QString PropertySectionView::headingText() const {
  const QString title = section_.title.value_or(QString());
  if (!section_.expansion) return title;
  // A circled minus stands for open, a circled plus for closed.
  return title + QStringLiteral(" ") + (expanded_ ? QString(QChar(0x2296)) : QString(QChar(0x2295)));
}

void PropertySectionView::setExpanded(bool expanded) {
  // A section without an expansion state can't be closed, whatever the argument. With one, the new
  // value is also written back to the observable that the caller's section points to.
  expanded_ = section_.expansion ? expanded : true;
  if (section_.expansion) section_.expansion->set(expanded_);
  body_->setVisible(expanded_);
  if (auto* text = heading_->findChild<QLabel*>()) text->setText(headingText());
}

SelectableTile::SelectableTile(UiEnvironment& env, QString label, std::optional<QString> description,
                               bool selected, std::function<void()> onTap, QWidget* parent)
    : TappableWidget(std::move(onTap), parent), env_(env), label_(std::move(label)), selected_(selected) {
  setCursor(Qt::PointingHandCursor);
  setContentsMargins(1, 1, 1, 1);
  HelpItem help = HelpItem::titledOnly(label_);
  help.description = std::move(description);
  HelpHover::attach(env_, this, helpIfItSaysMore(help));
  setFont(env_.font(env_.currentTheme().text.label));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // sizeHint() measures with the widget's own font, so the font has to be set again when the look
  // changes.
  lookWatch_ = env_.watchLook([this] { setFont(env_.font(env_.currentTheme().text.label)); });
}

void SelectableTile::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

QColor SelectableTile::backgroundColor() const {
  return selectionTintedColor(env_.uiSettings(), isHovered(),
                              surfaceColorForLevel(env_.uiSettings(), env_.currentTheme()),
                              selected_ ? SelectionStatus::selected : SelectionStatus::unselected);
}

void SelectableTile::setFlex(int weight) {
  QSizePolicy policy = sizePolicy();
  policy.setHorizontalStretch(weight);
  setSizePolicy(policy);
}

double SelectableTile::cornerRadius() const {
  return std::min(env_.cornerRadius(), 3.0);
}

QSize SelectableTile::sizeHint() const {
  const QFontMetrics metrics(font());
  // A text 60 wide and 16 high gives 78 by 26.
  return {metrics.horizontalAdvance(label_) + 18, metrics.height() + 10};
}

void SelectableTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
  painter.setPen(Qt::NoPen);
  painter.setBrush(backgroundColor());
  painter.drawRoundedRect(r, cornerRadius(), cornerRadius());
  painter.setPen(env_.currentTheme().colors.onSurface);
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, label_);
}

ColorSwatch::ColorSwatch(UiEnvironment& env, std::optional<QColor> color, double side, QPen border,
                         QWidget* parent)
    : QWidget(parent), env_(env), color_(std::move(color)), border_(std::move(border)) {
  const int s = static_cast<int>(std::lround(side));
  setFixedSize(s, s);
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The pen is centred on the outline, so insetting by half its width keeps the whole border
  // inside: 1 pixel for a border of 2.
  const double half = border_.widthF() / 2;
  painter.setPen(border_);
  painter.setBrush(color_.value_or(Qt::transparent));
  painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), env_.cornerRadius(),
                          env_.cornerRadius());
}

ClickableEntry::ClickableEntry(UiEnvironment& env, std::optional<QColor> color, std::function<void()> onTap,
                               QWidget* parent)
    : TappableWidget(std::move(onTap), parent), env_(env), color_(std::move(color)) {
  setCursor(Qt::PointingHandCursor);
}

QColor ClickableEntry::currentColor() const {
  return selectionTintedColor(env_.uiSettings(), isHovered(), color_.value_or(QColor(0, 0, 0, 0)),
                              SelectionStatus::unselected);
}

void ClickableEntry::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), currentColor());
}

FlowBox::FlowBox(int spacing, int runSpacing, QWidget* parent)
    : QWidget(parent), spacing_(spacing), runSpacing_(runSpacing) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // Makes layouts ask heightForWidth(), since the number of lines depends on the width.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void FlowBox::addWidget(QWidget* widget) {
  widget->setParent(this);
  items_.push_back(widget);
  // setParent() hides a widget, so it has to be shown again.
  widget->show();
  updateGeometry();
}

// Lays the items out in lines and returns the total height; measuring and applying share the code,
// so they agree. With width 100, both spacings 4 and items of 40 by 20, the first two go to x = 0
// and 44; the third would end at 88 + 40 = 128 and wraps to y = 24, total 44.
int FlowBox::place(int width, bool apply) const {
  int x = 0;
  int y = 0;
  int runHeight = 0;
  for (QWidget* item : items_) {
    const QSize hint = item->sizeHint().expandedTo(item->minimumSizeHint());
    // The test x > 0 keeps an item wider than the box on the line it starts, instead of opening an
    // empty one before it.
    if (x > 0 && x + hint.width() > width) {
      x = 0;
      y += runHeight + runSpacing_;
      runHeight = 0;
    }
    if (apply) item->setGeometry(x, y, std::min(hint.width(), std::max(width, 1)), hint.height());
    x += hint.width() + spacing_;
    runHeight = std::max(runHeight, hint.height());
  }
  return y + runHeight;
}

int FlowBox::heightForWidth(int width) const {
  return place(width, false);
}

QSize FlowBox::sizeHint() const {
  int w = 0;
  // Every item adds a spacing, so one is taken off at the end: two items of 40 with spacing 4 sum
  // to 88 and give 84. An empty box yields 0.
  for (QWidget* item : items_) w += item->sizeHint().width() + spacing_;
  return {std::max(0, w - spacing_), place(std::max(1, w), false)};
}

QSize FlowBox::minimumSizeHint() const {
  int w = 0;
  for (QWidget* item : items_) w = std::max(w, item->minimumSizeHint().width());
  return {w, place(std::max(1, width()), false)};
}

void FlowBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place(width(), true);
}

}  // namespace vornakit::ui_kit
