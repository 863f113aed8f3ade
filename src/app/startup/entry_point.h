#pragma once
// The app's entry point, shared by the executable and by host processes that embed the app:
// vornakit_app_main(argc, argv, channel).
#include "platform/embedding_channel.h"
