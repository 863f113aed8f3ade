#pragma once
// How controllers are tied to the matrix: control units, simple mappings and the routes of a unit's mappings.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/json_io.h"
#include "model/matrix.h"
#include "model/value_core.h"

namespace vornakit::model {

// A rectangle of matrix cells that one controller unit operates.
struct ControlUnit {
  std::int64_t id = 0;
  std::string name;
  std::optional<std::int64_t> paletteColor;  // index into the matrix colour palette
  SlotAddress topLeftCorner;
  std::int64_t columnCount = 0;
  std::int64_t rowCount = 0;
};
VORNAKIT_RECORD(ControlUnit, id, name, paletteColor, topLeftCorner, columnCount, rowCount)

// Whether the unit covers the cell in `column` and `row` (zero-based). Safe for any values the host sends.
bool covers(const ControlUnit& unit, std::int64_t column, std::int64_t row);

struct ControlUnitConfig {
  std::vector<ControlUnit> controlUnits;
};
VORNAKIT_RECORD(ControlUnitConfig, controlUnits)

struct NoteSource {
  std::int64_t channel = 0;  // zero-based MIDI channel
  std::int64_t number = 0;   // MIDI note number
};
VORNAKIT_RECORD(NoteSource, channel, number)

struct SimpleSource {
  struct Note {
    NoteSource value;
    KindText kind;
  };
  struct MoreComplicated {
    KindText kind;
  };
  std::variant<Note, MoreComplicated> variant;
};
VORNAKIT_UNION(SimpleSource, Note, MoreComplicated)

struct SimpleMappingTarget {
  struct TriggerMatrix {
    KindText kind;
  };
  struct TriggerColumn {
    ColumnAddress value;
    KindText kind;
  };
  struct TriggerRow {
    RowAddress value;
    KindText kind;
  };
  struct TriggerSlot {
    SlotAddress value;
    KindText kind;
  };
  struct SmartRecord {
    KindText kind;
  };
  struct EnterSilenceModeOrPlayIgnited {
    KindText kind;
  };
  struct SequencerRecordOnOffState {
    KindText kind;
  };
  struct SequencerPlayOnOffState {
    KindText kind;
  };
  struct TapTempo {
    KindText kind;
  };
  std::variant<TriggerMatrix, TriggerColumn, TriggerRow, TriggerSlot, SmartRecord,
               EnterSilenceModeOrPlayIgnited, SequencerRecordOnOffState, SequencerPlayOnOffState, TapTempo>
      variant;
};
VORNAKIT_UNION(SimpleMappingTarget, TriggerMatrix, TriggerColumn, TriggerRow, TriggerSlot, SmartRecord,
               EnterSilenceModeOrPlayIgnited, SequencerRecordOnOffState, SequencerPlayOnOffState, TapTempo)

struct SimpleMapping {
  SimpleSource source;
  SimpleMappingTarget target;
};
VORNAKIT_RECORD(SimpleMapping, source, target)

struct SimpleMappingContainer {
  std::vector<SimpleMapping> mappings;
};
VORNAKIT_RECORD(SimpleMappingContainer, mappings)

struct ControllerRoute {
  std::string label;
};
VORNAKIT_RECORD(ControllerRoute, label)

// For one unit: the routes of each mapping of its controller compartment, by mapping id. A plain read-only
// record (no document of its own beyond reading).
struct ControllerRouting {
  std::map<std::string, std::vector<ControllerRoute>, std::less<>> routes;

  friend bool operator==(const ControllerRouting&, const ControllerRouting&) = default;
};

// Reads {"routes": {<mapping id>: [{"label": ...}, ...]}}; a missing or null "routes" gives no routes.
ControllerRouting readControllerRoutingText(std::string_view text);
ControllerRouting readControllerRouting(const AnyJson& json);

// The label of one mapping's routes: empty for none, the label for one, else the first label, " +" and the
// number of the others ("Volume +2").
std::string routeLabel(const std::vector<ControllerRoute>& routes);

// The same for a mapping id; an id without routes gives an empty text.
std::string routeLabel(const ControllerRouting& routing, std::string_view mappingId);

}  // namespace vornakit::model
