#pragma once
// The page scenarios of the app embedded in a host process: how the in-process host answers (it
// passes the start-up gate, keeps no settings, and has the given matrix for the instance, or none),
// and the run of the app's library entry point with a scenario once the start-up is through.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/frame/main_frame.h"
#include "support/embedded_test_host.h"

namespace vornakit::app::testing {

void answerAsAHost(test::EmbeddedTestHost& host, std::optional<std::string> matrixJson);

// Runs the event loop until `condition` holds (false after ten seconds).
bool runEventsUntil(const std::function<bool()>& condition);

// Runs vornakit_app_main against `host` on "/instance/<instance>/rondelay" with a data folder of its
// own, offscreen, and `scenario` on the main frame once the start-up is through; the app ends after it.
// Returns the entry point's exit code.
int runEmbeddedApp(test::EmbeddedTestHost& host, std::uint32_t instance,
                   const std::function<void(MainFrame& frame)>& scenario);

}  // namespace vornakit::app::testing
