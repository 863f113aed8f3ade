#pragma once
// Reading inspectors in tests: a selection's chosen label and the value an entry sends, a panel's row by
// its label (nested rows too), and the first widget of a type in a row.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <vector>

#include "inspectors/option_selector.h"
#include "ui_kit/property_rows.h"

namespace vornakit::inspectors::test {

template <class T>
QString selectedLabel(const OptionSelector<T>& s) {
  const auto entry = s.selected();
  return entry ? s.labelOf(*entry) : QStringLiteral("<none>");
}

// The value the entry with this label sends.
template <class T>
T sentFor(const OptionSelector<T>& s, const QString& label) {
  for (const auto& entry : s.entries()) {
    if (s.labelOf(entry) == label) return s.valueOf(entry);
  }
  ADD_FAILURE() << "no entry " << label.toStdString();
  return s.value;
}

inline ui_kit::PropertyRowView* findRow(const std::vector<ui_kit::PropertyRowView*>& rows,
                                        const QString& label) {
  for (auto* r : rows) {
    if (r->row().label == label) return r;
    if (auto* nested = findRow(r->nestedRows(), label)) return nested;
  }
  return nullptr;
}

inline ui_kit::PropertyRowView* findRow(const std::vector<ui_kit::PropertySectionView*>& sections,
                                        const QString& label) {
  for (auto* s : sections) {
    if (auto* r = findRow(s->rows(), label)) return r;
  }
  return nullptr;
}

// The row in any of the panel's sections.
template <class Panel>
ui_kit::PropertyRowView* rowOf(const Panel& panel, const QString& label) {
  for (auto* s : panel.sections()) {
    if (auto* r = findRow(s->rows(), label)) return r;
  }
  ADD_FAILURE() << "no row " << label.toStdString();
  return nullptr;
}

// The first widget of that type in the row (several of the kit's views have no meta-object of their own).
template <class W>
W* in(QWidget* row) {
  W* found = nullptr;
  if (row) {
    for (auto* child : row->findChildren<QWidget*>()) {
      if ((found = dynamic_cast<W*>(child))) break;
    }
  }
  EXPECT_NE(found, nullptr);
  return found;
}

}  // namespace vornakit::inspectors::test
