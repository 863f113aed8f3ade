/*
 * Turns the host's mode lists and a stored setting into a ModePickerSpec, and runs the button and
 * dialog that show it. The list functions copy indexes and names out of the providers; the spec
 * builders look the current index up in such a copy and wrap the caller's callback.
 * ModePickerButton only reads its spec, so a new choice shows on the button once its owner builds
 * another one. Inside the dialog a mode travels as a decimal text key and comes back as an
 * optional index.
 */
#include "inspectors/mode_pickers.h"

#include <QLabel>
#include <memory>

#include "host_api/global_state.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/styling.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

namespace {

const QString kProjectDefault = QStringLiteral("<Project default>");
const QString kUnknownMode = QStringLiteral("<Unknown mode>");

// Linear scan; if an index occurs twice, the first entry wins. The result points into the caller's
// vector, so it must not outlive it.
const ListedMode* findMode(const std::vector<ListedMode>& modes, std::int64_t index) {
  for (const auto& m : modes) {
    if (m.index == index) return &m;
  }
  return nullptr;
}

QString nameOr(const std::vector<ListedMode>& modes, std::int64_t index, const QString& fallback) {
  const ListedMode* m = findMode(modes, index);
  return m ? m->name : fallback;
}

}  // namespace

std::vector<ListedMode> listedResampleModes(platform::ProviderContainer& container) {
  std::vector<ListedMode> out;
  for (const auto& m : container.read(host_api::resampleModesProvider).items) {
    out.push_back({m.index(), QString::fromStdString(m.name()), {}});
  }
  return out;
}

std::vector<ListedMode> listedTimeStretchModes(platform::ProviderContainer& container) {
  std::vector<ListedMode> out;
  for (const auto& m : container.read(host_api::pitchShiftModesProvider).items) {
    ListedMode mode{m.index(), QString::fromStdString(m.name()), {}};
    for (const auto& s : m.submodes())
      mode.subModes.push_back({s.index(), QString::fromStdString(s.name()), {}});
    out.push_back(std::move(mode));
  }
  return out;
}

// Without a ReaperMode in the value, `current` stays unset and the label is the project default.
// An index the host doesn't list is kept as `current` but labelled unknown: with modes 0 and 1, a
// stored 5 gets kUnknownMode.
ModePickerSpec resampleModePicker(const std::vector<ListedMode>& modes,
                                  const model::VirtualResampleMode& value,
                                  std::function<void(const model::VirtualResampleMode&)> onChanged) {
  ModePickerSpec spec;
  const auto* reaper = std::get_if<model::VirtualResampleMode::ReaperMode>(&value.variant);
  spec.buttonLabel = reaper ? nameOr(modes, reaper->value.mode, kUnknownMode) : kProjectDefault;
  spec.dialogTitle = QStringLiteral("Resample modes");
  spec.entries = modes;
  spec.noneLabel = kProjectDefault;
  spec.emptyText = QStringLiteral("No resample modes found");
  if (reaper) spec.current = reaper->value.mode;
  spec.onChosen = [onChanged = std::move(onChanged)](std::optional<std::int64_t> index) {
    if (!onChanged) return;
    // No index means the none entry was chosen. That is a value of its own here, so it has to
    // reach the caller.
    if (!index) return onChanged({model::VirtualResampleMode::ProjectDefault{}});
    onChanged({model::VirtualResampleMode::ReaperMode{{.mode = *index}}});
  };
  return spec;
}

ModePickerSpec timeStretchMainModePicker(const std::vector<ListedMode>& modes,
                                         std::optional<std::int64_t> mode,
                                         std::function<void(std::optional<std::int64_t>)> onChanged) {
  ModePickerSpec spec;
  spec.buttonLabel = mode ? nameOr(modes, *mode, kUnknownMode) : kProjectDefault;
  spec.dialogTitle = QStringLiteral("Time stretch modes");
  spec.entries = modes;
  // The entries are a copy, so the caller's `modes` keep the sub modes that
  // timeStretchSubModePicker needs.
  for (auto& m : spec.entries) m.subModes.clear();
  spec.noneLabel = kProjectDefault;
  spec.emptyText = QStringLiteral("No time stretch modes found");
  spec.current = mode;
  spec.onChosen = std::move(onChanged);
  return spec;
}

ModePickerSpec timeStretchSubModePicker(const std::vector<ListedMode>& modes, std::int64_t mode,
                                        std::int64_t subMode, std::function<void(std::int64_t)> onChanged) {
  ModePickerSpec spec;
  // A sub mode's index counts only within its parent, so the parent is looked up first. If it
  // isn't listed, the entries stay empty and the label names the parent as the unknown part.
  const ListedMode* parent = findMode(modes, mode);
  spec.buttonLabel =
      parent ? nameOr(parent->subModes, subMode, kUnknownMode) : QStringLiteral("<Unknown parent mode>");
  spec.dialogTitle = QStringLiteral("Time stretch sub modes");
  if (parent) spec.entries = parent->subModes;
  spec.emptyText = QStringLiteral("No time stretch sub modes found");
  spec.current = subMode;
  spec.singleLineEntries = true;
  spec.onChosen = [onChanged = std::move(onChanged)](std::optional<std::int64_t> index) {
    // A sub mode can't be none: noneLabel stays unset, and a missing index is dropped because the
    // callback takes a plain number.
    if (onChanged && index) onChanged(*index);
  };
  return spec;
}

ModePickerButton::ModePickerButton(ui_kit::UiEnvironment& env, ModePickerSpec spec, QWidget* parent)
    : QPushButton(parent), env_(env), spec_(std::move(spec)) {
  setFlat(true);
  setText(spec_.buttonLabel + QStringLiteral("  \u25BE"));
  setCursor(Qt::PointingHandCursor);
  connect(this, &QPushButton::clicked, this, [this] { openDialog(); });
  restyle();
  // The callback uses `this`, so the subscription is kept in the button and must not outlive it.
  lookWatch_ = env_.watchLook([this] { restyle(); });
}

void ModePickerButton::restyle() {
  stylePickerButton(env_, *this);
}

void stylePickerButton(ui_kit::UiEnvironment& env, QPushButton& button) {
  const QColor fill = ui_kit::surfaceColorForLevel(env.uiSettings(), env.currentTheme(), 2);
  button.setFont(env.font(env.currentTheme().text.body));
  button.setMinimumHeight(static_cast<int>(env.scaled(32)));
  // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order radius,
  // fill, text color. HexArgb keeps the fill's alpha, which a plain name() would drop.
  button.setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 2px 8px; border: none; "
                                      "border-radius: %1px; background: %2; color: %3; }")
                           .arg(env.cornerRadius())
                           .arg(fill.name(QColor::HexArgb))
                           .arg(env.currentTheme().colors.onSurface.name()));
}

void ModePickerButton::openDialog() {
  // One dialog at a time. The dialog deletes itself on close and dialog_ is a QPointer, so it
  // turns null again without a reset.
  if (dialog_) return;
  ui_kit::SelectionListConfig<ListedMode> config;
  config.values = spec_.entries;
  // initialKey below must be written the same way and onSelected parses it back: mode 12 is "12"
  // in all three places.
  config.keyOf = [](const ListedMode& m) { return std::optional<QString>(QString::number(m.index)); };
  config.matches = [](const ListedMode& m, const QString& filter) {
    return m.name.contains(filter, Qt::CaseInsensitive);
  };
  const bool singleLine = spec_.singleLineEntries;
  config.title = [singleLine](int, const ListedMode& m) -> QWidget* {
    if (singleLine) return new ui_kit::FadingLabel(m.name);
    auto* label = new QLabel(m.name);
    // Keeps QLabel from reading a name with angle brackets as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
  };
  if (spec_.current) config.initialKey = QString::number(*spec_.current);
  config.noneLabel = spec_.noneLabel;
  config.emptyText = spec_.emptyText;
  // onSelected is set up before the dialog exists, so it shares a pointer that is still empty and
  // is filled in once the dialog is made.
  auto guard = std::make_shared<QPointer<QWidget>>();
  // Holds a copy of onChosen and not the button, since the callback may lead the owner to replace
  // the button.
  config.onSelected = [onChosen = spec_.onChosen, guard](const std::optional<QString>& key) {
    std::optional<std::int64_t> index;
    // No key stands for the none entry and leaves the index empty. A key that isn't a number
    // returns early, with the dialog left open and nothing reported.
    if (key) {
      bool ok = false;
      const qlonglong value = key->toLongLong(&ok);
      if (!ok) return;
      index = value;
    }
    // Closing comes first, so the dialog is on its way out when the owner reacts. Its deletion
    // waits for the event loop, so this lambda can still make the call below.
    if (*guard) (*guard)->close();
    if (onChosen) onChosen(index);
  };
  auto* list = new ui_kit::SelectionListView(env_, config.toSpec());
  auto* dialog = new ui_kit::DialogPanel(env_, spec_.dialogTitle, list, {}, window(), 500);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  *guard = dialog;
  dialog_ = dialog;
  dialog->open();
}

// Order counts as well as content. Resample mode 0 "A" and stretch mode 3 "B" with sub modes 0 "x"
// and 1 "y" give "0A;|3B[0x;1y;]".
std::string listedModesText(platform::ProviderContainer& container) {
  std::string out;
  for (const auto& m : listedResampleModes(container))
    out += std::to_string(m.index) + m.name.toStdString() + ";";
  out += "|";
  for (const auto& m : listedTimeStretchModes(container)) {
    out += std::to_string(m.index) + m.name.toStdString() + "[";
    for (const auto& s : m.subModes) out += std::to_string(s.index) + s.name.toStdString() + ";";
    out += "]";
  }
  return out;
}

}  // namespace vornakit::inspectors
