#pragma once
// The control layout of one control unit: where each control of a physical controller sits on the
// Projection page, its shape, size, labels and the mappings it shows. The layout lives in the host as
// custom data of the unit's controller compartment (key "companion"); the editor changes these
// records in place and the layout holder notifies its listeners.
//
//   ControllerLayout layout = readControllerLayout(json);   // defaults and bounds applied
//   std::string text = controllerLayoutJsonText(layout);   // what SaveCustomCompartmentData carries
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/app_enums.h"
#include "model/value_core.h"
#include "platform/future.h"

namespace generated {
class SaveCustomCompartmentDataRequest;
}

namespace vornakit::host_api {
struct InstanceCommandContext;
class QueryTransport;
}  // namespace vornakit::host_api

namespace vornakit::controllers::projection {

using model::AnyJson;
using model::ControlLabelPosition;
using model::ControlShape;

// The key under which the layout is stored in the compartment's custom data.
inline constexpr std::string_view kCompanionKey = "companion";

inline constexpr int kMinControlExtent = 16;
inline constexpr int kDefaultControlExtent = 32;
inline constexpr int kMinGridSize = 32;
inline constexpr int kMaxGridDivisionCount = 8;

struct ControlLabel {
  ControlLabelPosition position = ControlLabelPosition::aboveTop;
  bool sizeConstrained = true;
  int angle = 0;
  friend bool operator==(const ControlLabel&, const ControlLabel&) = default;
};

struct LayoutControl {
  std::string id;
  std::vector<std::string> mappings;
  ControlShape shape = ControlShape::circle;
  // Layout units; x and y never below 0, width and height never below 16. A circle's diameter is `width`.
  int x = 0;
  int y = 0;
  int width = kDefaultControlExtent;
  int height = kDefaultControlExtent;
  ControlLabel labelOne{ControlLabelPosition::aboveTop};
  ControlLabel labelTwo{ControlLabelPosition::belowBottom};
  friend bool operator==(const LayoutControl&, const LayoutControl&) = default;
};

struct ControllerLayout {
  int gridSize = kMinGridSize;          // the snapping pitch, at least 32
  int gridDivisionCount = 2;            // at most 8, no lower bound
  std::vector<LayoutControl> controls;  // drawing order
  friend bool operator==(const ControllerLayout&, const ControllerLayout&) = default;
};

// The virtual control element a mapping targets: a named (text) or numbered element.
struct VirtualControlElement {
  std::variant<std::string, std::int64_t> id;
  std::optional<std::string> character;
  friend bool operator==(const VirtualControlElement&, const VirtualControlElement&) = default;
};

struct ProjectionMapping {
  std::string id;
  std::optional<std::string> name;
  std::optional<VirtualControlElement> target;
  bool visibleInProjection = true;
  bool enabled = true;
  friend bool operator==(const ProjectionMapping&, const ProjectionMapping&) = default;
};

// The controller compartment as the projection sees it.
struct ProjectionCompartmentData {
  std::vector<ProjectionMapping> mappings;
  ControllerLayout customData;  // the "companion" layout; a default one when there is none
  friend bool operator==(const ProjectionCompartmentData&, const ProjectionCompartmentData&) = default;
};

struct ProjectionUnitData {
  std::uint32_t unitId = 0;
  ProjectionCompartmentData compartmentData;
  friend bool operator==(const ProjectionUnitData&, const ProjectionUnitData&) = default;
};

// Reading throws model::TypeMismatchError for a value of the wrong kind (also a non-finite number
// for a position or size, a fraction for an integer), model::EnumValueError for an unknown shape or
// label position. An absent or null member takes its default.
ControlLabel readControlLabel(const AnyJson& json);  // a label object that is present
LayoutControl readLayoutControl(const AnyJson& json);
ControllerLayout readControllerLayout(const AnyJson& json);
// Reads the `data` text of GetCompartmentData (also throws model::JsonSyntaxError). The layout comes
// from custom_data.companion; when custom_data is absent, from a top-level "companion".
ProjectionCompartmentData readProjectionCompartmentDataText(std::string_view text);
ProjectionCompartmentData readProjectionCompartmentData(const AnyJson& json);

// Keys in the stored order.
AnyJson toJson(const ControlLabel& label);
AnyJson toJson(const LayoutControl& control);
AnyJson toJson(const ControllerLayout& layout);
std::string controllerLayoutJsonText(const ControllerLayout& layout);

// The name of the mapping; else a named target's id; else "<character> <number>" of a numbered
// target with a character; else none.
std::optional<std::string> mappingLabel(const ProjectionMapping& mapping);
// The mapping of `id` in `data`, or none.
const ProjectionMapping* mappingById(const ProjectionCompartmentData& data, std::string_view id);

// The first control with this id, or none.
LayoutControl* controlById(ControllerLayout& layout, std::string_view id);
const LayoutControl* controlById(const ControllerLayout& layout, std::string_view id);
// The controls of `ids` in the order of the ids; ids without a control are skipped.
std::vector<LayoutControl*> controlsByIds(ControllerLayout& layout, const std::vector<std::string>& ids);
// Removes every control with this id.
void removeControlFromLayout(ControllerLayout& layout, std::string_view id);

// The unit's "companion" custom data (SaveCustomCompartmentData) holding the layout.
generated::SaveCustomCompartmentDataRequest saveControllerLayoutRequest(std::uint32_t instanceId,
                                                                        std::uint32_t unitId,
                                                                        const ControllerLayout& layout);
// Stores the layout, not waited for.
void saveControllerLayout(const host_api::InstanceCommandContext& context, std::uint32_t unitId,
                          const ControllerLayout& layout);
// Asks the host for the unit's controller compartment (GetCompartmentData) and reads it. A failed
// query or a reply that does not read completes with the error.
platform::Future<ProjectionCompartmentData> fetchProjectionCompartmentData(
    const host_api::QueryTransport& queries, std::uint32_t instanceId, std::uint32_t unitId);

}  // namespace vornakit::controllers::projection
