/*
 * Wraps a view in a named box while the container reports demo mode, and otherwise returns it
 * untouched.
 */
#include "ui_kit/demo_key.h"

#include <QVBoxLayout>

#include "host_api/clip_detail.h"

namespace vornakit::ui_kit {

QWidget* withDemoKey(platform::ProviderContainer& container, QWidget* child, const QString& key) {
  if (!container.read(host_api::demoModeProvider)) return child;
  auto* box = new QWidget;
  box->setObjectName(key);
  box->setProperty(kDemoKeyProperty, key);
  box->setMinimumSize(0, 0);
  // Copied so that the surrounding layout stretches the box as it would the child.
  box->setSizePolicy(child->sizePolicy());
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  // The box has no parent yet; the caller has to place it.
  return box;
}

}  // namespace vornakit::ui_kit
