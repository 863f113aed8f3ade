#pragma once
// One property section of an inspector, shown from the values it was last built with. A new plan with
// the same rows replaces only the editors whose values changed, in place, so focus, typed text and open
// lists elsewhere in the section survive a host update; a plan with other rows builds the section anew.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/observable_value.h"
#include "ui_kit/property_rows.h"

namespace vornakit::inspectors {

ui_kit::PropertyRow rowOfSpec(ui_kit::UiEnvironment& env, const ui_kit::PropertyRowSpec& spec);

class LiveSection {
 public:
  // What a row shows, by its label: a row whose text is unchanged keeps its editor.
  using RowValue = std::function<std::string(const QString& label)>;

  // Shows the plan. Returns the section's view: the one shown before when only editors changed, else a new
  // one that has taken the old one's place in its layout (the caller places it when there was none).
  ui_kit::PropertySectionView* show(ui_kit::UiEnvironment& env, ui_kit::PropertySection plan,
                                    const RowValue& valueOf);
  ui_kit::PropertySectionView* view() const { return view_.data(); }
  // Retires the view and forgets what it showed.
  void clear();

 private:
  struct RowSlot {
    QPointer<QWidget> holder;  // the row's editor slot
    std::shared_ptr<platform::ObservableValue<int>> counter;
    std::string value;
  };
  using RowSlots = std::map<QString, RowSlot>;

  QPointer<ui_kit::PropertySectionView> view_;
  std::string shape_;  // the rows' labels, with the values of rows whose shape follows them
  std::shared_ptr<RowSlots> rows_ = std::make_shared<RowSlots>();
};

}  // namespace vornakit::inspectors
