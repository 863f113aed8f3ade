/*
 * Shows and edits the playback or recording settings of one matrix column, found by its index in
 * the matrix grid. A watched change leads to a refresh, which reads the column's settings anew and
 * turns them into section plans, each pairing a text built from the values it shows with a
 * function that builds its rows. A row's callback copies the settings its builder was given,
 * changes one part and sends the whole to the host as a matrix command; the playback track has a
 * command of its own. The callbacks never write an edit into the panel's own copy, so that copy
 * changes only when the grid is read again.
 */
#include "inspectors/column_inspector.h"

#include <QLabel>
#include <QVBoxLayout>

#include "host_api/global_state.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/clip_option_selectors.h"
#include "inspectors/track_picker.h"
#include "inspectors/trigger_mode_selection.h"
#include "matrix/rondelay_help.h"
#include "model/json_io.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/number_field.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {

using model::ColumnClipRecordSettings;
using model::ColumnSettings;
using model::RecordOrigin;
using ui_kit::HelpItem;
using ui_kit::PlainRowSpec;
using ui_kit::RowPlacement;

namespace {

HelpItem help(const char* topic, const char* description) {
  return matrix::rondelayHelp(topic, description);
}

HelpItem sectionHelp(const char* topic) {
  return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic));
}

// What the rows' look depends on besides the values.
std::string lookSignature(const ui_kit::UiSettings& s) {
  return std::to_string(s.displayDevStatusHints) + std::to_string(s.tidyAppearance) +
         std::to_string(s.globalSizeFactor);
}

// The host's mode lists, which the audio rows' pickers name.
std::string modeListsSignature(platform::ProviderContainer& container) {
  // Joins the serialized modes of both lists, with a bar between the lists so that a mode's place
  // counts. A single mode A in the resample list gives "A;|", while the same mode in the pitch
  // shift list gives "|A;".
  std::string out;
  for (const auto& m : container.read(host_api::resampleModesProvider).items)
    out += m.SerializeAsString() + ";";
  out += "|";
  for (const auto& m : container.read(host_api::pitchShiftModesProvider).items)
    out += m.SerializeAsString() + ";";
  return out;
}

// Fills in one recording origin choice without a sub-form; recordingSections adds one to the
// output choice afterwards. The valueOf function receives the settings in force, so a choice can
// carry parts of them over or start fresh.
SelectorOption<ColumnClipRecordSettings> originOption(
    const char* key, const char* label, const char* helpText,
    std::function<ColumnClipRecordSettings(const ColumnClipRecordSettings&)> valueOf) {
  return {QString::fromUtf8(key),
          QString::fromUtf8(label),
          HelpItem{}.described(QString::fromUtf8(helpText)),
          std::move(valueOf),
          {}};
}

}  // namespace

// The index counts from zero but the title counts from one: index 0 with the playback kind gives
// "Column 1 playback settings".
QString columnPanelTitle(std::int64_t columnIndex, InspectorPanelKind kind) {
  return QStringLiteral("Column ") + QString::number(columnIndex + 1) +
         (kind == InspectorPanelKind::recording ? QStringLiteral(" recording settings")
                                                : QStringLiteral(" playback settings"));
}

// Turns the yes/no choice into the optional name, where an unset name means that the column goes
// by its track's name. Switching on keeps a name that is already there and otherwise puts in a
// placeholder, so that the choice has a value to show. Switching off drops the name: "Drums"
// becomes unset, and switching on again yields "Custom name", not "Drums".
ColumnSettings withCustomName(const ColumnSettings& settings, bool custom) {
  ColumnSettings next = settings;
  if (!custom) {
    next.name.reset();
  } else if (!next.name) {
    // Only an unset name gets here. An empty string counts as a name and is kept.
    next.name = "Custom name";
  }
  return next;
}

OptionSelector<ColumnClipRecordSettings> recordOriginSelector(
    const ColumnClipRecordSettings& value, std::function<void(const ColumnClipRecordSettings&)> onChanged) {
  OptionSelector<ColumnClipRecordSettings> s;
  s.kind = SelectorKind::normal;
  s.value = value;
  s.onChanged = std::move(onChanged);
  // Finds the option that matches a value by its origin alone; the track plays no part, so track
  // output reads as "output" with or without a recording track. The strings returned here must
  // stay equal to the keys given to the options below.
  s.keyOf = [](const ColumnClipRecordSettings& v) -> std::optional<QString> {
    if (std::holds_alternative<RecordOrigin::FxAudioInput>(v.origin.variant)) return QStringLiteral("fx");
    if (std::holds_alternative<RecordOrigin::TrackAudioOutput>(v.origin.variant))
      return QStringLiteral("output");
    // Every origin other than the two tested above counts as track input.
    return QStringLiteral("input");
  };
  // The order matters: recordingSections attaches the recording track's sub-form to the third
  // entry by its position, so an option inserted before it would receive the sub-form instead.
  s.options = {
      originOption("input", "Track input",
                   "Records audio from the hardware input that you've set for this column's playback track.",
                   [](const ColumnClipRecordSettings&) {
                     // Drops the recording track, since this value is built without looking at the
                     // current one. Returning to track output later therefore starts with no track
                     // chosen.
                     return ColumnClipRecordSettings{{RecordOrigin::TrackInput{}}, std::nullopt};
                   }),
      originOption("fx", "FX audio input", "Records whatever audio flows into the Vornakit REAPER plug-in.",
                   [](const ColumnClipRecordSettings&) {
                     // Picking this option sets the first two channels, index 0 and 1, whatever
                     // was set before, and clears the recording track.
                     return ColumnClipRecordSettings{
                         {RecordOrigin::FxAudioInput{{.firstChannelIndex = 0, .channelCount = 2}}},
                         std::nullopt};
                   }),
      originOption(
          "output", "Track audio output",
          "Records the audio *output* of a track, post-FX. This is great for recording the output of "
          "virtual instruments.\n\n**Attention:** With this option, it's often useful to choose a "
          "recording track other than the playback track. Otherwise, other clips that are playing on "
          "the playback track will end up on the recording as well. Probably not what you want ;)",
          [](const ColumnClipRecordSettings& current) {
            // Takes the track over from the current settings, so picking this option again keeps
            // the chosen recording track. Coming from one of the other options, whose values carry
            // no track, it starts unset.
            return ColumnClipRecordSettings{{RecordOrigin::TrackAudioOutput{}}, current.track};
          }),
  };
  return s;
}

// Builds the settings from scratch and ignores the ones passed in, because a recording track goes
// with the track output origin. An unset id is valid and leaves that origin without a track of its
// own, which the picker shows as "<Playback track>".
ColumnClipRecordSettings withRecordingTrack(const ColumnClipRecordSettings&,
                                            const std::optional<std::string>& trackId) {
  return {{RecordOrigin::TrackAudioOutput{}}, trackId};
}

// Sets up the panel, then the watches, and refreshes last, because refresh needs panel_ to exist
// and fills it for the first time. The column index and the kind are fixed from here on; showing
// another column takes another panel.
ColumnSettingsPanel::ColumnSettingsPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                         std::int64_t columnIndex, InspectorPanelKind kind, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      columnIndex_(columnIndex),
      kind_(kind),
      watcher_([this] { refresh(); }) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  panel_ = new InspectorPanel(env_, columnPanelTitle(columnIndex_, kind_), kind_, this);
  column->addWidget(panel_);
  // Watches in two steps: the grid, and within it the settings of this column. The inner function
  // is handed the grid and picks the settings entry from that one, and it watches nothing further
  // when there is no grid or no column at the index.
  watcher_.watchThrough(
      container_, host_api::matrixGridProvider,
      [columnIndex](const std::shared_ptr<host_api::MatrixGrid>& grid, ui_kit::WatchSet& set) {
        if (!grid) return;
        if (auto* entry = host_api::columnAt(*grid, columnIndex)) set.watch(entry->settings);
      });
  // Only the playback kind has rows that name resample and pitch shift modes, so the recording
  // kind does not need to follow these lists.
  if (kind_ == InspectorPanelKind::playback)
    watcher_.watch(container_, host_api::resampleModesProvider, host_api::pitchShiftModesProvider);
  watcher_.watchLook(env_);
  refresh();
}

// Brings the panel in line with the current state, whichever watch caused the call. It ends in one
// of two forms: sections built from the column's settings, or no sections and a label saying that
// the column is gone. It can run any number of times and can switch between the two forms in both
// directions.
void ColumnSettingsPanel::refresh() {
  watcher_.discardPending();
  const auto grid = container_.read(host_api::matrixGridProvider);
  // A grid that is not there and an index without a column are treated alike, so both lead to the
  // label below.
  const auto* entry = grid ? host_api::columnAt(*grid, columnIndex_) : nullptr;
  if (!entry) {
    settings_.reset();
    panel_->setSections({});
    // The label is made only once; further refreshes while the column is absent reuse it.
    if (!missing_) {
      missing_ = ui_kit::makeStyledLabel(env_, QStringLiteral("This column is gone."),
                                         env_.currentTheme().text.body);
      panel_->body()->addWidget(missing_);
    }
    return;
  }
  if (missing_) {
    // The column is back. The label is deleted later by the event loop, and the pointer is cleared
    // at once so that the next absence creates a new label instead of using the dying one.
    missing_->deleteLater();
    missing_ = nullptr;
  }
  settings_ = entry->settings.value();
  panel_->setSections(kind_ == InspectorPanelKind::recording ? recordingSections(*settings_)
                                                             : playbackSections(*settings_));
}

// Sends the complete settings of the column, not just the changed field, so callers must start
// from a full copy. Calls that arrive while the panel rebuilds its rows are dropped: a change
// reported by a widget at that moment does not turn into a command.
void ColumnSettingsPanel::send(const ColumnSettings& next) {
  if (panel_->isRebuilding()) return;
  platform::runGuarded(
      [&] { host_api::setColumnSettings(host_api::matrixCommandContext(container_), columnIndex_, next); });
}

// The playback track does not travel within the column settings but by its own command, which
// takes only the track id. An unset id is passed on as it is.
void ColumnSettingsPanel::sendTrack(const std::optional<std::string>& trackId) {
  platform::runGuarded(
      [&] { host_api::setColumnTrack(host_api::matrixCommandContext(container_), columnIndex_, trackId); });
}

// Plans the two playback sections, "Basics" and "More". The row builders may run after this method
// has returned, so they hold copies of the values and a guarded pointer to the panel rather than
// the bare this.
std::vector<PanelSectionPlan> ColumnSettingsPanel::playbackSections(const ColumnSettings& settings) {
  QPointer<ColumnSettingsPanel> self = this;
  // An edit of the settings as this build shows them.
  auto editing = [self, settings](auto apply) {
    // Wraps a small setter into a row callback: check that the panel still exists, copy the
    // settings, let the setter change its one field, send the result. The value's type is left
    // generic so that flags, optional timings and optional numbers can all use the same wrapper.
    return [self, settings, apply](const auto& value) {
      if (!self) return;
      ColumnSettings next = settings;
      apply(next, value);
      self->send(next);
    };
  };
  // Local names for the two members let the builders capture them by reference. Using env_ or
  // container_ inside a builder would capture this instead and bypass the guarded pointer.
  auto& env = env_;
  auto& container = container_;
  const std::string look = lookSignature(env_.uiSettings());
  // Although this is a reference, the builders' copying capture stores the object it refers to, so
  // they do not depend on the caller's settings staying in place.
  const auto& play = settings.clipPlaySettings;

  // Starts from default settings and copies in only what the "Basics" rows show, so that the text
  // made from it varies with these fields alone. A new start timing, for example, changes the text
  // of "More" but not this one. A row added to the section needs its field added here as well.
  ColumnSettings basicsPart;
  basicsPart.name = settings.name;
  basicsPart.clipPlaySettings.exclusive = play.exclusive;
  basicsPart.clipPlaySettings.followsScene = play.followsScene;
  basicsPart.clipPlaySettings.track = play.track;
  PanelSectionPlan basics{
      model::toJsonText(basicsPart) + look, [=, &env, &container] {
        ui_kit::PropertySection section;
        section.title = QStringLiteral("Basics");
        section.helpItem = sectionHelp("inspector/column/basics");
        section.expansion = &sectionExpansion(container, "columnPlaybackBasics");
        section.rows.push_back(PlainRowSpec{QStringLiteral("Playback track"),
                                            [&env, &container, self, track = play.track] {
                                              TrackPickerConfig picker;
                                              picker.trackId = track;
                                              picker.onChanged =
                                                  [self](const std::optional<std::string>& id) {
                                                    if (self) self->sendTrack(id);
                                                  };
                                              return new TrackPickerButton(env, container, std::move(picker));
                                            },
                                            RowPlacement::sameOrNextLine,
                                            help("inspector/column/playback-track",
                                                 "Choose the REAPER track on which this column plays its "
                                                 "clips.\n\nIt's even possible to associate "
                                                 "multiple columns with the same playback track!")});

        auto customName = yesNoSelector(settings.name.has_value(), QStringLiteral("Like track name"),
                                        QStringLiteral("Custom name"), [self, settings](const bool& custom) {
                                          if (self) self->send(withCustomName(settings, custom));
                                        });
        // The second option is the "Custom name" one, so the text field belongs to that choice and
        // not to "Like track name".
        customName.options[1].subForm = [&env, self, settings](const bool&) {
          SubForm form;
          form.viewBeside = false;
          form.view = [&env, self, settings] {
            ui_kit::TextEntryFieldSettings field;
            field.initialText = QString::fromStdString(settings.name.value_or(""));
            field.selectAllOnFocusAndCommitOnLeave = true;
            field.onSubmit = [self, settings](const QString& text) {
              // The field also commits when it loses focus, so a submit may bring unchanged text.
              // With the name "Bass", leaving the field untouched submits "Bass" again, and
              // nothing is sent. Clearing the field submits an empty text, which is stored as an
              // empty name and not as an unset one.
              if (!self || text.toStdString() == settings.name.value_or("")) return;
              ColumnSettings next = settings;
              next.name = text.toStdString();
              self->send(next);
            };
            auto* edit = new ui_kit::TextEntryField(env, std::move(field));
            edit->setObjectName(QStringLiteral("customNameField"));
            return static_cast<QWidget*>(edit);
          };
          return form;
        };
        section.rows.push_back(selectorSpec(
            env, std::move(customName), QStringLiteral("Custom name"),
            help("inspector/column/custom-name",
                 "Makes it possible to give the column a custom name.\n\nBy default, a column inherits "
                 "the name of its playback track. But if you have multiple columns associated with the "
                 "same track, assigning custom names can help distinguishing them from each other.")));
        section.rows.push_back(selectorSpec(
            env,
            yesNoSelector(play.exclusive, QStringLiteral("Non-exclusive"), QStringLiteral("Exclusive"),
                          editing([](ColumnSettings& s, bool v) { s.clipPlaySettings.exclusive = v; })),
            QStringLiteral("Exclusive mode"),
            help("inspector/column/exclusive-mode",
                 "If exclusive mode is enabled, in this column only one slot at a time will usually be "
                 "playing. "
                 "That's good for switching between different variations.\n\nIf it's disabled, multiple "
                 "slots can "
                 "be playing at the same time. That's great for ad-hoc layering of multiple clips.")));
        section.rows.push_back(selectorSpec(
            env,
            yesNoSelector(play.followsScene, QStringLiteral("Not following scene"),
                          QStringLiteral("Following scene"),
                          editing([](ColumnSettings& s, bool v) { s.clipPlaySettings.followsScene = v; })),
            QStringLiteral("Follow scenes"),
            help("inspector/column/follow-scenes",
                 "If the column follows scenes, playing a scene (= pressing the play button of the row) will "
                 "trigger "
                 "playback of the corresponding slot in this column. This is great for sketching out parts "
                 "of a "
                 "song.\n\nIf the column doesn't follow scenes, it will ignore scene playback. Good for "
                 "letting some "
                 "clips play independently of the song structure.")));
        return section;
      }};

  // The same approach for "More": only the fields its rows show are copied. The text also takes in
  // the host's mode lists, because the time stretch and resample pickers name modes from them, and
  // a changed list must show even when the column's own values stay the same.
  ColumnSettings morePart;
  morePart.clipPlaySettings.startTiming = play.startTiming;
  morePart.clipPlaySettings.stopTiming = play.stopTiming;
  morePart.clipPlaySettings.triggerBehavior = play.triggerBehavior;
  morePart.clipPlaySettings.velocitySensitivity = play.velocitySensitivity;
  morePart.clipPlaySettings.audioSettings = play.audioSettings;
  PanelSectionPlan more{
      model::toJsonText(morePart) + look + modeListsSignature(container_), [=, &env, &container] {
        const SelectorViews views{&env, &container};
        ui_kit::PropertySection section;
        section.title = QStringLiteral("More");
        section.helpItem = sectionHelp("inspector/column/more");
        section.expansion = &sectionExpansion(container, "columnPlaybackMore");
        // Passing true for allowInherit offers the unset value as a choice too. An unset timing
        // leaves the decision to the matrix settings, a set one overrides them for this column.
        // Stop timing, trigger mode and time stretch below are called the same way.
        section.rows.push_back(selectorSpec(
            env,
            startTimingSelector(play.startTiming, true,
                                editing([](ColumnSettings& s, const OptionalStartTiming& t) {
                                  s.clipPlaySettings.startTiming = t;
                                }),
                                views),
            QStringLiteral("Start timing"),
            help("inspector/column/start-timing",
                 "Decides when a clip actually starts playing after you have triggered its playback.\n\nThis "
                 "overrides the start timing (defined in the matrix settings) for all clips in this "
                 "column.")));
        section.rows.push_back(selectorSpec(
            env,
            stopTimingSelector(play.stopTiming, true,
                               editing([](ColumnSettings& s, const OptionalStopTiming& t) {
                                 s.clipPlaySettings.stopTiming = t;
                               }),
                               views),
            QStringLiteral("Stop timing"),
            help("inspector/column/stop-timing",
                 "Decides when a clip actually stops playing after you have triggered its stop.\n\nThis "
                 "overrides "
                 "the stop timing (defined in the matrix settings) for all clips in this column.")));
        section.rows.push_back(
            selectorSpec(env,
                         triggerModeSelector(play.triggerBehavior, true,
                                             editing([](ColumnSettings& s, const OptionalTriggerBehavior& b) {
                                               s.clipPlaySettings.triggerBehavior = b;
                                             })),
                         QStringLiteral("Trigger mode"),
                         help("inspector/column/trigger-mode",
                              "Choose between different modes of triggering slots.\n\nThis overrides the "
                              "trigger mode defined "
                              "in the matrix settings for all clips in this column.")));
        // The value and the callback are stored in the row's own function when the section is
        // built, since the number field is created only when that function is called. The
        // sensitivity is optional like the timings, and an unset value is written to the settings
        // as unset.
        section.rows.push_back(PlainRowSpec{
            QStringLiteral("Velocity sensitivity"),
            [&env, v = play.velocitySensitivity, on = editing([](ColumnSettings& s, std::optional<double> f) {
                                                   s.clipPlaySettings.velocitySensitivity = f;
                                                 })] {
              return new ui_kit::NumberField(env, ui_kit::percentageFieldConfig(v, true, on));
            },
            RowPlacement::sameOrNextLine,
            help("inspector/column/velocity-sensitivity",
                 "Adjusts how much the velocity of an incoming control message (e.g. MIDI note) affects the "
                 "clip "
                 "volume when triggering a slot.\n\nThis overrides the velocity sensitivity (defined in the "
                 "matrix settings) for all clips in this column.")});
        section.rows.push_back(selectorSpec(
            env,
            timeStretchSelector(play.audioSettings.timeStretchMode, true,
                                editing([](ColumnSettings& s, const OptionalTimeStretch& m) {
                                  s.clipPlaySettings.audioSettings.timeStretchMode = m;
                                }),
                                views),
            QStringLiteral("Time stretch mode"),
            help("inspector/column/time-stretch-mode",
                 "Defines which kind of time stretching / pitch shifting algorithm to use on audio "
                 "clips.\n\nThis "
                 "overrides the time stretch mode (defined in the matrix settings) for all clips in this "
                 "column.")));
        section.rows.push_back(selectorSpec(
            env,
            resampleSelector(play.audioSettings.resampleMode,
                             editing([](ColumnSettings& s, const OptionalResample& m) {
                               s.clipPlaySettings.audioSettings.resampleMode = m;
                             }),
                             views),
            QStringLiteral("Resample mode"),
            help("inspector/column/resample-mode",
                 "Defines which kind of resampling algorithm to use on audio clips.\n\nThis overrides the "
                 "resample mode (defined in the matrix settings) for all clips in this column.")));
        return section;
      }};
  return {std::move(basics), std::move(more)};
}

// Plans the single recording section. Its text covers only the record settings and the look; the
// mode lists are left out because no row here names a mode.
std::vector<PanelSectionPlan> ColumnSettingsPanel::recordingSections(const ColumnSettings& settings) {
  QPointer<ColumnSettingsPanel> self = this;
  auto& env = env_;
  auto& container = container_;
  ColumnSettings part;
  part.clipRecordSettings = settings.clipRecordSettings;
  // Replaces the record settings as a whole and keeps the rest of the column's settings. Both the
  // origin choice and the recording track picker send through it, so each must hand over a
  // complete value.
  auto sendRecord = [self, settings](const ColumnClipRecordSettings& record) {
    if (!self) return;
    ColumnSettings next = settings;
    next.clipRecordSettings = record;
    self->send(next);
  };
  return {
      {model::toJsonText(part) + lookSignature(env_.uiSettings()), [=, &env, &container] {
         auto origin = recordOriginSelector(settings.clipRecordSettings, sendRecord);
         // Belongs to the third option, "Track audio output", the only origin for which a separate
         // recording track has a meaning.
         origin.options[2].subForm = [&env, &container, sendRecord](const ColumnClipRecordSettings& current) {
           SubForm form;
           form.rows.push_back(PlainRowSpec{
               QStringLiteral("Recording track"),
               [&env, &container, sendRecord, current] {
                 TrackPickerConfig picker;
                 picker.trackId = current.track;
                 picker.placeholder = QStringLiteral("<Playback track>");
                 picker.onChanged = [sendRecord, current](const std::optional<std::string>& id) {
                   sendRecord(withRecordingTrack(current, id));
                 };
                 return new TrackPickerButton(env, container, std::move(picker));
               },
               RowPlacement::sameOrNextLine,
               help("inspector/column/recording-track", "Choose the track whose output to record.")});
           return form;
         };
         ui_kit::PropertySection section;
         // Captures the selector by copy, so the function owns all it needs apart from the
         // environment and can be called after the section's builder has returned.
         section.rows.push_back(ui_kit::BuiltRowSpec{[&env, origin](const ui_kit::UiSettings&) {
           ui_kit::PropertyRow row = selectorRow(env, origin, QStringLiteral("Origin"),
                                                 help("inspector/column/origin",
                                                      "This decides from where to capture audio input during "
                                                      "recording."));
           // Not built in the host yet: label and badge only, and only with the development hints.
           row.featureStatus = ui_kit::FeatureStatus::todo;
           return row;
         }});
         return section;
       }}};
}

// No parent is passed to the new widget here, so the caller has to give it an owner. The same
// holds for the recording panel below.
QWidget* buildColumnPlaybackPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                  std::int64_t columnIndex) {
  return new ColumnSettingsPanel(env, container, columnIndex, InspectorPanelKind::playback);
}

QWidget* buildColumnRecordingPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   std::int64_t columnIndex) {
  return new ColumnSettingsPanel(env, container, columnIndex, InspectorPanelKind::recording);
}

}  // namespace vornakit::inspectors
