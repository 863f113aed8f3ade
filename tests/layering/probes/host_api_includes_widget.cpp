// host_api is Qt Core only: a widget header is out of its reach.
#include "host_api/connection_target.h"

#include <QWidget>
