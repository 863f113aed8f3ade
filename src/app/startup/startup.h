#pragma once
// The start-up sequence, from process start to the running root view.
#include <functional>
#include <string_view>

#include "platform/embedding_channel.h"

namespace vornakit::app {

// Tests attach a recorder to see the steps in the order they run (number and short name).
using StartupStepRecorder = std::function<void(int step, std::string_view name)>;
void setStartupStepRecorder(StartupStepRecorder recorder);

// Runs the whole start-up and then the event loop; returns the process's exit status.
int runApp(int argc, char** argv, const VornakitEmbeddingChannel* channel);

}  // namespace vornakit::app
