/*
 * Turns a track's info into the picker's texts and runs the button that opens the track list. The
 * button keeps the registry from its construction and listens to the info of its configured track,
 * so its text follows a rename. Opening the dialog builds a list from the registry's tracks, and a
 * change of that list while the dialog is open builds the list's contents again through the same
 * function. A choice leaves only through the configured callback; the button's own track id stays
 * as it was given.
 */
#include "inspectors/track_picker.h"

#include <QLabel>
#include <algorithm>

#include "inspectors/mode_pickers.h"
#include "matrix/track_display_name.h"
#include "platform/state_container.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/styling.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {

using host_api::TrackEntry;
using host_api::TrackInfo;

QString trackLabel(const TrackInfo& info) {
  // Trimming serves the test alone: a name such as " Bass " is passed on with its blanks, while "
  // " is passed as an empty name.
  const bool blank = QString::fromStdString(info.name).trimmed().isEmpty();
  return matrix::trackDisplayName(info.index, blank ? std::string() : info.name);
}

QString trackPickerText(const std::optional<TrackInfo>& info, const std::optional<QString>& placeholder) {
  // Index 2 with the name "Bass" gives "3. Bass", as indexes count from 0. Without info and
  // placeholder the result is "-".
  if (!info) return placeholder.value_or(QStringLiteral("-"));
  return QString::number(info->index + 1) + QStringLiteral(". ") + trackLabel(*info);
}

QString trackListText(const TrackInfo& info) {
  // The clamp runs in 64 bits before the cast, so a huge level cannot wrap when narrowed to int.
  // Level 2 gives two marks, 40 gives 16, and a negative level counts as top level.
  const auto marks = static_cast<int>(std::clamp<std::int64_t>(info.level, 0, kMaxFolderMarks));
  if (marks == 0) return trackLabel(info);
  return QString(QChar(0x2014)).repeated(marks) + QStringLiteral(" ") + trackLabel(info);
}

bool trackMatches(const TrackInfo& info, const QString& search) {
  // Only the label is searched, so typing "3." does not find "3. Bass" by its number. An empty
  // search keeps every track.
  return trackLabel(info).toLower().contains(search.toLower());
}

namespace {

// The track number in its 25 x 25 box.
QWidget* numberBox(ui_kit::UiEnvironment& env, std::int64_t index) {
  auto* box = ui_kit::makeStyledLabel(env, QString::number(index + 1), env.currentTheme().text.bodySmall);
  box->setObjectName(QStringLiteral("trackNumber"));
  box->setAlignment(Qt::AlignCenter);
  const int side = static_cast<int>(env.scaled(25));
  box->setFixedSize(side, side);
  const QColor fill = ui_kit::surfaceColorForLevel(env.uiSettings(), env.currentTheme(), 2);
  box->setStyleSheet(
      QStringLiteral("QLabel { background: %1; border-radius: 4px; }").arg(fill.name(QColor::HexArgb)));
  return box;
}

ui_kit::SelectionListSpec trackListSpec(ui_kit::UiEnvironment& env, const std::vector<TrackEntry>& tracks,
                                        const TrackPickerConfig& config,
                                        std::function<void(const std::optional<QString>&)> onSelected) {
  ui_kit::SelectionListConfig<TrackEntry> list;
  list.values = tracks;
  // The id is the key, so two tracks with the same name stay separate entries.
  list.keyOf = [](const TrackEntry& t) { return std::optional<QString>(QString::fromStdString(t.id)); };
  list.matches = [](const TrackEntry& t, const QString& search) { return trackMatches(t.info, search); };
  list.leading = [&env](int, const TrackEntry& t) { return numberBox(env, t.info.index); };
  list.title = [](int, const TrackEntry& t) -> QWidget* {
    auto* text = new ui_kit::FadingLabel(trackListText(t.info));
    text->setObjectName(QStringLiteral("trackText"));
    return text;
  };
  if (config.trackId) list.initialKey = QString::fromStdString(*config.trackId);
  list.noneLabel = config.placeholder;
  list.emptyText = QStringLiteral("No tracks found");
  list.onSelected = std::move(onSelected);
  return list.toSpec();
}

}  // namespace

TrackPickerButton::TrackPickerButton(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                     TrackPickerConfig config, QWidget* parent)
    : QPushButton(parent),
      env_(env),
      container_(container),
      config_(std::move(config)),
      registry_(container.read(host_api::trackStateRegistryProvider)) {
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QPushButton::clicked, this, [this] { openDialog(); });
  // The listener ignores the value it gets, because showTrack reads the current info again.
  if (config_.trackId && registry_) {
    auto& info = registry_->trackStateFor(*config_.trackId).info;
    infoWatch_ = info.listen([this](const auto&) { showTrack(); });
  }
  showTrack();
  restyle();
  lookWatch_ = env_.watchLook([this] { restyle(); });
}

void TrackPickerButton::showTrack() {
  std::optional<TrackInfo> info;
  if (config_.trackId && registry_) info = registry_->trackStateFor(*config_.trackId).info.value();
  setText(trackPickerText(info, config_.placeholder) + QStringLiteral("  \u25BE"));
}

void TrackPickerButton::restyle() {
  stylePickerButton(env_, *this);
}

void TrackPickerButton::openDialog() {
  // dialog_ becomes null by itself once the dialog is destroyed, which lets the next press open a
  // new one. Without a registry there is nothing to list.
  if (dialog_ || !registry_) return;
  // The selection handler is made before the dialog that it has to close, so it holds this shared
  // slot, which is filled further down. The handler captures a copy of the callback and not the
  // button.
  auto guard = std::make_shared<QPointer<QWidget>>();
  const bool offersNone = config_.placeholder.has_value();
  auto onSelected = [guard, offersNone, onChanged = config_.onChanged](const std::optional<QString>& key) {
    // Return over a list that shows no track is no choice where the list offers no entry for none.
    if (!key && !offersNone) return;
    if (*guard) (*guard)->close();
    if (onChanged) onChanged(key ? std::optional<std::string>(key->toStdString()) : std::nullopt);
  };
  auto* list = new ui_kit::SelectionListView(
      env_, trackListSpec(env_, registry_->tracks.value(), config_, onSelected));
  auto* dialog = new ui_kit::DialogPanel(env_, QStringLiteral("Tracks"), list, {}, window(), 500);
  // Destruction on close is what ends the list watch and clears dialog_; a dialog that was merely
  // hidden would block the next opening.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  *guard = dialog;
  dialog_ = dialog;
  // Tracks that come, go or are renamed while the dialog is open show at once.
  listWatch_ = registry_->tracks.listen([this, list = QPointer(list), onSelected](const auto& tracks) {
    if (list) list->setSpec(trackListSpec(env_, tracks, config_, onSelected), true);
  });
  connect(dialog, &QObject::destroyed, this, [this] { listWatch_ = {}; });
  dialog->open();
}

}  // namespace vornakit::inspectors
