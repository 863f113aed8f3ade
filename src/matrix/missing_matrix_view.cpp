/*
 * Builds a centred prompt whose button sends the create command; the view keeps no state about the
 * request and looks the same after the press.
 */
#include "matrix/missing_matrix_view.h"

#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "platform/error_sink.h"
#include "ui_kit/message_panel.h"

namespace vornakit::matrix {

void createMatrix(platform::ProviderContainer& container) {
  host_api::triggerMatrix(host_api::matrixCommandContext(container),
                          generated::TRIGGER_MATRIX_ACTION_CREATE_MATRIX);
}

MissingMatrixView::MissingMatrixView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                     QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  // The handler holds the container by reference, so the container must outlive the button. The
  // button is made before the panel because the panel's configuration takes it as its action.
  button_ = new ui_kit::LabelledHelpButton(
      env, QString::fromUtf8(kCreateMatrixLabel), std::nullopt,
      [&container] { platform::runGuarded([&] { createMatrix(container); }); });
  ui_kit::MessagePanelConfig config;
  config.title = QString::fromUtf8(kMissingMatrixTitle);
  config.subtitle = QString::fromUtf8(kMissingMatrixText);
  config.action = button_;
  config.centred = true;
  column->addWidget(new ui_kit::MessagePanel(env, std::move(config), this), 1);
}

}  // namespace vornakit::matrix
