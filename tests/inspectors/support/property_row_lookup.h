#pragma once
// Finding a row of an inspector's sections by its label, nested rows included.
#include <vector>

#include <QString>

#include "ui_kit/property_rows.h"

namespace vornakit::inspectors::testing {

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

}  // namespace vornakit::inspectors::testing
