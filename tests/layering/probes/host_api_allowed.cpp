// host_api code reaches its own headers, those of platform (Qt Core), model and the generated code.
#include <QObject>

#include "generated/commands.pb.h"
#include "host_api/requests.h"
#include "model/notification.h"
#include "platform/logger.h"
#include "platform/path_navigator.h"
