#include "app/root_view.h"

#include <QPalette>
#include <QVBoxLayout>

#include "app/routes.h"
#include "platform/router.h"

namespace vornakit::app {

QWidget* createRootView(platform::ProviderContainer& container) {
  auto* root = new QWidget();
  // The window itself is transparent: the root paints the background.
  root->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(root);
  layout->setContentsMargins(0, 0, 0, 0);
  auto router = container.read(routerProvider);
  layout->addWidget(new platform::RouterView(*router, root));
  return root;
}

}  // namespace vornakit::app
