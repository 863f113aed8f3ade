/*
 * Builds the two volume rows and the count-in row on one kind of number field that is bound to a
 * provider. When the user changes a field, its callback sends a command; when the provider
 * changes, refresh() replaces the shown value if it differs. The volume rows convert between
 * decibels and the fader positions the field works on, while the count-in row rounds and clamps to
 * whole bars. The callbacks keep references to the environment, the container and the providers,
 * so these must outlive the widgets.
 */
#include "matrix/tempo_settings.h"

#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "host_api/requests.h"
#include "model/json_io.h"
#include "ui_kit/click_sound_help.h"
#include "ui_kit/db_curve.h"
#include "ui_kit/number_field.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix {
namespace {

// A count-in longer than this is no count-in any more.
constexpr double kMaxCountInBars = 16;

// A number field that shows a host value and follows its updates in place.
class HostValueField : public ui_kit::NumberField {
 public:
  // `config` must already carry the current value, since the constructor does not call refresh()
  // itself; both callers read the provider for it just before.
  template <class Provider>
  HostValueField(ui_kit::UiEnvironment& env, ui_kit::NumberFieldConfig config,
                 platform::ProviderContainer& container, const Provider& provider,
                 std::function<double()> shownValue)
      : NumberField(env, std::move(config)), shownValue_(std::move(shownValue)) {
    watcher_.watch(container, provider);
  }

 private:
  void refresh() {
    auto config = fieldConfig();
    const double value = shownValue_();
    // Skipping an equal value keeps an update that changed something else, such as another matrix
    // setting under the count-in field, from replacing the field's config.
    if (config.value == value) return;
    config.value = value;
    setFieldConfig(std::move(config));
  }

  std::function<double()> shownValue_;
  // Declared after shownValue_ and therefore destroyed before it, so the function that refresh()
  // calls outlives the watcher.
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

// The volume controls work on fader positions (silence ... +12 dB) and report while dragging, as the
// master fader does, so that the click is heard changing; `withUnit` is the one display difference
// between the click's and the tap's control.
ui_kit::NumberFieldConfig volumeConfig(double db, bool withUnit, std::function<void(double)> onChanged) {
  auto config = ui_kit::dbNumberFieldConfig(db, std::move(onChanged), true);
  // The field hands over a position, so it is converted back to decibels before it is written as
  // text.
  config.format = [withUnit](double position) {
    return QString::fromStdString(ui_kit::formatDb(ui_kit::faderPositionToDb(position), withUnit));
  };
  return config;
}

QWidget* volumeControl(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                       const platform::StateProvider<double>& provider, generated::MatrixVolumeKind kind,
                       bool withUnit) {
  auto send = [&container, kind](double db) {
    host_api::setMatrixVolume(host_api::matrixCommandContext(container), kind, db);
  };
  // Has to return a fader position, not decibels, because refresh() compares it with config.value
  // and stores it there.
  auto read = [&container, &provider] { return ui_kit::dbToFaderPosition(container.read(provider)); };
  return new HostValueField(env, volumeConfig(container.read(provider), withUnit, send), container, provider,
                            read);
}

// Values outside 0 to 16 are clamped for display alone: 20 appears as 16 and -1 as 0, while the
// host's setting stays as it is until the user changes the field.
double shownCountIn(const model::MatrixSettings& settings) {
  return std::clamp(static_cast<double>(settings.preRollBars), 0.0, kMaxCountInBars);
}

QWidget* countInField(ui_kit::UiEnvironment& env, platform::ProviderContainer& container) {
  ui_kit::NumberFieldConfig config;
  config.value = shownCountIn(container.read(host_api::matrixSettingsProvider));
  config.min = 0;
  config.max = kMaxCountInBars;
  config.defaultValue = 0;
  config.step = 1;
  config.format = [](double bars) { return QString::number(std::lround(bars)); };
  config.formatForEditing = config.format;
  // Typed numbers are rounded to whole bars and then clamped: 3.6 becomes 4 and 99 becomes 16.
  // Text that is not a number gives none.
  config.parse = [](const QString& text) -> std::optional<double> {
    const auto value = ui_kit::parseNumberText(text);
    if (!value) return std::nullopt;
    return std::clamp(std::round(*value), 0.0, kMaxCountInBars);
  };
  config.onChanged = [&container](double bars) {
    // The whole settings as the host last sent them, with only the count-in changed.
    auto settings = container.read(host_api::matrixSettingsProvider);
    const auto wanted = static_cast<std::int64_t>(std::lround(std::clamp(bars, 0.0, kMaxCountInBars)));
    // Compares with the host's raw number, not the shown one: with 20 stored and 16 reported the
    // two differ and 16 is sent, while an unchanged count sends nothing.
    if (settings.preRollBars == wanted) return;
    settings.preRollBars = wanted;
    host_api::setMatrixSettings(host_api::matrixCommandContext(container), settings);
  };
  return new HostValueField(
      env, std::move(config), container, host_api::matrixSettingsProvider,
      [&container] { return shownCountIn(container.read(host_api::matrixSettingsProvider)); });
}

ui_kit::PlainRowSpec row(QString label, QString topic, QString description, ui_kit::ViewBuilder editor) {
  // The help is built first because it needs the label, which the return statement then moves into
  // the row.
  auto help = ui_kit::HelpItem::of(QStringLiteral("rondelay"), std::move(topic))
                  .titled(label)
                  .described(std::move(description));
  return ui_kit::PlainRowSpec{std::move(label), std::move(editor), ui_kit::RowPlacement::sameLine, help};
}

}  // namespace

QWidget* buildTempoSettingsContent(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent) {
  auto* content = new QWidget(parent);
  content->setObjectName(QStringLiteral("tempoSettings"));
  content->setFixedSize(QSize(600, 400));
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(16, 8, 16, 16);
  layout->setSpacing(16);

  ui_kit::PropertySection section;
  section.title = QStringLiteral("Click and tap");
  section.helpItem =
      ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("tempo-settings/click-and-tap"))
          .titled(QStringLiteral("Click and tap"));
  // Each editor is a function that creates its widget when called, so the field starts with the
  // value the provider holds at that moment.
  section.rows = {
      row(QStringLiteral("Click volume"), QStringLiteral("tempo-settings/click-volume"),
          QStringLiteral("Set the volume of the metronome click."),
          [&env, &container] {
            return volumeControl(env, container, host_api::clickVolumeProvider,
                                 generated::MATRIX_VOLUME_KIND_CLICK, true);
          }),
      row(QStringLiteral("Tap volume"), QStringLiteral("tempo-settings/tap-volume"),
          QStringLiteral("Set the volume of the tempo tap sound."),
          [&env, &container] {
            return volumeControl(env, container, host_api::tempoTapVolumeProvider,
                                 generated::MATRIX_VOLUME_KIND_TEMPO_TAP, false);
          }),
      row(QStringLiteral("Count-in"), QStringLiteral("tempo-settings/count-in"),
          QStringLiteral("Set the number of count-in bars used when doing count-in recording from stopped "
                         "state."),
          [&env, &container] { return countInField(env, container); }),
  };
  layout->addWidget(new ui_kit::PropertySectionView(env, section, content));
  layout->addWidget(new ui_kit::ClickSoundHelpBox(env, content));
  layout->addStretch(1);
  return content;
}

void openTempoSettingsDialog(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                             QWidget* parent) {
  const auto name = QStringLiteral("tempoSettingsDialog");
  // An open dialog is looked up by object name among the parent's direct children. Without a
  // parent there is nothing to search, so each such call creates another dialog.
  if (parent) {
    if (auto* open = parent->findChild<ui_kit::DialogFrame*>(name, Qt::FindDirectChildrenOnly)) {
      open->raise();
      open->activateWindow();
      return;
    }
  }
  auto* dialog = new ui_kit::DialogFrame(env, QStringLiteral("Tempo settings"),
                                         buildTempoSettingsContent(env, container), {}, parent, 600);
  // The lookup above searches for this name; without it a second call would open a second dialog.
  dialog->setObjectName(name);
  // Deletion on close takes the dialog out of the parent's children, so a later call builds a new
  // one from the values of that time.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace vornakit::matrix
