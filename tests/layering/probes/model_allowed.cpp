// model code reaches its own headers and the JSON library.
#include <nlohmann/json.hpp>

#include "model/notification.h"
