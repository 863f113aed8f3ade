/*
 * Builds the default controller document and sends save and delete requests for controllers
 * through the app-wide context.
 */
#include "host_api/controller_commands.h"

#include "generated/commands.pb.h"
#include "host_api/requests.h"
#include "model/json_io.h"

namespace vornakit::host_api {

model::Controller newController() {
  // Members not set below, the id among them, keep the model's defaults.
  model::Controller controller;
  controller.name = "New controller";
  controller.enabled = true;
  return controller;
}

void saveController(const GlobalCommandContext& context, const model::Controller& controller) {
  // The request carries the entire controller as JSON text, not just the changed members.
  context.send(saveControllerRequest(model::toJsonText(controller)));
}

void deleteController(const GlobalCommandContext& context, const std::string& controllerId) {
  context.send(deleteControllerRequest(controllerId));
}

}  // namespace vornakit::host_api
