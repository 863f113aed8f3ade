#pragma once
// The state holders behind the Projection page: the unit it projects, the projection data (fetched
// from the host in view mode, the layout holder's copy while editing), and the editor's mode and
// layout revisions as providers, so that views and providers can watch them.
#include <cstdint>
#include <optional>

#include "controllers/projection/controller_layout.h"
#include "controllers/projection/layout_editor.h"
#include "host_api/unit_state.h"
#include "platform/providers.h"

namespace vornakit::controllers::projection {

// The unit the page projects (host_api keeps it, as the unit updates ask again by it).
using host_api::projectedUnitIdProvider;

// The editor's mode, following every notification of the editor state.
extern const platform::Provider<PageMode> layoutEditorModeProvider;
// Moves on every notification of the layout holder.
extern const platform::Provider<std::uint64_t> layoutHolderRevisionProvider;

// The layout saves sent and not yet answered by the host.
extern const platform::StateProvider<std::uint32_t> layoutSavesInFlightProvider;

// In view mode the projected unit's compartment data, asked from the host (again after a save and
// after the host reported that everything changed for the unit); none without a unit. In the edit
// modes, and while a save is on its way, the layout holder's content, so that each edit is drawn at
// once and the host is asked again only once it has the saved layout.
extern const platform::AsyncProvider<std::optional<ProjectionUnitData>> projectionDataProvider;

// Saves the edits: view mode, no selection, then the holder's layout is sent once (nothing when the
// holder is empty). The projection data then asks the host again.
void saveProjectionEdits(platform::ProviderContainer& container);
// Starts editing the current projection data (none while loading or failed).
void startProjectionEditing(platform::ProviderContainer& container);

}  // namespace vornakit::controllers::projection
