// The router builds pages: it lives with the widget parts of platform, which host_api does not link.
#include "platform/path_navigator.h"

#include "platform/router.h"
