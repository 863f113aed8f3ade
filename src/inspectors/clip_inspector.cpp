/*
 * Builds the property panel of one clip and sends the user's edits to the host. refresh() looks up
 * the clip at the panel's address, gathers what the panel shows into Inputs, and rebuilds the
 * sections whose signature text has changed; within a section, rows with an unchanged signature
 * keep their editors. Edits take the other direction: an editor's callback changes a copy of the
 * current clip and sends it as a command, and the panel itself changes with the next refresh. The
 * labels, the section order and the fields named in the signatures have to match what
 * buildSection() builds.
 */
#include "inspectors/clip_inspector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <map>

#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_option_selectors.h"
#include "inspectors/live_section.h"
#include "inspectors/mode_pickers.h"
#include "matrix/clip_edits.h"
#include "matrix/clip_quick_actions.h"
#include "matrix/color_picker.h"
#include "model/matrix_settings.h"
#include "platform/error_sink.h"
#include "platform/state_container.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/number_field.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/track_input_pickers.h"
#include "ui_kit/value_fields.h"

namespace vornakit::inspectors {

using model::Clip;
using ui_kit::HelpItem;
using ui_kit::PlainRowSpec;
using ui_kit::PropertyRowSpec;
using ui_kit::RowPlacement;

// Goes by the kind of source alone: a clip whose source is a file counts as audio here, whatever
// the file holds.
bool isMidiClip(const Clip& clip) {
  return std::holds_alternative<model::Source::MidiChunk>(clip.source.variant);
}

// The tempo handed to the position and length fields. A clip with a time-based time base has none.
// Otherwise a MIDI clip gets the fixed 120.0, and an audio clip its original tempo, which may be
// unset and then gives none as well.
std::optional<double> positionTempo(const Clip& clip) {
  if (std::holds_alternative<model::ClipTimeBase::Time>(clip.timeBase.variant)) return std::nullopt;
  if (isMidiClip(clip)) return 120.0;
  return clip.audioSettings.originalTempo;
}

namespace {

using ExpansionMap = std::map<std::string, std::unique_ptr<platform::ObservableValue<bool>>>;

// The open or closed state of sections by key, held in the container and not in a panel, so that
// panels for different clips share it and a new panel finds it as it was left.
const platform::Provider<std::shared_ptr<ExpansionMap>> sectionExpansionsProvider{
    "sectionExpansionsProvider", [](platform::Ref& ref) {
      // sectionExpansion() hands out references into this map, so the map has to stay even while
      // no one is listening to the provider.
      ref.keepAlive();
      return std::make_shared<ExpansionMap>();
    }};

HelpItem help(const char* topic, const QString& description) {
  return HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic)).described(description);
}

PlainRowSpec row(const char* label, ui_kit::ViewBuilder editor, HelpItem item,
                 RowPlacement placement = RowPlacement::sameOrNextLine) {
  return PlainRowSpec{QString::fromUtf8(label), std::move(editor), placement, std::move(item)};
}

// Takes a plain string label for the table-like code below. The qualified call reaches the
// selectorSpec() of the enclosing namespace, which takes a QString, and not this function again.
template <class T>
PropertyRowSpec selectorSpec(ui_kit::UiEnvironment& env, OptionSelector<T> selector, const char* label,
                             HelpItem item) {
  return inspectors::selectorSpec(env, std::move(selector), QString::fromUtf8(label), std::move(item));
}

// The fixed texts of a section. A null title means a section without heading and expansion, and
// expansionKey is then not read; a null helpDescription leaves the help item with its topic alone.
struct SectionHead {
  const char* title;  // none for the quick actions
  const char* expansionKey;
  const char* helpTopic;
  const char* helpDescription;
};

// Indexed by the Section values below, so the two orders must agree. A missing entry would still
// compile and give a section of null pointers.
const SectionHead kSections[ClipInspector::kSectionCount] = {
    {nullptr, nullptr, "inspector/clip/quick-actions", "Provides quick access to popular clip actions."},
    {"Basics", "clipBasicsMore", "inspector/clip/basics", nullptr},
    {"Triggering", "clipTriggeringMore", "inspector/clip/triggering", nullptr},
    {"Synchronization", "clipSyncMore", "inspector/clip/synchronization", nullptr},
    {"Section", "clipDynamicSectionMore", "inspector/clip/section",
     "Here you can define which part of the audio or MIDI clip you want to play.\n\nYou can play with the "
     "section "
     "start position and length as part of a performance! This distinguishes it from the more permanent "
     "\"Source "
     "cut\" settings in the expert section."},
    {"Audio", "clipAudioMore", "inspector/clip/audio", nullptr},
    {"MIDI", "clipMidiMore", "inspector/clip/midi", nullptr},
    {"Expert settings", "clipExpertSectionMore", "inspector/clip/expert-settings",
     "It's usually not necessary to touch the settings in this section."},
};

// The values index kSections, sections_ and signatures_, and their order is the top-to-bottom
// order of the panel.
enum Section { quickActions, basics, triggering, synchronization, section, audio, midi, expert };

}  // namespace

// Returns the same object for a key on every call, so sections with equal keys open and close
// together.
platform::ObservableValue<bool>& sectionExpansion(platform::ProviderContainer& container,
                                                  const std::string& key) {
  auto& map = *container.read(sectionExpansionsProvider);
  // operator[] adds an empty pointer for a new key, which the check below takes as the sign that
  // the state has yet to be created.
  auto& slot = map[key];
  if (!slot) {
    // Applies on first use only. "clipBasicsMore" starts open and "clipExpertSectionMore" starts
    // closed; afterwards the stored value counts, whatever the default was.
    const bool open = key != "controllerAdvanced" && key != "clipExpertSectionMore";
    slot = std::make_unique<platform::ObservableValue<bool>>(open);
  }
  return *slot;
}

// What the panel shows, read from the grid and the state holders.
struct ClipInspector::Inputs {
  Clip clip;
  bool midi = false;
  std::optional<double> tempo;
  model::ColorPalette palette;
  bool offline = false;
  generated::ClipContentInfo contentInfo;
  // Stays at stopped when the slot cannot be found.
  generated::SlotPlayState playState = generated::SLOT_PLAY_STATE_STOPPED;
  std::string modeNames;  // what the mode pickers show
  QString textColor;      // the theme's, for the views that draw text themselves
};

namespace {

// Text that changes when something the section shows changes. It copies the section's fields into
// an otherwise default clip and serializes that, so edits elsewhere do not rebuild the section. A
// field that buildSection() starts to show must be added here too, or the section would keep its
// old content.
std::string signatureOf(int index, const auto& in) {
  const Clip& c = in.clip;
  Clip part;
  // The id is part of every section's text, so another clip moving to the panel's address rebuilds
  // the sections even if its settings are equal.
  part.id = c.id;
  std::string extra;
  switch (index) {
    case quickActions:
      extra = in.contentInfo.SerializeAsString() + std::to_string(in.playState);
      break;
    case basics:
      part.name = c.name;
      part.source = c.source;
      part.looped = c.looped;
      part.volume = c.volume;
      part.pitchShift = c.pitchShift;
      part.velocitySensitivity = c.velocitySensitivity;
      part.color = c.color;
      extra = model::toJsonText(in.palette) + (in.offline ? "offline" : "") + in.textColor.toStdString();
      break;
    case triggering:
      part.startTiming = c.startTiming;
      part.stopTiming = c.stopTiming;
      break;
    case synchronization:
      part.source = c.source;
      part.timeBase = c.timeBase;
      // Just the tempo and not the audio settings as a whole: a new time stretch mode, for
      // instance, rebuilds the Audio section and leaves this one alone.
      part.audioSettings.originalTempo = c.audioSettings.originalTempo;
      break;
    case section:
      part.dynamicSection = c.dynamicSection;
      break;
    case audio:
      part.audioSettings = c.audioSettings;
      // The names offered by the mode pickers can change while the clip stays the same, and the
      // pickers then have to be built again.
      extra = in.modeNames;
      break;
    case midi:
      part.midiSettings = c.midiSettings;
      break;
    case expert:
      part.fixedSection = c.fixedSection;
      break;
    default:
      break;
  }
  // The length fields of both sections depend on the tempo, so a changed tempo must rebuild them
  // even when the section's own values are equal. A tempo of 120 adds "120.000000", no tempo adds
  // "none".
  if (index == section || index == expert) {
    extra = in.tempo ? std::to_string(*in.tempo) : "none";
  }
  return model::toJsonText(part) + extra + (in.midi ? "midi" : "audio");
}

// What a row shows, by its label: a row whose text here is unchanged keeps its editor.
std::string rowSignature(const QString& label, const auto& in) {
  const Clip& c = in.clip;
  // Serializes a default clip with a single field filled in, so the row's text depends on that
  // field alone.
  auto part = [&](auto set) {
    Clip p;
    set(p);
    return model::toJsonText(p);
  };
  const std::string tempo = in.tempo ? std::to_string(*in.tempo) : "none";
  // Compared with the labels given in buildSection(), which must match to the letter. A label that
  // matches none falls through to the last return and compares the whole clip: its editor is then
  // replaced more often, but does not go stale.
  const std::string l = label.toStdString();
  if (l == "Quick actions") return in.contentInfo.SerializeAsString() + std::to_string(in.playState);
  if (l == "Name") return part([&](Clip& p) { p.name = c.name; });
  if (l == "Looped") return part([&](Clip& p) { p.looped = c.looped; });
  if (l == "Volume") return part([&](Clip& p) { p.volume = c.volume; });
  if (l == "Pitch") return part([&](Clip& p) { p.pitchShift = c.pitchShift; });
  if (l == "Velocity sensitivity")
    return part([&](Clip& p) { p.velocitySensitivity = c.velocitySensitivity; });
  if (l == "Source info")
    return part([&](Clip& p) { p.source = c.source; }) + (in.offline ? "offline" : "") +
           in.textColor.toStdString();
  if (l == "Color") return part([&](Clip& p) { p.color = c.color; }) + model::toJsonText(in.palette);
  if (l == "Start timing") return part([&](Clip& p) { p.startTiming = c.startTiming; });
  if (l == "Stop timing") return part([&](Clip& p) { p.stopTiming = c.stopTiming; });
  if (l == "Start position")
    return part([&](Clip& p) { p.dynamicSection.startPos = c.dynamicSection.startPos; }) + tempo;
  if (l == "Length") return part([&](Clip& p) { p.dynamicSection.length = c.dynamicSection.length; }) + tempo;
  if (l == "Source fades")
    return part([&](Clip& p) { p.audioSettings.applySourceFades = c.audioSettings.applySourceFades; });
  if (l == "Reset behavior")
    return part([&](Clip& p) { p.midiSettings.resetSettings = c.midiSettings.resetSettings; });
  if (l == "MIDI channel")
    return part([&](Clip& p) { p.midiSettings.destinationChannel = c.midiSettings.destinationChannel; });
  // No tempo here, in contrast to the length below, because the field for the start of the cut is
  // built without one.
  if (l == "Source cut: Start")
    return part([&](Clip& p) { p.fixedSection.startPos = c.fixedSection.startPos; });
  if (l == "Source cut: Length")
    return part([&](Clip& p) { p.fixedSection.length = c.fixedSection.length; }) + tempo;
  // The rest (time base with its beat rows, the audio modes with their pickers) as a whole.
  return model::toJsonText(c) + tempo + in.modeNames;
}

// The source's text: "Embedded MIDI" or the file path, an "offline" badge, and the explorer action.
QWidget* sourceView(ui_kit::UiEnvironment& env, const Clip& clip, bool offline,
                    std::function<void()> onOpen) {
  auto* box = new QWidget;
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  // Null for embedded MIDI, which selects the fixed text and rules out the offline badge. The
  // button that opens the media explorer is added in both cases.
  const auto* file = std::get_if<model::Source::File>(&clip.source.variant);
  auto* text = new ui_kit::FadingLabel(file ? QString::fromStdString(file->value.path)
                                            : QStringLiteral("Embedded MIDI"));
  text->setObjectName(QStringLiteral("sourceText"));
  text->setColor(env.currentTheme().colors.onSurface);
  line->addWidget(text, 1);
  if (file && offline) {
    auto* badge = new QLabel(QStringLiteral("offline"));
    badge->setObjectName(QStringLiteral("offlineBadge"));
    // Plain text, so that QLabel does not try to detect markup.
    badge->setTextFormat(Qt::PlainText);
    badge->setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: #c62828; border-radius: 4px; padding: 1px 4px; }"));
    line->addWidget(badge);
  }
  ui_kit::IconTextButtonConfig open;
  open.text = QStringLiteral("Open in media explorer");
  open.onPressed = std::move(onOpen);
  open.helpItem = help("inspector/clip/source/open-in-media-explorer",
                       QStringLiteral("Opens the source file of this clip in the REAPER media explorer."));
  line->addWidget(new ui_kit::IconTextButton(env, std::move(open)));
  return box;
}

}  // namespace

ClipInspector::ClipInspector(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                             host_api::ClipAddress address, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), address_(address), watcher_([this] { refresh(); }) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(4);
  // These providers cover the grid, the palette and the lists of modes. The slot and the clip
  // entry have listeners of their own, which rebindEntry() sets up once the clip is found.
  watcher_.watch(container_, host_api::matrixGridProvider, host_api::matrixSettingsProvider,
                 host_api::resampleModesProvider, host_api::pitchShiftModesProvider);
  watcher_.watchLook(env_);
  // Fills the panel before the constructor returns, without waiting for a first change.
  refresh();
}

ClipInspector::~ClipInspector() = default;

// Returns the sections shown at present, from top to bottom. Positions in the result are not
// Section values: a MIDI clip has no Audio section, so its list has seven views and the MIDI
// section is at 5, not 6. For a clip that is gone the list is empty.
std::vector<ui_kit::PropertySectionView*> ClipInspector::sections() const {
  std::vector<ui_kit::PropertySectionView*> out;
  for (const auto& s : sections_) {
    if (auto* view = s.view()) out.push_back(view);
  }
  return out;
}

// Finds the clip entry at the panel's address and moves the listeners to it. The address is a slot
// and an index, so when clips are added or removed, a different entry may be found under the same
// address.
void ClipInspector::rebindEntry() {
  std::shared_ptr<host_api::ClipEntry> found;
  if (const auto grid = container_.read(host_api::matrixGridProvider)) {
    if (auto* slot = host_api::slotAtAddress(*grid, address_.slot)) {
      const auto& clips = slot->clips.value();
      // Checked as signed 64-bit numbers before the cast below, since a negative index would turn
      // into a huge size_t.
      if (address_.clipIndex >= 0 && address_.clipIndex < static_cast<std::int64_t>(clips.size())) {
        found = clips[static_cast<std::size_t>(address_.clipIndex)];
      }
      // Compares pointers, not contents: as long as the entry object is the same, the listeners
      // stay and a change of its values arrives through them.
      if (found != entry_) {
        entryWatches_.clear();
        // The callbacks go through the watcher because refresh() leads back here, and a direct
        // call could clear entryWatches_ while one of its own callbacks is running.
        entryWatches_.push_back(slot->clips.listen([this](const auto&) { watcher_.schedule(); }));
        entryWatches_.push_back(slot->playState.listen([this](const auto&) { watcher_.schedule(); }));
        if (found) {
          entryWatches_.push_back(found->clip.listen([this](const auto&) { watcher_.schedule(); }));
          entryWatches_.push_back(found->contentInfo.listen([this](const auto&) { watcher_.schedule(); }));
        }
      }
    }
  }
  if (!found) entryWatches_.clear();
  entry_ = std::move(found);
}

// Takes one snapshot for the whole refresh, so that the signatures and the sections built from
// them see the same values. Gives nothing when no clip is at the address.
std::optional<ClipInspector::Inputs> ClipInspector::readInputs() {
  // Comes first, as entry_ may still point to the clip that was at the address before.
  rebindEntry();
  if (!entry_) return std::nullopt;
  Inputs in;
  in.clip = entry_->clip.value();
  in.midi = isMidiClip(in.clip);
  in.tempo = positionTempo(in.clip);
  in.palette = container_.read(host_api::matrixSettingsProvider).colorPalette;
  in.contentInfo = entry_->contentInfo.value().message;
  in.offline = host_api::isClipOffline(in.contentInfo);
  if (const auto grid = container_.read(host_api::matrixGridProvider)) {
    if (const auto* slot = host_api::slotAtAddress(*grid, address_.slot))
      in.playState = slot->playState.value();
  }
  in.modeNames = listedModesText(container_);
  // The color is kept as its name so that it can go into the signatures as text: a theme change
  // then rebuilds the views that draw with it.
  in.textColor = env_.currentTheme().colors.onSurface.name();
  return in;
}

// Brings the panel in line with the current state. It can be called at any time, as sections
// without a change are skipped.
void ClipInspector::refresh() {
  // Everything is read again below, so a refresh still waiting in the watcher would repeat this
  // one.
  watcher_.discardPending();
  const auto inputs = readInputs();
  if (!inputs) {
    // With clip_ empty, edit() and rename() do nothing, so a late callback from an editor sends no
    // command for a clip that is gone.
    clip_.reset();
    for (auto& s : sections_) s.clear();
    // Forgotten together with the views, so that a clip that comes back has its sections built
    // from scratch.
    signatures_ = {};
    if (!missing_) {
      missing_ = new QLabel(QStringLiteral("This clip is gone."), this);
      layout_->addWidget(missing_);
    }
    return;
  }
  if (missing_) {
    // The label is destroyed later by the event loop; the pointer is cleared now, so that the next
    // time the clip disappears a new label is made.
    missing_->deleteLater();
    missing_ = nullptr;
  }
  clip_ = inputs->clip;
  for (int i = 0; i < kSectionCount; ++i) {
    // Audio and MIDI exclude each other; the other six sections are shown for both kinds of clip.
    const bool shown = (i != audio || !inputs->midi) && (i != midi || inputs->midi);
    auto& live = sections_[static_cast<std::size_t>(i)];
    if (!shown) {
      live.clear();
      signatures_[static_cast<std::size_t>(i)].clear();
      continue;
    }
    std::string signature = signatureOf(i, *inputs);
    // The view is checked as well as the text: equal text is no reason to skip a section that has
    // no view yet.
    if (live.view() && signature == signatures_[static_cast<std::size_t>(i)]) continue;
    // Has to be read before show(), which provides the view. A view that is already in the layout
    // stays where it is.
    const bool placed = live.view() != nullptr;
    auto* view = live.show(env_, buildSection(i, *inputs),
                           [&](const QString& label) { return rowSignature(label, *inputs); });
    if (!placed) {
      // Keep the top-to-bottom order: after the nearest section above that is shown.
      int position = 0;
      // The last hit wins, and that is the nearest shown section above. If a clip turns from MIDI
      // to audio, the Audio section finds "Section" at layout index 4 and goes to 5, ahead of the
      // expert settings. With nothing above it, a section goes to 0.
      for (int j = 0; j < i; ++j) {
        if (auto* above = sections_[static_cast<std::size_t>(j)].view())
          position = layout_->indexOf(above) + 1;
      }
      layout_->insertWidget(position, view);
    }
    signatures_[static_cast<std::size_t>(i)] = std::move(signature);
  }
}

// Applies change to a copy of the clip last shown and sends the complete result as one command.
// clip_ is not touched here; refresh() replaces it when the new state is read.
void ClipInspector::edit(const std::function<void(Clip&)>& change) {
  if (!clip_) return;
  Clip next = *clip_;
  change(next);
  platform::runGuarded(
      [&] { host_api::setClipData(host_api::matrixCommandContext(container_), address_, next); });
}

void ClipInspector::rename(const QString& name) {
  // Sends nothing when the text equals the present name. A missing name counts as empty, so
  // leaving the field of an unnamed clip empty is not an edit.
  if (!clip_ || QString::fromStdString(clip_->name.value_or("")) == name) return;
  platform::runGuarded([&] {
    host_api::setClipName(host_api::matrixCommandContext(container_), address_.slot, address_.clipIndex,
                          name.toStdString());
  });
}

// Describes one section as data. Most editors are created by the lambdas in the rows and not here,
// so those lambdas hold copies of the values they show; in does not outlive the refresh.
ui_kit::PropertySection ClipInspector::buildSection(int index, const Inputs& in) {
  const SectionHead& head = kSections[index];
  ui_kit::PropertySection out;
  if (head.title) {
    out.title = QString::fromUtf8(head.title);
    // Points into the container's map and not into the panel, so the expansion survives when the
    // section is built again.
    out.expansion = &sectionExpansion(container_, head.expansionKey);
  }
  out.helpItem = HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(head.helpTopic));
  if (head.helpDescription) out.helpItem = out.helpItem->described(QString::fromUtf8(head.helpDescription));

  // Editors and menus may still call back when the panel has been deleted. The QPointer is null by
  // then, and the callbacks below check it first.
  QPointer<ClipInspector> self = this;
  // Turns a function that sets one field into an editor callback. The setter is applied in edit()
  // to the clip shown at the time of the call, not to the one from the time of building. That
  // matters for rows kept across refreshes: an old volume editor changes the volume and leaves a
  // newer pitch as it is.
  auto editing = [self](auto apply) {
    return [self, apply](const auto& value) {
      if (self) self->edit([&](Clip& c) { apply(c, value); });
    };
  };
  const SelectorViews views{&env_, &container_};
  const Clip& clip = in.clip;
  auto& env = env_;

  switch (index) {
    case quickActions: {
      std::vector<ui_kit::QuickAction> actions;
      for (const auto& action :
           {matrix::overdubQuickAction(container_, address_, in.contentInfo, in.playState),
            matrix::quantizeQuickAction(container_, address_, in.contentInfo)}) {
        // An action that does not apply to the clip's present state comes back empty and gets no
        // button.
        if (action) actions.push_back({action->label, action->helpItem, action->action});
      }
      auto built = ui_kit::quickActionsRow(env, std::move(actions));
      out.rows.push_back(ui_kit::BuiltRowSpec{[built](const ui_kit::UiSettings&) { return built; }});
      break;
    }
    case basics: {
      ui_kit::NameRowSpec name;
      name.name = QString::fromStdString(clip.name.value_or(""));
      // A new name takes its own command through rename(), so it does not send the rest of the
      // clip along.
      name.onChanged = [self](const QString& text) {
        if (self) self->rename(text);
      };
      name.helpItem = help("inspector/clip/name", QStringLiteral("Give your clip a descriptive name!"));
      out.rows.push_back(name);
      out.rows.push_back(selectorSpec(
          env, loopedSelector(clip.looped, editing([](Clip& c, bool v) { c.looped = v; })), "Looped",
          help("inspector/clip/looped", QStringLiteral("If enabled, the clip will loop until you stop it. If "
                                                       "disabled, it will become a **One shot**."))));
      out.rows.push_back(row(
          "Volume",
          [&env, v = clip.volume, on = editing([](Clip& c, double db) { c.volume = db; })] {
            return new ui_kit::NumberField(env, ui_kit::dbFieldConfig(v, on, true));
          },
          help("inspector/clip/volume",
               QStringLiteral("Set the volume of this clip. In case of MIDI, it will adjust "
                              "the velocity of played MIDI notes.")),
          RowPlacement::sameLine));
      out.rows.push_back(row(
          "Pitch",
          [&env, v = clip.pitchShift, on = editing([](Clip& c, double p) { c.pitchShift = p; })] {
            return new ui_kit::NumberField(env, ui_kit::plainDecimalFieldConfig(v, on));
          },
          help(
              "inspector/clip/pitch",
              QStringLiteral("Adjust the pitch of this clip. In case of MIDI, only integers are supported.")),
          RowPlacement::sameLine));
      out.rows.push_back(row(
          "Velocity sensitivity",
          [&env, v = clip.velocitySensitivity,
           on = editing([](Clip& c, std::optional<double> s) { c.velocitySensitivity = s; })] {
            return new ui_kit::NumberField(env, ui_kit::percentageFieldConfig(v, true, on));
          },
          help("inspector/clip/velocity-sensitivity",
               QStringLiteral(
                   "Adjusts how much the velocity of an incoming control message (e.g. MIDI note) affects "
                   "the clip volume when triggering a slot.\n\nThis overrides the velocity sensitivity "
                   "defined in the column or matrix settings."))));
      out.rows.push_back(row(
          "Source info",
          [&env, clip, offline = in.offline, self] {
            return sourceView(env, clip, offline, [self] {
              // Checked again inside the button's callback, because it runs long after the row was
              // built and uses the panel's container and address.
              if (!self) return;
              platform::runGuarded([&] {
                host_api::triggerClip(host_api::matrixCommandContext(self->container_), self->address_,
                                      generated::TRIGGER_CLIP_ACTION_OPEN_IN_MEDIA_EXPLORER);
              });
            });
          },
          help("inspector/clip/source-info",
               QStringLiteral("Displays information about the source of this clip, e.g. the audio file."))));
      matrix::ColorPickerConfig colors;
      colors.palette = matrix::uiPaletteFromColorPalette(in.palette);
      colors.offerAuto = true;
      // Palette colors alone preselect an entry; for the other kinds of color, selectedIndex keeps
      // its default.
      if (const auto* p = std::get_if<model::ClipColor::PaletteColor>(&clip.color.variant)) {
        // Clamped before the 64-bit index is narrowed to int, so that a large value cannot wrap
        // around to another entry. An index of -5 becomes -1, and 3 stays 3.
        colors.selectedIndex = static_cast<int>(std::clamp<std::int64_t>(p->value.index, -1, INT32_MAX));
      }
      // A custom color is not in the palette, so the picker is told to show no selection and does
      // not mark "Auto" as the choice.
      colors.showNoneSelected = std::holds_alternative<model::ClipColor::CustomColor>(clip.color.variant);
      colors.onChanged = [self](std::optional<int> i, std::optional<QColor>) {
        if (!self) return;
        self->edit([&](Clip& c) {
          // An index selects that palette entry. No index means "Auto" and stores the color of the
          // play track. The QColor passed along is not used: the clip refers to the palette by
          // index, so it follows later changes of the palette.
          c.color = i ? model::ClipColor{model::ClipColor::PaletteColor{{.index = *i}}}
                      : model::ClipColor{model::ClipColor::PlayTrackColor{}};
        });
      };
      out.rows.push_back(row(
          "Color", [&env, colors] { return new matrix::ColorPicker(env, colors); },
          help("inspector/clip/color",
               QStringLiteral(
                   "Pick a color for this clip from the matrix color palette.\n\nIf you choose the "
                   "\"Auto\" color, the clip will be displayed using the same color as the containing "
                   "track."))));
      break;
    }
    case triggering:
      out.rows.push_back(selectorSpec(
          env,
          startTimingSelector(clip.startTiming, true,
                              editing([](Clip& c, const OptionalStartTiming& t) { c.startTiming = t; }),
                              views),
          "Start timing",
          help("inspector/clip/start-timing",
               QStringLiteral(
                   "Decides when a clip actually starts playing after you have triggered its playback."
                   "\n\nThis overrides the start timing defined in the column or matrix settings."))));
      out.rows.push_back(selectorSpec(
          env,
          stopTimingSelector(clip.stopTiming, true,
                             editing([](Clip& c, const OptionalStopTiming& t) { c.stopTiming = t; }), views),
          "Stop timing",
          help("inspector/clip/stop-timing",
               QStringLiteral(
                   "Decides when a clip actually stops playing after you have triggered its stop.\n\nThis "
                   "overrides the stop timing defined in the column or matrix settings."))));
      break;
    case synchronization: {
      TimeBaseEdits edits;
      edits.onTimeBase = editing([](Clip& c, const model::ClipTimeBase& t) { c.timeBase = t; });
      // Left unset for MIDI clips, which have no tempo of their own to edit; positionTempo()
      // counts them at a fixed value.
      if (!in.midi) edits.audioTempo = clip.audioSettings.originalTempo;
      // Changes the same field that positionTempo() reads, so an edit here also rebuilds the
      // position and length fields of a beat-based audio clip.
      edits.onAudioTempo = editing([](Clip& c, double bpm) { c.audioSettings.originalTempo = bpm; });
      out.rows.push_back(selectorSpec(
          env, timeBaseSelector(clip.timeBase, edits, views), "Sync to project tempo",
          help("inspector/clip/sync-to-project-tempo",
               QStringLiteral(
                   "Whether to adjust the playback tempo of the clip to the project tempo. You usually "
                   "want to have this enabled for rhythmic material.\n"))));
      break;
    }
    case section: {
      // Copied out of the clip, as the lambdas below run after this function has returned.
      const model::Section s = clip.dynamicSection;
      out.rows.push_back(row(
          "Start position",
          [&env, s, tempo = in.tempo,
           on = editing([](Clip& c, double v) { c.dynamicSection.startPos = v; })] {
            return new ui_kit::NumberField(env, ui_kit::durationFieldConfig(s.startPos, tempo, on));
          },
          help("inspector/clip/start-position", QStringLiteral("Sets the start position within the clip.")),
          RowPlacement::sameLine));
      out.rows.push_back(row(
          "Length",
          [&env, s, tempo = in.tempo,
           on = editing([](Clip& c, std::optional<double> v) { c.dynamicSection.length = v; })] {
            // The length is optional and is passed in both directions as it is, so the editor can
            // also clear it.
            return ui_kit::makeLengthHalveDoublePair(env, s.length, tempo, on);
          },
          help("inspector/clip/length",
               QStringLiteral(
                   "Crops the clip to a specific length, starting from the start position. If the length "
                   "exceeds the end of the source, Rondelay will insert silence."))));
      break;
    }
    case audio:
      out.rows.push_back(selectorSpec(
          env, sourceFadesSelector(clip.audioSettings.applySourceFades, editing([](Clip& c, bool v) {
                                     c.audioSettings.applySourceFades = v;
                                   })),
          "Source fades",
          help("inspector/clip/source-fades",
               QStringLiteral(
                   "By default, Rondelay adds a fade-in/fade-out of just a few milliseconds at the start "
                   "and the end of an audio clip. It does this in order to make loops sound smooth (= no "
                   "clicks at the loop bounds). However, sometimes you deal with pre-produced samples "
                   "that are *already* cut into perfect loops. In that case, you can disable this option "
                   "to preserve the transients of the original audio material."))));
      out.rows.push_back(selectorSpec(
          env,
          timeStretchSelector(
              clip.audioSettings.timeStretchMode, true,
              editing([](Clip& c, const OptionalTimeStretch& m) { c.audioSettings.timeStretchMode = m; }),
              views),
          "Time stretch mode",
          help("inspector/clip/time-stretch-mode",
               QStringLiteral(
                   "Defines which kind of time stretching / pitch shifting algorithm to use on audio "
                   "clips.\n\nThis overrides the time stretch mode defined in the column or matrix "
                   "settings."))));
      // The choices listed here and in the time stretch picker come from the host's mode lists;
      // in.modeNames in the signatures stands for them.
      out.rows.push_back(selectorSpec(
          env,
          resampleSelector(
              clip.audioSettings.resampleMode,
              editing([](Clip& c, const OptionalResample& m) { c.audioSettings.resampleMode = m; }), views),
          "Resample mode",
          help("inspector/clip/resample-mode",
               QStringLiteral(
                   "Defines which kind of resampling algorithm to use on audio clips.\n\nThis overrides "
                   "the resample mode defined in the column or matrix settings."))));
      break;
    case midi: {
      out.rows.push_back(selectorSpec(
          env,
          midiResetSelector(clip.midiSettings.resetSettings,
                            editing([](Clip& c, const model::ClipMidiResetSettings& r) {
                              // The helper returns a whole clip, which replaces the working copy
                              // that edit() then sends.
                              c = matrix::withMidiResetSettings(c, r);
                            })),
          "Reset behavior",
          help("inspector/clip/midi-reset-behavior",
               QStringLiteral(
                   "Choose which MIDI reset messages Rondelay should send before and/or after playing "
                   "the clip."))));
      ui_kit::MidiChannelPickerConfig channel;
      channel.noneLabel = QStringLiteral("Original");
      channel.noneHelpItem = help(
          "inspector/clip/midi-channel-original",
          QStringLiteral("Simply keeps the original channel, doesn't apply any channel transformation."));
      // Channels are counted from 0 to 15. A value outside that range, such as 16, is not passed
      // to the picker and leaves its channel at the default, as a missing value does.
      if (const auto ch = clip.midiSettings.destinationChannel; ch && *ch >= 0 && *ch <= 15) {
        channel.channel = static_cast<int>(*ch);
      }
      channel.onChanged = editing([](Clip& c, std::optional<int> ch) {
        // Widened from the picker's int to the model's 64-bit number; an empty choice stays empty
        // and stands for "Original".
        c = matrix::withMidiChannel(c, ch ? std::optional<std::int64_t>(*ch) : std::nullopt);
      });
      out.rows.push_back(row(
          "MIDI channel", [&env, channel] { return new ui_kit::MidiChannelPicker(env, channel); },
          help("inspector/clip/midi-channel",
               QStringLiteral("Re-route the MIDI events in this clip to a MIDI channel of your choice."))));
      break;
    }
    case expert: {
      const model::Section s = clip.fixedSection;
      // Ends the help text of both rows in this section.
      const QString careful = QStringLiteral(
          "\n\nYou may set this yourself, but you should be careful with it as it can easily destroy timing. "
          "Using "
          "this with MIDI clips is not recommended.");
      out.rows.push_back(row(
          "Source cut: Start",
          [&env, s, on = editing([](Clip& c, double v) { c = matrix::withSourceCutStart(c, v); })] {
            // Built without a tempo even for beat-based clips, while the length below gets one.
            // rowSignature() relies on this when it leaves the tempo out for this row.
            return new ui_kit::NumberField(env, ui_kit::durationFieldConfig(s.startPos, std::nullopt, on));
          },
          help("inspector/clip/source-cut-start",
               QStringLiteral(
                   "Sets the start position within the source material.\n\nThis is usually set by "
                   "Rondelay itself only, right after recording an audio clip, in order to crop away the "
                   "count-in phase of the recording.") +
                   careful),
          RowPlacement::sameLine));
      out.rows.push_back(row(
          "Source cut: Length",
          [&env, s, tempo = in.tempo,
           on = editing([](Clip& c, std::optional<double> v) { c = matrix::withSourceCutLength(c, v); })] {
            // The same pair of controls as for the length in the "Section" part, here on
            // fixedSection and with withSourceCutLength() in place of a plain assignment.
            return ui_kit::makeLengthHalveDoublePair(env, s.length, tempo, on);
          },
          help("inspector/clip/source-cut-length",
               QStringLiteral(
                   "Crops the source material to a specific length, starting from the start position. If "
                   "the length exceeds the end of the source, Rondelay will insert silence.\n\nThis is "
                   "usually set by Rondelay itself only, right after recording an audio clip, in order to "
                   "obtain a perfectly cut loop that is independent of the actual length of the audio "
                   "file.") +
                   careful)));
      break;
    }
    default:
      break;
  }
  return out;
}

}  // namespace vornakit::inspectors
