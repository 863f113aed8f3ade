#pragma once
// The controller commands: the whole controller document for SaveController, the id for
// DeleteController. Both go through the app-wide transport (GlobalCommandContext) without waiting.
//
//   saveController(globalCommandContext(container), newController());
#include <string>

#include "host_api/command_context.h"
#include "model/controller_config.h"

namespace vornakit::host_api {

// What "Add controller" saves: no id yet (the host gives one), "New controller", enabled.
model::Controller newController();

void saveController(const GlobalCommandContext& context, const model::Controller& controller);
void deleteController(const GlobalCommandContext& context, const std::string& controllerId);

}  // namespace vornakit::host_api
