#pragma once
// Helpers of the shell's second part, beside those of the first: the open dialogs and the children
// of a class.
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QWidget>
#include <vector>

#include "app/shell_1/shell_test_support.h"
#include "platform/runtime/runtime_test_support.h"

namespace vornakit::app::testing {

// The visible dialogs of type D (the newest last).
template <class D>
std::vector<D*> openDialogs() {
  std::vector<D*> out;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = dynamic_cast<D*>(widget); dialog && dialog->isVisible()) out.push_back(dialog);
  }
  return out;
}

// The descendants of `widget` of class T, in creation order (findChildren does not tell apart classes
// without their own meta-object).
template <class T>
QList<T*> childrenOf(QWidget* widget) {
  QList<T*> out;
  if (!widget) return out;
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (auto* typed = dynamic_cast<T*>(child)) out.push_back(typed);
  }
  return out;
}
template <class T>
T* firstChild(QWidget* widget) {
  const auto all = childrenOf<T>(widget);
  return all.isEmpty() ? nullptr : all.front();
}

using platform::testing::ErrorCapture;

}  // namespace vornakit::app::testing
