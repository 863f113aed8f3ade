/*
 * Builds the widgets that settings pages are made of, plus a text entry dialog and a few small
 * painted views. SettingsRow is the common base: it lays out a title and one trailing control, and
 * the switch, drop-down and tile rows each create their control first, hand it to that base, then
 * fetch it back through trailing(). Controls report a wish through their callback; for the switch
 * and the tiles, the owner then pushes the accepted value back with setValue or setCurrent. Views
 * that hold a look watch restyle themselves in place when the look changes, while the others keep
 * the fonts and colours read at construction.
 */
#include "ui_kit/settings_rows.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/icons.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

namespace {

// The title comes first as the base item and the owner's item second, so every row has some help
// even when the owner gives none.
HelpItem rowHelp(const QString& title, const std::optional<HelpItem>& owner) {
  return mergeHelpItem(HelpItem::titledOnly(title).withLevel(6), owner);
}

}  // namespace

// Stacks the optional title and the content without gaps. Without a title no label is made and
// titleLabel() stays null; a null content leaves just the title.
TitledSection::TitledSection(UiEnvironment& env, std::optional<QString> title, QWidget* content, bool scroll,
                             QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (title) {
    title_ = makeStyledLabel(env, *title, env.currentTheme().text.title, std::nullopt, this);
    title_->setAlignment(Qt::AlignCenter);
    title_->setContentsMargins(2, 2, 2, 2);
    column->addWidget(title_);
  }
  if (!content) return;
  if (scroll) {
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, which is why the horizontal bar can stay off:
    // content that can shrink is laid out anew instead of being cut at the right.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    // The stretch gives the scroll area all height left below the title; the area takes over
    // ownership of the content.
    column->addWidget(area, 1);
  } else {
    column->addWidget(content);
  }
}

// Holds the shown value and reports clicks, but never changes the value by itself: after a report
// the owner calls setValue if it accepts the change.
Switch::Switch(UiEnvironment& env, bool value, std::function<void(bool)> onChanged, QWidget* parent)
    : QWidget(parent), env_(env), value_(value), onChanged_(std::move(onChanged)) {
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The size hint depends on the scale, so a look change needs a new layout pass as well as a
  // repaint.
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

// Changes the picture only and does not call onChanged_, so it can be called from within that
// callback without looping.
void Switch::setValue(bool value) {
  value_ = value;
  update();
}

QSize Switch::sizeHint() const {
  return {static_cast<int>(std::lround(env_.scaled(40))), static_cast<int>(std::lround(env_.scaled(22)))};
}

// Draws a pill-shaped track and a knob inside it. At 40 by 22 the track is 38 by 20 with end
// radius 10, and the knob is 14 across; its left edge is at 4 when off and at 39 - 3 - 14 = 22
// when on.
void Switch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
  const double r = track.height() / 2;
  painter.setPen(QPen(value_ ? colors.primary : colors.outline, 1.5));
  painter.setBrush(value_ ? colors.primary : colors.surfaceContainerHighest);
  painter.drawRoundedRect(track, r, r);
  const double d = track.height() - 6;
  const double x = value_ ? track.right() - 3 - d : track.left() + 3;
  painter.setPen(Qt::NoPen);
  painter.setBrush(value_ ? colors.onPrimary : colors.outline);
  painter.drawEllipse(QRectF(x, track.top() + 3, d, d));
}

// Accepting the press makes this widget the receiver of the matching release and keeps the press
// from travelling up to the row, which in a SwitchRow has its own tap operation and would report
// the same click again.
void Switch::mousePressEvent(QMouseEvent* event) {
  event->accept();
}

void Switch::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the switch cancels the click: the user can press, drag away and let go
  // without a change.
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  event->accept();
  // Reports the wanted value while value_ stays as it is, so the switch keeps showing the old
  // state until setValue is called.
  if (onChanged_) onChanged_(!value_);
}

// The base gets an empty tap operation, so a plain row does nothing when tapped until setOnTap is
// called. The trailing control may be null, and trailing() then returns null too; otherwise the
// layout makes it a child of the row.
SettingsRow::SettingsRow(UiEnvironment& env, const QString& title, QWidget* trailing,
                         const std::optional<HelpItem>& helpItem, QWidget* parent)
    : TappableWidget({}, parent), trailing_(trailing) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 4, 16, 4);
  auto* label = new FadingLabel(title, this);
  // Runs once now and again on every look change. It keeps a reference to the environment, which
  // must therefore outlive the row, and a pointer to the label, which is the row's own child.
  auto style = [&env, label] {
    label->setFont(env.font(env.currentTheme().text.body));
    label->setColor(env.currentTheme().colors.onSurface);
  };
  style();
  // Restyled in place, so that a control in the row keeps its focus and its drag.
  lookWatch_ = env.watchLook(style);
  // The stretch lets the title take all spare width, which pushes the control to the right end at
  // its own size.
  row->addWidget(label, 1);
  if (trailing_) row->addWidget(trailing_, 0, Qt::AlignRight | Qt::AlignVCenter);
  HelpHover::attach(env, this, rowHelp(title, helpItem));
}

// The switch is created in the base initialiser, before this object's own members exist. The base
// is complete by the time switch_ is set, so trailing() can be called there, and the cast is valid
// because that widget is the Switch just passed in. The callback is copied, once for the switch
// and once for the tap on the row.
SwitchRow::SwitchRow(UiEnvironment& env, const QString& title, bool value,
                     std::function<void(bool)> onChanged, const std::optional<HelpItem>& helpItem,
                     QWidget* parent)
    : SettingsRow(env, title, new Switch(env, value, onChanged), helpItem, parent),
      switch_(static_cast<Switch*>(trailing())) {
  // The switch may have been given a newer value since this row was built.
  setOnTap([this, onChanged] {
    if (onChanged) onChanged(!switch_->value());
  });
}

// Fills the combo box so that item index and option index are the same; the help lookup below
// relies on that order.
ChoiceSettingsRow::ChoiceSettingsRow(UiEnvironment& env, const QString& title,
                                     std::vector<SettingsOption> options, const QString& current,
                                     std::function<void(const QString&)> onChanged,
                                     const std::optional<HelpItem>& helpItem, QWidget* parent)
    : SettingsRow(env, title, new QComboBox(), helpItem, parent),
      combo_(static_cast<QComboBox*>(trailing())) {
  for (const SettingsOption& o : options) combo_->addItem(o.label, o.value);
  // findData gives -1 for an unknown value, and max turns this into 0, so the first option is
  // shown without being reported. With no options the box stays without a selection.
  combo_->setCurrentIndex(std::max(0, combo_->findData(current)));
  // activated is sent for choices by the user and not for setCurrentIndex from code, so setting
  // the index from outside does not echo back. It is also sent when the user picks the option that
  // is already current.
  connect(combo_, &QComboBox::activated, combo_, [this, onChanged](int index) {
    if (onChanged) onChanged(combo_->itemData(index).toString());
  });
  // Each option carries its own help: its label and description.
  connect(combo_->view(), &QAbstractItemView::entered, combo_, [&env, options](const QModelIndex& index) {
    if (index.row() < 0 || index.row() >= static_cast<int>(options.size())) return;
    const SettingsOption& o = options[static_cast<std::size_t>(index.row())];
    HelpItem help = HelpItem::titledOnly(o.label);
    help.description = o.description;
    if (saysMoreThanItsTitle(help)) env.publishHoveredHelp(help, true);
  });
}

namespace {

// A free function because it runs in ChoiceRow's base initialiser, before the row exists. The box
// has no parent yet; SettingsRow's layout adopts it, and the tiles with it.
QWidget* choiceTiles(UiEnvironment& env, const std::vector<SettingsOption>& options, const QString& current,
                     const std::function<void(const QString&)>& onChanged) {
  auto* box = new QWidget();
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (const SettingsOption& o : options) {
    row->addWidget(
        new SelectableTile(env, o.label, o.description, o.value == current, [onChanged, value = o.value] {
          if (onChanged) onChanged(value);
        }));
  }
  return box;
}

}  // namespace

// The helper returns only the box, so the tiles are read back from its layout. The options are
// passed to it by reference and not moved, which leaves them whole for filling values_ at the end.
ChoiceRow::ChoiceRow(UiEnvironment& env, const QString& label, std::vector<SettingsOption> options,
                     const QString& current, std::function<void(const QString&)> onChanged,
                     const std::optional<HelpItem>& helpItem, QWidget* parent)
    : SettingsRow(env, label, choiceTiles(env, options, current, onChanged), helpItem, parent) {
  // One tile per option, in order.
  auto* tiles = trailing()->layout();
  for (int i = 0; i < tiles->count(); ++i) {
    if (auto* tile = dynamic_cast<SelectableTile*>(tiles->itemAt(i)->widget())) tiles_.push_back(tile);
  }
  // values_[i] belongs to tiles_[i]; both follow the order of the options, and setCurrent pairs
  // them by index.
  for (const SettingsOption& o : options) values_.push_back(o.value);
}

// Sets every tile and not just the matching one, so the earlier mark is cleared in the same pass.
void ChoiceRow::setCurrent(const QString& value) {
  for (std::size_t i = 0; i < tiles_.size() && i < values_.size(); ++i)
    tiles_[i]->setSelected(values_[i] == value);
}

SettingsHeadingRow::SettingsHeadingRow(UiEnvironment& env, const QString& text, QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 12, 16, 4);
  auto* label = makePlainLabel(text, this);
  auto style = [&env, label] {
    applyTextStyle(env, label, env.currentTheme().text.heading, env.currentTheme().colors.primary);
  };
  style();
  // Keeps the heading's font and colour in step with the theme. The label is a child of this row
  // and the environment is held by reference, so it must outlive the row.
  lookWatch_ = env.watchLook(style);
  row->addWidget(label);
}

// The rows appear in the order given and become children of the content widget, so the caller no
// longer owns them.
SettingsSectionList::SettingsSectionList(const std::vector<QWidget*>& rows, QWidget* parent)
    : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  auto* content = new QWidget();
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  for (QWidget* row : rows) column->addWidget(row);
  // Takes up the spare height when the rows are shorter than the viewport; without it the layout
  // would spread them over the whole height.
  column->addStretch(1);
  scroll_->setWidget(content);
  outer->addWidget(scroll_);
}

// Font and colour are chosen once here, with highlight deciding between the accent text colour and
// the normal one. Showing another highlight state means building a new label.
ClickableLabel::ClickableLabel(UiEnvironment& env, const QString& text, std::function<void()> onTap,
                               bool highlight, const std::optional<HelpItem>& helpItem, QWidget* parent)
    : TappableWidget(std::move(onTap), parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  label_ = new FadingLabel(text, this);
  label_->setFont(env.font(env.currentTheme().text.body));
  label_->setColor(highlight ? env.currentTheme().accentText : env.currentTheme().colors.onSurface);
  row->addWidget(label_);
  setCursor(Qt::PointingHandCursor);
  HelpHover::attach(env, this, helpItem);
}

// Picks both colours at construction; painting only uses the stored results.
StatusChip::StatusChip(UiEnvironment& env, const QString& text, bool alert, QWidget* parent)
    : QWidget(parent), text_(text) {
  const auto& colors = env.currentTheme().colors;
  if (alert) {
    // Themes may leave the container colours unset, in which case the plain error pair is used.
    // Each colour is tested on its own.
    background_ = colors.errorContainer.isValid() ? colors.errorContainer : colors.error;
    foreground_ = colors.onErrorContainer.isValid() ? colors.onErrorContainer : colors.onError;
  } else {
    background_ = withOpacity(colors.surfaceContainerHighest, 0.5);
    foreground_ = colors.onSurface;
  }
  // sizeHint and paintEvent both use the widget font, so it must be set here for the measured and
  // the drawn text to agree.
  setFont(env.font(env.currentTheme().text.smallLabel));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Adds 4 pixels left and right and 2 above and below the text: a text of 30 by 14 gives a chip of
// 38 by 18.
QSize StatusChip::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text_) + 8, metrics.height() + 4};
}

void StatusChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(background_);
  painter.drawRoundedRect(QRectF(rect()), 8, 8);
  painter.setPen(foreground_);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

// Embedded MIDI takes precedence, and the device name is then not shown at all. The chip is
// created only when offline, so offlineChip() is null otherwise; a changed state needs a new
// label.
ControllerConnectionLabel::ControllerConnectionLabel(UiEnvironment& env, bool embeddedMidi,
                                                     const QString& inputDeviceName, bool offline,
                                                     QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  label_ = new FadingLabel(embeddedMidi ? QStringLiteral("Embedded MIDI") : inputDeviceName, this);
  label_->setFont(env.font(env.currentTheme().text.body));
  label_->setColor(env.currentTheme().colors.onSurface);
  row->addWidget(label_, 1);
  if (offline) {
    row->addSpacing(8);
    chip_ = new StatusChip(env, QStringLiteral("offline"), true, this);
    row->addWidget(chip_);
  }
}

QString ControllerConnectionLabel::shownText() const {
  return label_->text();
}

// Builds the dialog without showing it. Enter is the way to a result; every other way of closing
// leaves entered_ empty.
TextEntryDialog::TextEntryDialog(UiEnvironment& env, const QString& title, const QString& text,
                                 QWidget* parent)
    : ThemedDialog(env, parent) {
  setWindowTitle(title);
  auto* column = new QVBoxLayout(this);
  column->addWidget(makeStyledLabel(env, title, env.currentTheme().text.title, std::nullopt, this));
  field_ = new QLineEdit(text, this);
  field_->setFixedWidth(300);
  column->addWidget(field_);
  cancel_ = makeDialogButton(
      env, QStringLiteral("Cancel"), [this] { reject(); }, this);
  column->addWidget(cancel_, 0, Qt::AlignRight);
  connect(field_, &QLineEdit::returnPressed, this, [this] {
    // The text must be stored before accept(), because accept() emits finished and the handler in
    // open() reads enteredText() right then. An empty field gives an empty string, which is
    // different from none.
    entered_ = field_->text();
    accept();
  });
  field_->setFocus();
}

// Returns at once, while the dialog is still showing. The dialog deletes itself after closing, so
// the returned pointer must not be used once done has run.
TextEntryDialog* TextEntryDialog::open(UiEnvironment& env, const QString& title, const QString& text,
                                       QWidget* parent, std::function<void(std::optional<QString>)> done) {
  auto* dialog = new TextEntryDialog(env, title, text, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // finished is sent for accepting and for rejecting alike, so done runs on Cancel and Escape too,
  // then with none. Deletion on close is deferred, so the dialog can still be read here.
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int) {
    if (done) done(dialog->enteredText());
  });
  dialog->setModal(true);
  dialog->show();
  dialog->field()->setFocus();
  return dialog;
}

IconTextButton* makeDialogButton(UiEnvironment& env, const QString& label, std::function<void()> onPressed,
                                 QWidget* parent) {
  IconTextButtonConfig config;
  config.text = label;
  config.onPressed = std::move(onPressed);
  return new IconTextButton(env, std::move(config), parent);
}

// The font is set once on the widget, and both measuring and painting use it, so they cannot drift
// apart.
DisplayText::DisplayText(UiEnvironment& env, const QString& text, QColor color, double lineHeight,
                         QWidget* parent)
    : QWidget(parent), env_(env), text_(text), color_(std::move(color)), lineHeight_(lineHeight) {
  QFont font(env_.currentTheme().fonts.display);
  font.setPixelSize(static_cast<int>(std::lround(env_.scaled(15))));
  setFont(font);
}

// Splits at line breaks and drops what follows the second line: "a\nb\nc" gives "a" and "b". An
// empty text still gives one empty line, so the widget keeps the height of one line.
QStringList DisplayText::shownLines() const {
  return text_.split(QLatin1Char('\n')).mid(0, 2);
}

QSize DisplayText::sizeHint() const {
  const QFontMetricsF metrics(font());
  double w = 0;
  for (const QString& line : shownLines()) w = std::max(w, metrics.horizontalAdvance(line));
  return {
      static_cast<int>(std::ceil(w)) + 1,
      static_cast<int>(std::ceil(metrics.height() * lineHeight_ * static_cast<double>(shownLines().size())))};
}

void DisplayText::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(color_);
  const QFontMetricsF metrics(font());
  double y = 0;
  for (const QString& line : shownLines()) {
    painter.drawText(QRectF(0, y, width(), metrics.height()), Qt::AlignLeft | Qt::TextSingleLine, line);
    // The same step as in sizeHint; the two must change together or the last line would no longer
    // fit the hinted height.
    y += metrics.height() * lineHeight_;
  }
}

// Lays out a title row above the markdown text. The environment is also kept for paintEvent, which
// reads the background colour anew at each repaint.
ClickSoundHelpBox::ClickSoundHelpBox(UiEnvironment& env, QWidget* parent) : QWidget(parent), env_(env) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(0);
  auto* titleRow = new QHBoxLayout();
  titleRow->addWidget(makeStyledLabel(env, QStringLiteral("How to change the click sound"),
                                      env.currentTheme().text.title, std::nullopt, this),
                      1);
  auto* link = new QLabel(iconText(Icon::openInNew), this);
  link->setFont(env.iconFont(env.scaled(18)));
  titleRow->addWidget(link);
  column->addLayout(titleRow);
  column->addSpacing(10);
  // The markdown contains an arrow outside ASCII, hence the explicit decoding from UTF-8.
  column->addWidget(new MarkdownText(
      env, MarkdownTextConfig{QString::fromUtf8(kClickSoundHelpMarkdown), {}, {}, {}, {}}, this));
}

void ClickSoundHelpBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(env_.currentTheme().colors.surfaceContainer);
  painter.drawRoundedRect(QRectF(rect()), 10, 10);
}

}  // namespace vornakit::ui_kit
