// ui_kit code reaches its own headers and those of the libraries below it, widgets included.
#include <QWidget>

#include "host_api/addresses.h"
#include "model/notification.h"
#include "platform/router.h"
#include "platform/window_facade.h"
#include "ui_kit/theme.h"
