#pragma once
// A wrapping row of flat choice chips: the chip whose value equals the current value is selected, and
// selecting another one hands its value to the change callback. Without a callback no chip can be
// selected. Also the wrapping layout that the row and the projection palette share.
//
//   auto* row = new ChoiceChipRow<std::uint32_t>(env, {{"Unit 1: Pads", 4, std::nullopt}}, current,
//                                               [](std::uint32_t unitId) { ... });
#include <QLayout>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui_kit/help_item.h"
#include "ui_kit/tappable_widget.h"

namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::controllers {

// Lays its items out left to right, wrapping to a new run when the width is used up.
class WrapLayout : public QLayout {
 public:
  WrapLayout(int spacing, int runSpacing, QWidget* parent = nullptr);
  ~WrapLayout() override;
  void addItem(QLayoutItem* item) override;
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  int arrange(const QRect& rect, bool apply) const;
  int spacing_;
  int runSpacing_;
  std::vector<QLayoutItem*> items_;
};

// One flat chip of the row.
class ChoiceChip : public ui_kit::TappableWidget {
 public:
  ChoiceChip(ui_kit::UiEnvironment& env, QString label, bool selected, std::function<void()> onSelect,
             QWidget* parent = nullptr);
  const QString& label() const { return label_; }
  bool isSelected() const { return selected_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui_kit::UiEnvironment& env_;
  QString label_;
  bool selected_;
};

struct ChoiceChipEntry {
  QString label;
  std::optional<ui_kit::HelpItem> helpItem;
};

// The row over choices by position; ChoiceChipRow below maps values onto it.
class ChoiceChipRowBase : public QWidget {
 public:
  ChoiceChipRowBase(ui_kit::UiEnvironment& env, std::vector<ChoiceChipEntry> entries,
                    std::optional<std::size_t> selected, std::function<void(std::size_t)> onSelect,
                    QWidget* parent = nullptr);
  const std::vector<ChoiceChip*>& chips() const { return chips_; }

 private:
  std::vector<ChoiceChip*> chips_;
};

template <class T>
struct Choice {
  QString label;
  T value;
  std::optional<ui_kit::HelpItem> helpItem;
};

template <class T>
class ChoiceChipRow : public ChoiceChipRowBase {
 public:
  ChoiceChipRow(ui_kit::UiEnvironment& env, const std::vector<Choice<T>>& choices,
                const std::optional<T>& current, std::function<void(const T&)> onChanged,
                QWidget* parent = nullptr)
      : ChoiceChipRowBase(env, entriesOf(choices), selectedOf(choices, current),
                          onChanged ? std::function<void(std::size_t)>([choices, onChanged](std::size_t i) {
                            onChanged(choices[i].value);
                          })
                                    : std::function<void(std::size_t)>(),
                          parent) {}

 private:
  static std::vector<ChoiceChipEntry> entriesOf(const std::vector<Choice<T>>& choices) {
    std::vector<ChoiceChipEntry> out;
    for (const auto& c : choices) out.push_back({c.label, c.helpItem});
    return out;
  }
  static std::optional<std::size_t> selectedOf(const std::vector<Choice<T>>& choices,
                                               const std::optional<T>& current) {
    if (!current) return std::nullopt;
    for (std::size_t i = 0; i < choices.size(); ++i)
      if (choices[i].value == *current) return i;
    return std::nullopt;
  }
};

}  // namespace vornakit::controllers
