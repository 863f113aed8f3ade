// model uses no Qt.
#include "model/notification.h"

#include <QObject>
