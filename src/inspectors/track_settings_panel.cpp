/*
 * Works out which track to show, from a fixed id or from a column's play settings, and keeps one
 * panel with its name and colour controls. Changes of the palette, the column and the track's info
 * all end in the same refresh, which compares the new state with the shown one and then does
 * nothing, updates the panel or takes it away. Edits go to the host as commands and do not touch
 * the panel's own state, so a new name appears once the track's info reports it.
 */
#include "inspectors/track_settings_panel.h"

#include <QVBoxLayout>

#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "host_api/matrix_state.h"
#include "host_api/track_commands.h"
#include "host_api/track_state_registry.h"
#include "matrix/color_picker.h"
#include "matrix/rondelay_help.h"
#include "model/json_io.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"

namespace vornakit::inspectors {

using ui_kit::HelpItem;

namespace {

HelpItem help(const char* topic, const char* description) {
  return matrix::rondelayHelp(topic, description);
}

}  // namespace

QString trackSettingsTitle(std::int64_t trackIndex) {
  // The index counts from 0: index 0 gives "Track 1 settings".
  return QStringLiteral("Track ") + QString::number(trackIndex + 1) + QStringLiteral(" settings");
}

TrackSettingsPanel::TrackSettingsPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                       InspectedTrack track, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), track_(std::move(track)), watcher_([this] {
        refresh();
      }) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  watcher_.watch(container_, host_api::matrixSettingsProvider);
  if (track_.columnIndex) {
    const auto index = *track_.columnIndex;
    // The column is looked up again for each new grid, so the watch moves to the settings of the
    // column that now has this index. Without a grid or such a column only the grid is watched.
    watcher_.watchThrough(container_, host_api::matrixGridProvider,
                          [index](const std::shared_ptr<host_api::MatrixGrid>& grid, ui_kit::WatchSet& set) {
                            if (!grid) return;
                            if (auto* column = host_api::columnAt(*grid, index)) set.watch(column->settings);
                          });
  }
  refresh();
}

std::optional<std::string> TrackSettingsPanel::currentTrackId() const {
  // A fixed id wins over a column index when both are set.
  if (track_.trackId) return track_.trackId;
  if (!track_.columnIndex) return std::nullopt;
  const auto grid = container_.read(host_api::matrixGridProvider);
  const auto* column = grid ? host_api::columnAt(*grid, *track_.columnIndex) : nullptr;
  return column ? column->settings.value().clipPlaySettings.track : std::nullopt;
}

void TrackSettingsPanel::refresh() {
  // This run reads all current values, so a refresh still queued has nothing to add.
  watcher_.discardPending();
  const auto registry = container_.read(host_api::trackStateRegistryProvider);
  const auto id = currentTrackId();
  // The listener is replaced only when the id changes. This happens before the check for missing
  // info, so a hidden panel still hears when the info of its track arrives.
  if (id != watchedId_) {
    infoWatch_ = {};
    watchedId_ = id;
    if (id && registry) {
      infoWatch_ = registry->trackStateFor(*id).info.listen([this](const auto&) { watcher_.schedule(); });
    }
  }
  const auto info = id && registry ? registry->trackStateFor(*id).info.value() : std::nullopt;
  if (!info) {
    shownId_.reset();
    shownSignature_.clear();
    // Deletion waits for the event loop, as a handler inside the panel may still be running. The
    // cleared signature makes the next track with info build its panel afresh.
    if (panel_) panel_->deleteLater();
    panel_ = nullptr;
    hide();
    return;
  }
  const auto palette = container_.read(host_api::matrixSettingsProvider).colorPalette;
  // The signature holds what the section is built from; the index is added only for the comparison
  // below, as only the title needs it. A track moving from index 2 to 3 gets the title "Track 4
  // settings" while its section keeps the same signature.
  const std::string signature = *id + "\n" + info->name + "\n" + model::toJsonText(palette);
  const std::string shown = signature + "\n" + std::to_string(info->index);
  if (panel_ && shown == shownSignature_ && shownId_ == id) return;
  shownId_ = id;
  shownSignature_ = shown;
  if (!panel_) {
    panel_ = new InspectorPanel(env_, trackSettingsTitle(info->index), InspectorPanelKind::none, this);
    layout()->addWidget(panel_);
  }
  panel_->setTitle(trackSettingsTitle(info->index));
  show();

  QPointer<InspectorPanel> panel = panel_;
  auto& container = container_;
  auto& env = env_;
  // The handlers keep copies of the id and name, so an edit goes to the track its section was
  // built for even if the panel shows another by then.
  const std::string trackId = *id;
  const std::string name = info->name;
  panel_->setSections(
      {{signature, [&env, &container, panel, trackId, name, palette] {
          ui_kit::PropertySection section;
          section.title = QStringLiteral("Basics");
          section.helpItem =
              HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("inspector/track/basics"));
          ui_kit::NameRowSpec nameRow;
          nameRow.name = QString::fromStdString(name);
          nameRow.onChanged = [&container, panel, trackId, name](const QString& text) {
            // Text set during a rebuild is no edit by the user, and an unchanged name sends no
            // command.
            if (!panel || panel->isRebuilding() || text.toStdString() == name) return;
            platform::runGuarded([&] {
              host_api::setTrackName(host_api::matrixCommandContext(container), trackId, text.toStdString());
            });
          };
          nameRow.helpItem = help("inspector/track/name", "Lets you change the name of the REAPER track.");
          section.rows.push_back(nameRow);
          matrix::ColorPickerConfig colors;
          colors.palette = matrix::uiPaletteFromColorPalette(palette);
          // The picker gets no current colour, and the signature leaves the colour out, so a
          // change of the track's colour builds nothing again.
          colors.showNoneSelected = true;
          colors.onChanged = [&container, trackId](std::optional<int>, std::optional<QColor> color) {
            platform::runGuarded([&] {
              // A choice without a colour is sent on as none, not as black.
              const auto rgb =
                  color ? std::optional(host_api::rgbPacked(color->redF(), color->greenF(), color->blueF()))
                        : std::nullopt;
              host_api::setTrackColor(host_api::matrixCommandContext(container), trackId, rgb);
            });
          };
          section.rows.push_back(ui_kit::PlainRowSpec{
              QStringLiteral("Color"), [&env, colors] { return new matrix::ColorPicker(env, colors); },
              ui_kit::RowPlacement::sameOrNextLine,
              help("inspector/track/color", "Change the color of the REAPER track.")});
          return section;
        }}});
}

}  // namespace vornakit::inspectors
