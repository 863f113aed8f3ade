/*
 * Plans the rows of the matrix playback settings panel and implements the panel class that keeps
 * planned sections in step with the host's settings. A refresh reads the settings, lets a builder
 * function turn them into sections, and shows a section again only if its signature, the joined
 * text of its row values, differs from the one last shown. Editors hand a change to the edit
 * callback, which applies it to a copy of the last read settings and sends the whole copy. The
 * rows follow once the state watcher triggers the next refresh. A value text must therefore cover
 * whatever its editor displays.
 */
#include "inspectors/matrix_inspector.h"

#include <QPointer>
#include <QVBoxLayout>

#include "host_api/global_state.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/mode_pickers.h"
#include "inspectors/trigger_mode_selection.h"
#include "model/json_io.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/number_field.h"
#include "ui_kit/text_views.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {

using model::MatrixSettings;
using model::TransportSyncMode;
using ui_kit::HelpItem;
using ui_kit::PlainRowSpec;
using ui_kit::RowPlacement;

HelpItem matrixHelp(const char* topic, const QString& description) {
  return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic)).described(description);
}

// Returns a section without rows; the caller adds them. The section holds only a pointer to its
// expansion state, so that state must outlive it. Because the state is looked up by key and not
// stored in the section, planning the section anew at each refresh leaves it open or closed as it
// was.
MatrixSettingsSection matrixSettingsSection(platform::ProviderContainer& container, const char* title,
                                            const char* helpTopic, const char* expansionKey) {
  MatrixSettingsSection out;
  out.section.title = QString::fromUtf8(title);
  out.section.helpItem = HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(helpTopic));
  out.section.expansion = &sectionExpansion(container, expansionKey);
  return out;
}

namespace {

const auto help = matrixHelp;

// Starts with a blank line so that it forms a paragraph of its own when appended to a description.
// The trigger mode row has its own wording because it can be overridden at column level only.
const QString kMatrixWide = QStringLiteral(
    "\n\nThis setting applies to all clips in the matrix, but it can be overridden at column and clip "
    "level.");

// What the look decides about the rows: hidden development rows and the editors' kind.
std::string lookOf(const ui_kit::UiSettings& settings) {
  // The four combinations give "", "hints", "tidy" and "hintstidy", so no two looks share a text.
  return std::string(settings.displayDevStatusHints ? "hints" : "") + (settings.tidyAppearance ? "tidy" : "");
}

// Turns the row values into one text that can be compared. The map is sorted by label, so the
// order in which rows were added has no influence: "Looped" = yes and "Length" = 2 give
// "Length=2\nLooped=yes\n" either way.
std::string joined(const std::map<QString, std::string>& values) {
  std::string out;
  for (const auto& [label, value] : values) out += label.toStdString() + "=" + value + "\n";
  return out;
}

// Plans both sections from one snapshot of the settings. The editors are created later and outlive
// this call, which is why their callbacks capture `edit` by value.
std::vector<MatrixSettingsSection> playbackSections(const MatrixSettings& settings,
                                                    const MatrixSettingsEdit& edit,
                                                    const SelectorViews& views) {
  using model::toJsonText;
  // Row builders below capture this reference and run after the function has returned, so the
  // environment has to outlive the panel.
  auto& env = *views.env;
  const auto& play = settings.clipPlaySettings;
  // The time stretch and resample editors offer modes listed by the host. Appending this text to
  // their row values replaces those editors when the list changes, even if the chosen mode stays
  // the same.
  const std::string modes = listedModesText(*views.container);

  MatrixSettingsSection basics = matrixSettingsSection(
      *views.container, "Basics", "inspector/matrix/playback-basics", "matrixPlaybackBasics");
  basics.addSelector(
      env,
      startTimingSelector(
          OptionalStartTiming{play.startTiming}, false,
          [edit](const OptionalStartTiming& t) {
            // The selector works with an optional timing, but the matrix must have one. An empty
            // choice is dropped here without sending anything.
            if (t) edit([&](MatrixSettings& s) { s.clipPlaySettings.startTiming = *t; });
          },
          views),
      QStringLiteral("Start timing"),
      help("inspector/matrix/start-timing",
           QStringLiteral(
               "Decides when a clip actually starts playing after you have triggered its playback.") +
               kMatrixWide),
      toJsonText(play.startTiming));
  basics.addSelector(
      env,
      stopTimingSelector(
          OptionalStopTiming{play.stopTiming}, false,
          [edit](const OptionalStopTiming& t) {
            if (t) edit([&](MatrixSettings& s) { s.clipPlaySettings.stopTiming = *t; });
          },
          views),
      QStringLiteral("Stop timing"),
      help("inspector/matrix/stop-timing",
           QStringLiteral("Decides when a clip actually stops playing after you have triggered its stop.") +
               kMatrixWide),
      toJsonText(play.stopTiming));
  basics.addSelector(
      env,
      triggerModeSelector(play.triggerBehavior, false,
                          [edit](const OptionalTriggerBehavior& b) {
                            if (b) edit([&](MatrixSettings& s) { s.clipPlaySettings.triggerBehavior = *b; });
                          }),
      QStringLiteral("Trigger mode"),
      help(
          "inspector/matrix/trigger-mode",
          QStringLiteral("Choose between different modes of triggering slots.\n\nThis setting applies to all "
                         "clips in the matrix, but it can be overridden at column level.")),
      toJsonText(play.triggerBehavior));
  // `std::to_string` writes six decimals, so 0.5 becomes "0.500000". Values that differ only
  // beyond the sixth decimal can give the same text and then leave the editor as it is.
  basics.add(
      std::to_string(play.velocitySensitivity),
      PlainRowSpec{
          QStringLiteral("Velocity sensitivity"),
          [&env, v = play.velocitySensitivity, edit] {
            // Runs when the row is built, with the value captured at planning time. The field gets
            // no parent here, so the caller has to take it over.
            return new ui_kit::NumberField(
                env, ui_kit::percentageFieldConfig(v, false, [edit](std::optional<double> next) {
                  // The field has no "Inherit" here; a missing value is no sensitivity.
                  edit([&](MatrixSettings& s) {
                    s.clipPlaySettings.velocitySensitivity = next.value_or(0.0);
                  });
                }));
          },
          RowPlacement::sameLine,
          help("inspector/matrix/velocity-sensitivity",
               QStringLiteral(
                   "Adjusts how much the velocity of an incoming control message (e.g. MIDI note) affects "
                   "the clip volume when triggering a slot.") +
                   kMatrixWide)});
  // From here to the end of the section, the rows change fields outside `clipPlaySettings`. Their
  // help texts accordingly carry no note about overrides.
  basics.addSelector(
      env,
      yesNoSelector(
          settings.activateSlotOnTrigger, QStringLiteral("Off"), QStringLiteral("On"),
          [edit](const bool& on) { edit([&](MatrixSettings& s) { s.activateSlotOnTrigger = on; }); }),
      QStringLiteral("Activate slot on trigger"),
      help("inspector/matrix/activate-slot-on-trigger",
           QStringLiteral("When slot triggered via controller, also make it the active one.")),
      settings.activateSlotOnTrigger ? "on" : "off");
  basics.addSelector(
      env,
      transportSyncSelector(
          settings.transportSyncMode,
          [edit](const TransportSyncMode& m) { edit([&](MatrixSettings& s) { s.transportSyncMode = m; }); }),
      QStringLiteral("Transport synchronization"),
      help("inspector/matrix/transport-sync",
           QStringLiteral(
               "**Partial transport synchronization** means that starting playback in Rondelay doesn't start "
               "playback of REAPER's arrangement. You can click this button to switch to **Full transport "
               "synchronization**, then starting playback in Rondelay will start REAPER playback as well.")),
      model::jsonText(settings.transportSyncMode));
  const auto grid = settings.contentQuantizationSettings.quantization;
  // `quantizationEditor` is passed where the velocity row passes a lambda: its result is already
  // the function that creates the editor.
  basics.add(
      toJsonText(grid),
      PlainRowSpec{QStringLiteral("MIDI quantization grid"),
                   quantizationEditor(views, grid,
                                      [edit](model::EvenQuantization q) {
                                        edit([&](MatrixSettings& s) {
                                          s.contentQuantizationSettings.quantization = q;
                                        });
                                      }),
                   RowPlacement::sameOrNextLine,
                   help("inspector/matrix/midi-quantization-grid",
                        QStringLiteral("Which grid to use when quantizing MIDI clips within Rondelay."))});

  MatrixSettingsSection more =
      matrixSettingsSection(*views.container, "More", "inspector/matrix/playback-more", "matrixPlaybackMore");
  const auto audio = play.audioSettings;
  more.addSelector(
      env,
      timeStretchSelector(
          OptionalTimeStretch{audio.timeStretchMode}, false,
          [edit](const OptionalTimeStretch& m) {
            if (m) edit([&](MatrixSettings& s) { s.clipPlaySettings.audioSettings.timeStretchMode = *m; });
          },
          views),
      QStringLiteral("Time stretch mode"),
      help("inspector/matrix/time-stretch-mode",
           QStringLiteral(
               "Defines which kind of time stretching / pitch shifting algorithm to use on audio clips.") +
               kMatrixWide),
      toJsonText(audio.timeStretchMode) + modes);
  more.add(
      toJsonText(audio.resampleMode) + modes,
      PlainRowSpec{QStringLiteral("Resample mode"),
                   [views, mode = audio.resampleMode, edit] {
                     // The modes are listed when the button is created, not when the row is
                     // planned. A new list reaches the picker because `modes` is part of this
                     // row's value text.
                     return new ModePickerButton(
                         *views.env, resampleModePicker(listedResampleModes(*views.container), mode,
                                                        [edit](const model::VirtualResampleMode& m) {
                                                          edit([&](MatrixSettings& s) {
                                                            s.clipPlaySettings.audioSettings.resampleMode = m;
                                                          });
                                                        }));
                   },
                   RowPlacement::sameOrNextLine,
                   help("inspector/matrix/resample-mode",
                        QStringLiteral("Defines which kind of resampling algorithm to use on audio clips.") +
                            kMatrixWide)});
  return {std::move(basics), std::move(more)};
}

}  // namespace

OptionSelector<TransportSyncMode> transportSyncSelector(
    TransportSyncMode value, std::function<void(const TransportSyncMode&)> onChanged) {
  OptionSelector<TransportSyncMode> s;
  s.kind = SelectorKind::toggle;
  s.value = value;
  s.onChanged = std::move(onChanged);
  // The returned key has to match one of the keys in `options`. Any value other than `full` counts
  // as "partial".
  s.keyOf = [](const TransportSyncMode& m) {
    return std::optional<QString>(m == TransportSyncMode::full ? QStringLiteral("full")
                                                               : QStringLiteral("partial"));
  };
  // An option's function receives the current value so that a choice can keep part of it. A sync
  // mode has nothing to carry over, so both functions ignore it.
  s.options = {
      {QStringLiteral("partial"),
       QStringLiteral("Partial \u2190"),
       HelpItem{}.described(
           QStringLiteral("Starting playback in Rondelay (e.g. when pressing space) doesn't start "
                          "playback of REAPER's arrangement.")),
       [](const TransportSyncMode&) { return TransportSyncMode::partial; },
       {}},
      {QStringLiteral("full"),
       QStringLiteral("Full \u2194"),
       HelpItem{}.described(
           QStringLiteral("Starting playback in Rondelay (e.g. when pressing space) also starts "
                          "playback of REAPER's arrangement.")),
       [](const TransportSyncMode&) { return TransportSyncMode::full; },
       {}},
  };
  return s;
}

// `build` is kept and run at each refresh, not just once. `container` is held by reference and
// must outlive the panel. `watcher_` is the last member declared, so it is destroyed before the
// sections that its callback refreshes.
MatrixSettingsPanel::MatrixSettingsPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                         const QString& title, InspectorPanelKind kind,
                                         MatrixSectionsBuilder build, QWidget* parent)
    : InspectorPanel(env, title, kind, parent),
      container_(container),
      build_(std::move(build)),
      watcher_([this] { refresh(); }) {
  // The mode lists come from providers of their own. Without watching them, a new list would not
  // lead to a refresh while the settings stay the same.
  watcher_.watch(container_, host_api::matrixSettingsProvider, host_api::resampleModesProvider,
                 host_api::pitchShiftModesProvider);
  watcher_.watchLook(env_);
  // This first run finds no live sections, so it creates and places each planned one.
  refresh();
}

// Changes a copy, so `shown_` stays what the host last reported. Since the whole value is sent,
// each field that `change` leaves alone goes out as it was at the last refresh.
void MatrixSettingsPanel::edit(const MatrixSettingsChange& change) const {
  MatrixSettings next = shown_;
  change(next);
  platform::runGuarded(
      [&] { host_api::setMatrixSettings(host_api::matrixCommandContext(container_), next); });
}

// Plans all sections again, then touches only those that need it. `shown_` has to be replaced
// before `build_` runs, since the plan is made from it and later edits start from it. If only the
// time stretch mode changed, "Basics" is skipped for its equal signature and `show` runs for
// "More" alone.
void MatrixSettingsPanel::refresh() {
  // This call does the work a queued refresh would do, so the queued one is dropped.
  watcher_.discardPending();
  shown_ = container_.read(host_api::matrixSettingsProvider);
  // Editors keep the callback and may call it late. The QPointer becomes null when the panel is
  // destroyed, and an edit arriving after that does nothing.
  QPointer<const MatrixSettingsPanel> self = this;
  const MatrixSettingsEdit edit = [self](const MatrixSettingsChange& change) {
    if (self) self->edit(change);
  };
  auto planned = build_(shown_, edit, SelectorViews{&env_, &container_});
  // Development rows show or hide, and editors change kind, only when their rows are built.
  if (const std::string look = lookOf(env_.uiSettings());
      look != shownLook_ || planned.size() != sections_.size()) {
    // Plan and screen are matched by index alone, so a changed number of sections also means
    // starting over. Both vectors are emptied together to keep their lengths equal, and the loop
    // below fills them again.
    shownLook_ = look;
    for (auto& s : sections_) s->clear();
    sections_.clear();
    signatures_.clear();
  }
  for (std::size_t i = 0; i < planned.size(); ++i) {
    // True when this planned section has no live counterpart yet. Both vectors grow by one, which
    // keeps `signatures_[i]` valid.
    if (i == sections_.size()) {
      sections_.push_back(std::make_unique<LiveSection>());
      signatures_.emplace_back();
    }
    auto& live = *sections_[i];
    std::string signature = joined(planned[i].rowValues);
    // The view has to be checked as well: a new entry has an empty signature, and a planned
    // section without rows also gives "", so it would be taken for already shown.
    if (live.view() && signature == signatures_[i]) continue;
    // Must be read before `show`, which provides the view. Read afterwards, a new section would
    // look placed and would not be added to the body.
    const bool placed = live.view() != nullptr;
    // Only `section` is moved out of the plan, so the values are still intact while `show` asks
    // for them by label. A label without an entry yields an empty text.
    const auto& values = planned[i].rowValues;
    auto* view = live.show(env_, std::move(planned[i].section), [&values](const QString& label) {
      const auto it = values.find(label);
      return it == values.end() ? std::string() : it->second;
    });
    if (!placed) body()->addWidget(view);
    // Stored after `show`, so if that throws, the old signature stays and the next refresh tries
    // this section again.
    signatures_[i] = std::move(signature);
  }
}

// With a parent, Qt deletes the panel together with it; with a null parent the caller owns the
// panel.
MatrixSettingsPanel* buildMatrixPlaybackPanel(ui_kit::UiEnvironment& env,
                                              platform::ProviderContainer& container, QWidget* parent) {
  return new MatrixSettingsPanel(env, container, QStringLiteral("Matrix playback settings"),
                                 InspectorPanelKind::playback, playbackSections, parent);
}

}  // namespace vornakit::inspectors
