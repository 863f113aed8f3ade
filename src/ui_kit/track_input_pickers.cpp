/*
 * Builds two inputs that ask for a change rather than make it: a row of monitoring buttons and a
 * combo box of MIDI channels. On a user's choice each first puts its marking back to the confirmed
 * value, then calls onChanged; the new value shows once the owner passes it to setValue or
 * setChannel. Their entries come from inputMonitoringOptions and midiChannelEntries, in that order
 * on screen. Each holds a look subscription that refreshes it when settings or theme change.
 */
#include "ui_kit/track_input_pickers.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

#include "ui_kit/drop_down_look.h"

#include "ui_kit/help_attach.h"
#include "ui_kit/icons.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {

const std::vector<InputMonitoringOption>& inputMonitoringOptions() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<InputMonitoringOption> options = [] {
    auto item = [](const char* path, const char* title, const char* description) {
      return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(path))
          .titled(QString::fromUtf8(title))
          .described(QString::fromUtf8(description))
          .withLevel(4);
    };
    return std::vector<InputMonitoringOption>{
        {TrackInputMonitoring::off,
         item("track-panel/input-monitoring-off", "Input monitoring off",
              "Switches input monitoring for this track off. That means you will not hear what your play.")},
        {TrackInputMonitoring::automatic, item("track-panel/input-monitoring-auto", "Input monitoring auto",
                                               "Switches input monitoring to automatic mode. That means it "
                                               "will be on if the track is armed for "
                                               "recording and off if not.")},
        {TrackInputMonitoring::on,
         item("track-panel/input-monitoring-on", "Input monitoring on",
              "Switches input monitoring for this track on. That means you will hear what you play.")},
    };
  }();
  return options;
}

HelpItem inputMonitoringHelpItem() {
  HelpItem item =
      HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("track-panel/input-monitoring"))
          .titled(QStringLiteral("Input monitoring"))
          .described(QStringLiteral("Controls if and when the track input signal will be audible."))
          .withLevel(3);
  item.tooltip = false;
  return item;
}

InputMonitoringChoice::InputMonitoringChoice(UiEnvironment& env, TrackInputMonitoring value,
                                             std::function<void(TrackInputMonitoring)> onChanged,
                                             QWidget* parent)
    : QWidget(parent), env_(env), value_(value), onChanged_(std::move(onChanged)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (const auto& option : inputMonitoringOptions()) {
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    const auto v = option.value;
    // A checkable button toggles itself before clicked is emitted. With off marked, a click on the
    // on button would leave both marked; setValue(value_) clears it again, and onChanged_ then
    // gets on. A click on the marked button marks it again and still reports its value.
    connect(button, &QToolButton::clicked, this, [this, v] {
      // The host confirms the change; until then the old value stays marked.
      setValue(value_);
      if (onChanged_) onChanged_(v);
    });
    setHelpItemOf(env_, button, option.help);
    buttons_.emplace_back(v, button);
    row->addWidget(button);
  }
  setHelpItemOf(env_, this, inputMonitoringHelpItem());
  lookWatch_ = env_.watchLook([this] { restyle(); });
  restyle();
}

QToolButton* InputMonitoringChoice::optionButton(TrackInputMonitoring value) const {
  for (const auto& [v, button] : buttons_) {
    if (v == value) return button;
  }
  return nullptr;
}

// Nothing is reported from here, since setChecked does not emit clicked. With unknown, which
// matches no button, all of them end up unmarked.
void InputMonitoringChoice::setValue(TrackInputMonitoring value) {
  value_ = value;
  for (const auto& [v, button] : buttons_) button->setChecked(v == value_);
}

void InputMonitoringChoice::restyle() {
  const auto& theme = env_.currentTheme();
  for (const auto& [v, button] : buttons_) {
    if (v == TrackInputMonitoring::automatic) {
      button->setText(QStringLiteral("Auto"));
      button->setFont(env_.font(theme.text.smallLabel));
    } else {
      button->setText(
          iconText(v == TrackInputMonitoring::off ? Icon::inputMonitoringOff : Icon::inputMonitoringOn));
      // iconFont does not scale, unlike font, so the size factor is applied here: 16 * 0.9 = 14.4,
      // rounded to 14 pixels.
      button->setFont(env_.iconFont(16 * env_.sizeFactor()));
    }
    button->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: 1px solid %2; padding: 1px 4px; }"
                                         "QToolButton:checked { background: %3; color: %4; }")
                              .arg(theme.colors.onSurface.name(), theme.colors.outline.name(),
                                   theme.colors.secondaryContainer.name(),
                                   theme.colors.onSecondaryContainer.name()));
  }
  // The constructor calls restyle but not setValue, so this line also sets the first marking.
  setValue(value_);
}

std::vector<MidiChannelEntry> midiChannelEntries(const QString& noneLabel,
                                                 const std::optional<HelpItem>& noneHelp) {
  std::vector<MidiChannelEntry> entries;
  entries.push_back(
      {std::nullopt, noneLabel, noneLabel, mergeHelpItem(HelpItem::titledOnly(noneLabel), noneHelp)});
  // Values count from 0 and labels from 1: value 9 is "Channel 10" with the short label "10". With
  // the none entry in front, it sits at index 10.
  for (int channel = 0; channel < 16; ++channel) {
    const QString number = QString::number(channel + 1);
    const QString label = QStringLiteral("Channel ") + number;
    entries.push_back({channel, label, number, HelpItem::titledOnly(label)});
  }
  return entries;
}

MidiChannelPicker::MidiChannelPicker(UiEnvironment& env, MidiChannelPickerConfig config, QWidget* parent)
    : QComboBox(parent), env_(env), config_(std::move(config)) {
  entries_ = midiChannelEntries(config_.noneLabel, config_.noneHelpItem);
  setFont(env_.font(env_.currentTheme().text.body));
  // Items go in the order of entries_, because a combo index is used directly as an index into
  // entries_.
  for (const auto& entry : entries_) addItem(entry.label);
  setCursor(Qt::PointingHandCursor);
  // setItemDelegate takes no ownership; the picker as parent deletes the delegate.
  view()->setItemDelegate(new DropDownEntryDelegate(env_, this));
  // With config_.help set, the field carries that help instead of the chosen entry's, so the
  // entries' descriptions go on the list items as tooltips.
  if (config_.help) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      const auto& help = entries_[i].help;
      if (help.description) setItemData(static_cast<int>(i), *help.description, Qt::ToolTipRole);
    }
  }
  // The font was set explicitly, and sizeHint depends on it and on the size factor, so a look
  // change must redo the font and have the layout measure again.
  lookWatch_ = env_.watchLook([this] {
    setFont(env_.font(env_.currentTheme().text.body));
    updateGeometry();
    update();
  });
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (updating_ || index < 0 || index >= static_cast<int>(entries_.size())) return;
    const auto value = entries_[static_cast<std::size_t>(index)].value;
    // Show the confirmed channel until the owner passes the new one.
    setChannel(config_.channel);
    if (config_.onChanged) config_.onChanged(value);
  });
  setChannel(config_.channel);
}

void MidiChannelPicker::setChannel(std::optional<int> channel) {
  config_.channel = channel;
  // Index 0, the none entry, is shown for a value not in the list: channel 9 gives index 10, while
  // 16 gives 0 although config_.channel keeps 16.
  int index = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].value == channel) index = static_cast<int>(i);
  }
  updating_ = true;
  setCurrentIndex(index);
  updating_ = false;
  setHelpItemOf(env_, this, config_.help ? config_.help : entries_[static_cast<std::size_t>(index)].help);
  update();
}

QString MidiChannelPicker::shownLabel() const {
  const int index = std::clamp(currentIndex(), 0, static_cast<int>(entries_.size()) - 1);
  const auto& entry = entries_[static_cast<std::size_t>(index)];
  return dropDownShownLabel(env_, width(), entry.label, entry.shortLabel);
}

QSize MidiChannelPicker::sizeHint() const {
  const QFontMetrics metrics(font());
  const auto look = dropDownLook(env_);
  // Measured from one fixed label, so the hint stays the same whichever channel is chosen.
  return {metrics.horizontalAdvance(QStringLiteral("Channel 16")) + static_cast<int>(look.arrowSize) +
              static_cast<int>(env_.scaled(8)),
          static_cast<int>(std::lround(look.arrowSize))};
}

QSize MidiChannelPicker::minimumSizeHint() const {
  return {static_cast<int>(std::lround(dropDownLook(env_).arrowSize)), 0};
}

void MidiChannelPicker::paintEvent(QPaintEvent*) {
  // The base class is not called, so the style draws nothing of the field; all of it comes from
  // paintDropDownField.
  QPainter painter(this);
  paintDropDownField(painter, env_, QRectF(rect()), shownLabel());
}

}  // namespace vornakit::ui_kit
