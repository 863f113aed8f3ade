#pragma once
// The content of the "Sequences" dialog: the matrix's sequences, newest first and searchable, the
// active one highlighted. Choosing one hands its id to the picker and closes the dialog; every row
// renames ("Enter name") or deletes its sequence. What the host then sends replaces the list.
//
//   auto* list = new SequencesListView(env, container, [&](const std::string& id) { activate(id); },
//                                      [dialog] { dialog->accept(); });
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/matrix_sequencer.h"
#include "platform/state_container.h"
#include "ui_kit/state_watcher.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
class SelectionListView;
}  // namespace vornakit::ui_kit

namespace vornakit::matrix {

inline constexpr const char* kNoSequencesText = "No sequences found. Please record one first.";
inline constexpr const char* kEnterNameTitle = "Enter name";
inline constexpr double kSequenceEntryHeight = 75;

// How long ago something happened, in plain English: "just now" under a minute, then "1 minute ago",
// "N minutes ago", "1 hour ago", "N hours ago", "yesterday" (24 to 48 hours), "N days ago", "1 month ago",
// "N months ago" (30 days each), "1 year ago", "N years ago" (365 days each). More than a minute ahead
// (a clock set wrong) is "in the future".
QString relativeAge(std::chrono::seconds elapsed);

// A createdAt text (a date and time without zone, meant as UTC) as a time; none when it does not parse.
std::optional<QDateTime> sequenceCreationTime(const std::string& createdAt);
// The age of a sequence at `now`; empty, with a log line, when its createdAt does not parse.
QString sequenceAge(const std::string& createdAt, const QDateTime& now);

// The name, else the createdAt text.
QString sequenceTitle(const model::MatrixSequence& sequence);
// Newest first by createdAt text (compared as plain strings); equal texts keep the host's order.
std::vector<model::MatrixSequence> sequencesNewestFirst(std::vector<model::MatrixSequence> sequences);

class SequencesListView : public QWidget {
 public:
  SequencesListView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                    std::function<void(const std::string& sequenceId)> onSelect, std::function<void()> close,
                    QWidget* parent = nullptr);
  ui_kit::SelectionListView* list() const { return list_; }
  // The sequences in the order shown (before the search).
  const std::vector<model::MatrixSequence>& shown() const { return shown_; }
  // The "Enter name" dialog while it is open.
  ui_kit::TextEntryDialog* nameDialog() const { return nameDialog_; }

 private:
  void refresh();
  QWidget* buttonsFor(const model::MatrixSequence& sequence);
  void rename(const model::MatrixSequence& sequence);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  std::function<void(const std::string&)> onSelect_;
  std::function<void()> close_;
  ui_kit::SelectionListView* list_ = nullptr;
  std::vector<model::MatrixSequence> shown_;
  std::optional<std::string> shownActive_;
  QPointer<ui_kit::TextEntryDialog> nameDialog_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};
};

}  // namespace vornakit::matrix
