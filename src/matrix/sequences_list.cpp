/*
 * Builds the searchable list of sequences and the commands its rows send. Sequencer changes lead
 * to refresh(), which sorts a copy, compares it with what is shown and hands the list view a new
 * configuration if needed. Rename and delete do not touch the shown rows: they send a command, and
 * the rows change when the sequencer state does. Callbacks that can outlive a row or this view
 * hold copies of the sequence data.
 */
#include "matrix/sequences_list.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "platform/error_sink.h"
#include "platform/logger.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/text_entry_dialog.h"

namespace vornakit::matrix {
namespace {

QString countedAgo(long long count, const char* unit) {
  if (count == 1) return QStringLiteral("1 %1 ago").arg(QString::fromLatin1(unit));
  return QStringLiteral("%1 %2s ago").arg(count).arg(QString::fromLatin1(unit));
}

ui_kit::HelpItem sequenceHelp(const char* topic, const char* title, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromLatin1(topic))
      .titled(QString::fromLatin1(title))
      .described(QString::fromLatin1(description));
}

}  // namespace

QString relativeAge(std::chrono::seconds elapsed) {
  using namespace std::chrono;
  // Whole units are cut off, not rounded: 119 seconds is "1 minute ago". Each test relies on the
  // ones before it, so the order matters. Clocks that differ by up to 60 seconds still give "just
  // now".
  const long long s = elapsed.count();
  if (s < -60) return QStringLiteral("in the future");
  if (s < 60) return QStringLiteral("just now");
  if (s < 3600) return countedAgo(s / 60, "minute");
  if (s < 24 * 3600) return countedAgo(s / 3600, "hour");
  if (s < 48 * 3600) return QStringLiteral("yesterday");
  // Starts at 2, as anything under 48 hours has returned already. Division by 30 gives 1 month for
  // 59 days and 12 months for 364; day 365 switches to years.
  const long long days = s / (24 * 3600);
  if (days < 30) return countedAgo(days, "day");
  if (days < 365) return countedAgo(days / 30, "month");
  return countedAgo(days / 365, "year");
}

std::optional<QDateTime> sequenceCreationTime(const std::string& createdAt) {
  // The added Z makes Qt read the text as UTC; without it the time would count as local and ages
  // would be off by the zone's offset.
  const QDateTime time =
      QDateTime::fromString(QString::fromStdString(createdAt) + QLatin1Char('Z'), Qt::ISODateWithMs);
  if (!time.isValid()) return std::nullopt;
  return time;
}

QString sequenceAge(const std::string& createdAt, const QDateTime& now) {
  const auto created = sequenceCreationTime(createdAt);
  if (!created) {
    // The host writes parseable times; one that is not costs only its subtitle.
    platform::Logger::named("SequencesList").warning("Sequence creation time not readable: " + createdAt);
    return {};
  }
  // secsTo() is positive when the creation time lies before now, which is the sign relativeAge()
  // expects for the past.
  return relativeAge(std::chrono::seconds(created->secsTo(now)));
}

QString sequenceTitle(const model::MatrixSequence& sequence) {
  return QString::fromStdString(sequence.info.name ? *sequence.info.name : sequence.info.createdAt);
}

std::vector<model::MatrixSequence> sequencesNewestFirst(std::vector<model::MatrixSequence> sequences) {
  // Comparing text matches the order in time as long as the texts share one layout with the
  // largest unit first.
  std::stable_sort(sequences.begin(), sequences.end(),
                   [](const auto& a, const auto& b) { return a.info.createdAt > b.info.createdAt; });
  return sequences;
}

SequencesListView::SequencesListView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                     std::function<void(const std::string&)> onSelect,
                                     std::function<void()> close, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      onSelect_(std::move(onSelect)),
      close_(std::move(close)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  setMinimumHeight(static_cast<int>(env.scaled(400)));
  // The watcher calls refresh() on later changes; the call below makes the first list.
  watcher_.watch(container, host_api::matrixSequencerProvider);
  refresh();
}

void SequencesListView::refresh() {
  const auto& sequencer = container_.read(host_api::matrixSequencerProvider);
  // Sorting works on a copy, so the order held in the container stays as the host gave it.
  auto sequences = sequencesNewestFirst(sequencer.sequences);
  // The search line and highlight stay; rows are built again only when what they show changed.
  const bool changed = !(sequences == shown_);
  // The first pass has no list yet and always goes on. If only the active sequence differs, the
  // list gets a new configuration with changed false.
  if (list_ && !changed && sequencer.activeSequence == shownActive_) return;
  shown_ = std::move(sequences);
  shownActive_ = sequencer.activeSequence;

  ui_kit::SelectionListConfig<model::MatrixSequence> config;
  config.values = shown_;
  // The id is the key, not the title: titles can repeat or change, and onSelected hands the key on
  // as the sequence id.
  config.keyOf = [](const model::MatrixSequence& s) {
    return std::optional<QString>(QString::fromStdString(s.id));
  };
  // Folding both sides makes the search ignore case, so "INTRO" finds "My intro". It searches the
  // visible title, hence the creation text for unnamed sequences.
  config.matches = [](const model::MatrixSequence& s, const QString& filter) {
    return sequenceTitle(s).toCaseFolded().contains(filter.toCaseFolded());
  };
  config.title = [env = &env_](int, const model::MatrixSequence& s) -> QWidget* {
    return ui_kit::makeStyledLabel(*env, sequenceTitle(s), env->currentTheme().text.body);
  };
  // One moment serves all rows of a configuration. Ages do not tick on: they are measured against
  // this time until a later refresh() sets a new configuration.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  config.subtitle = [env = &env_, now](int, const model::MatrixSequence& s) -> QWidget* {
    return ui_kit::makeStyledLabel(*env, sequenceAge(s.info.createdAt, now),
                                   env->currentTheme().text.bodySmall,
                                   env->currentTheme().colors.onSurfaceVariant);
  };
  config.trailing = [this](int, const model::MatrixSequence& s) { return buttonsFor(s); };
  if (sequencer.activeSequence) config.initialKey = QString::fromStdString(*sequencer.activeSequence);
  config.emptyText = QString::fromLatin1(kNoSequencesText);
  config.baseEntryHeight = kSequenceEntryHeight;
  QPointer<SequencesListView> self(this);
  config.onSelected = [self](const std::optional<QString>& key) {
    if (!self || !key) return;
    // Closing may destroy the list: keep what is needed.
    auto close = self->close_;
    if (self->onSelect_) self->onSelect_(key->toStdString());
    if (close) close();
  };
  // The view is created once and then updated in place, as a new one would lose the search text.
  if (list_) {
    list_->setSpec(config.toSpec(), changed);
  } else {
    list_ = new ui_kit::SelectionListView(env_, config.toSpec(), this);
    layout()->addWidget(list_);
  }
}

QWidget* SequencesListView::buttonsFor(const model::MatrixSequence& sequence) {
  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);

  ui_kit::IconTextButtonConfig edit;
  edit.icon = ui_kit::Icon::edit;
  edit.helpItem = sequenceHelp("sequences/edit", "Edit sequence", "Edits the sequence.");
  // Keeps its own copy of the sequence, since the reference passed in need not live until the
  // click.
  edit.onPressed = [this, sequence] { rename(sequence); };
  row->addWidget(new ui_kit::IconTextButton(env_, std::move(edit), buttons), 0, Qt::AlignVCenter);

  ui_kit::IconTextButtonConfig remove;
  remove.icon = ui_kit::Icon::delete_;
  remove.helpItem = sequenceHelp("sequences/delete", "Delete sequence", "Deletes the sequence.");
  // Captures the container and the id instead of the view or row, so the command does not depend
  // on either.
  remove.onPressed = [&container = container_, id = sequence.id] {
    platform::runGuarded([&] {
      host_api::triggerSequence(host_api::matrixCommandContext(container), id,
                                generated::TRIGGER_SEQUENCE_ACTION_REMOVE);
    });
  };
  row->addWidget(new ui_kit::IconTextButton(env_, std::move(remove), buttons), 0, Qt::AlignVCenter);
  buttons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return buttons;
}

void SequencesListView::rename(const model::MatrixSequence& sequence) {
  if (nameDialog_ && nameDialog_->isVisible()) return;
  // An unnamed sequence starts with an empty field, not with the creation text its row shows as
  // title.
  const QString current = sequence.info.name ? QString::fromStdString(*sequence.info.name) : QString();
  auto& container = container_;
  nameDialog_ = ui_kit::TextEntryDialog::open(
      env_, QString::fromLatin1(kEnterNameTitle), current, window(),
      [&container, id = sequence.id, info = sequence.info](const std::optional<QString>& text) mutable {
        // No text means the dialog was cancelled, so nothing is sent.
        if (!text) return;
        // Only the name is replaced. The command carries the whole info, so the other fields go
        // back as they were when the dialog opened.
        info.name = text->toStdString();
        platform::runGuarded(
            [&] { host_api::setSequenceInfo(host_api::matrixCommandContext(container), id, info); });
      });
  // Enter submits and Escape closes: the field is all the dialog offers.
  nameDialog_->cancelButton()->hide();
}

}  // namespace vornakit::matrix
