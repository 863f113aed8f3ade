/*
 * Translates between a connection and the kind its editor offers; a connection made by
 * newConnection gives the same kind back through connectionPrimitiveOf.
 */
#include "model/controller_config.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(MidiControllerConnection, OscControllerConnection, ControllerConnection,
                               Controller, ControllerConfig)

ControllerConnectionPrimitive connectionPrimitiveOf(const std::optional<ControllerConnection>& connection) {
  // The optional is tested first because reading the variant of an absent connection would be
  // undefined.
  if (connection && std::holds_alternative<ControllerConnection::Osc>(connection->variant))
    return ControllerConnectionPrimitive::osc;
  return ControllerConnectionPrimitive::midi;
}

ControllerConnection newConnection(ControllerConnectionPrimitive primitive) {
  if (primitive == ControllerConnectionPrimitive::osc)
    return ControllerConnection{ControllerConnection::Osc{}};
  return ControllerConnection{ControllerConnection::Midi{}};
}

}  // namespace vornakit::model
