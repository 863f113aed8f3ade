#pragma once
// The rules of the layout editor, without widgets: the editor's mode and selection, the holder of the
// layout being edited, and what each gesture on the canvas or the palette does to them. The viewer's
// widgets turn pointer input into these calls; everything here is tested without a window.
//
//   if (auto request = tapControl(state, control, firstLabel)) openControlEditor(*request);
//   moveControls(state, holder, draggedId, layoutPointFromCanvas(dropTopLeft, scale));
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/projection/controller_layout.h"
#include "model/app_enums.h"
#include "platform/listener_list.h"
#include "platform/providers.h"
#include "platform/subscription.h"

class QTimer;

namespace vornakit::controllers::projection {

using model::PageMode;

// Drag payloads, both the id as UTF-8: a mapping dragged from the palette, a control dragged on the canvas.
inline constexpr const char* kMappingIdMimeType = "application/x-vornakit-mapping-id";
inline constexpr const char* kLayoutControlMimeType = "application/x-vornakit-layout-control";

// The editor's mode and its selection (ids in the order they were selected). Changes do not notify by
// themselves: the rules below change what they need and then notify once.
class LayoutEditorState {
 public:
  LayoutEditorState() = default;
  LayoutEditorState(const LayoutEditorState&) = delete;
  LayoutEditorState& operator=(const LayoutEditorState&) = delete;
  ~LayoutEditorState();
  PageMode mode() const { return mode_; }
  bool isEditing() const { return mode_ != PageMode::view; }
  const std::vector<std::string>& selectedControlIds() const { return selected_; }
  bool isSelected(std::string_view id) const;

  void setMode(PageMode mode) { mode_ = mode; }
  void select(const std::string& id);  // appended unless already selected
  void deselect(std::string_view id);
  void clearSelection() { selected_.clear(); }

  void notify();
  platform::Subscription listen(std::function<void()> listener);

 private:
  PageMode mode_ = PageMode::view;
  std::vector<std::string> selected_;
  std::shared_ptr<platform::ListenerList<>> listeners_;
};

// The copy of the projected unit's data that the editor changes in place; empty until editing starts.
class ControllerLayoutHolder {
 public:
  ControllerLayoutHolder() = default;
  ControllerLayoutHolder(const ControllerLayoutHolder&) = delete;
  ControllerLayoutHolder& operator=(const ControllerLayoutHolder&) = delete;
  ~ControllerLayoutHolder();
  const std::optional<ProjectionUnitData>& content() const { return content_; }
  void setContent(std::optional<ProjectionUnitData> content) { content_ = std::move(content); }
  // The layout being edited, none while empty.
  ControllerLayout* layout() { return content_ ? &content_->compartmentData.customData : nullptr; }
  const ControllerLayout* layout() const {
    return content_ ? &content_->compartmentData.customData : nullptr;
  }

  void notify();
  platform::Subscription listen(std::function<void()> listener);

 private:
  std::optional<ProjectionUnitData> content_;
  std::shared_ptr<platform::ListenerList<>> listeners_;
};

// The app's one editor state and layout holder; they live as long as the container.
extern const platform::StateProvider<std::shared_ptr<LayoutEditorState>> layoutEditorStateProvider;
extern const platform::StateProvider<std::shared_ptr<ControllerLayoutHolder>> controllerLayoutHolderProvider;

// What opens the control editor dialog.
struct ControlEditorRequest {
  std::string title;
  std::vector<std::string> controlIds;
  bool multiple = false;
  friend bool operator==(const ControlEditorRequest&, const ControlEditorRequest&) = default;
};

// A point in layout units (canvas pixels divided by the canvas scale).
struct LayoutPoint {
  double x = 0;
  double y = 0;
};
// None when the scale cannot divide (zero, negative, not finite) or the point is not finite.
std::optional<LayoutPoint> layoutPointFromCanvas(double canvasX, double canvasY, double scale);

// v = gridSize × round(v / gridSize), halves away from zero; stays within the integer range.
int snapToGrid(std::int64_t value, int gridSize);

// The mappings that the palette offers, in compartment order: enabled, visible in projection and not
// shown by any control.
std::vector<const ProjectionMapping*> paletteMappings(const ProjectionUnitData& data);

// Enter edit mode: the holder takes a copy of the current data (none while loading or failed).
void enterEditMode(LayoutEditorState& state, ControllerLayoutHolder& holder,
                   const std::optional<ProjectionUnitData>& current);
// Leave edit mode: view mode, no selection; `save` gets the holder's content (not called when it is
// empty) before the listeners are notified, so the save leaves before anything asks the host again.
void leaveEditMode(LayoutEditorState& state, const ControllerLayoutHolder& holder,
                   const std::function<void(const ProjectionUnitData&)>& save);

// Tap on a control: in editMulti toggles its selection (deselecting the last returns to edit); else
// returns the request to edit this control alone, titled with its first label text.
std::optional<ControlEditorRequest> tapControl(LayoutEditorState& state, const LayoutControl& control,
                                               const std::string& firstLabel);
// Long press: outside editMulti enters it with this control selected; in editMulti on a selected
// control returns the request to edit every selected control.
std::optional<ControlEditorRequest> longPressControl(LayoutEditorState& state, const LayoutControl& control);

// Whether the dragged control moves at all (in editMulti only a selected one does).
bool canMoveControl(const LayoutEditorState& state, std::string_view draggedId);
// End of a control drag: `dropTopLeft` is where the dragged control's top-left corner was dropped.
// Moves the dragged control, or in editMulti the selection, by the same offset; clamps at 0, snaps.
// False (nothing changed, nothing notified) when the drag does not move anything.
bool moveControls(const LayoutEditorState& state, ControllerLayoutHolder& holder, std::string_view draggedId,
                  LayoutPoint dropTopLeft);

// A new version-4 UUID in its text form (8-4-4-4-12 lower-case hex digits).
std::string newControlId();
// The text form of these random bytes with the version nibble 4 and the variant bits 10 put in.
std::string uuidV4Text(std::array<std::uint8_t, 16> bytes);

// A mapping id dropped on the canvas at `dropPoint`: a new circle of one grid cell showing it, snapped,
// appended and notified. Returns the new control's id (none when there is no layout being edited).
std::optional<std::string> addControlForMapping(ControllerLayoutHolder& holder, const std::string& mappingId,
                                                LayoutPoint dropPoint,
                                                const std::function<std::string()>& makeId = newControlId);

// Whether `dragged` may be dropped onto `target`: not in editMulti, one mapping each, two controls.
bool canCombineControls(const LayoutEditorState& state, const LayoutControl& dragged,
                        const LayoutControl& target);
// The target also shows the dragged control's mapping; the dragged control goes. False when refused.
bool combineControls(const LayoutEditorState& state, ControllerLayoutHolder& holder,
                     std::string_view draggedId, std::string_view targetId);

// Whether the palette takes a dropped control back (not in editMulti).
bool canRemoveByPalette(const LayoutEditorState& state);
// A control dropped on the palette: removed, so its mappings are offered again. False when refused.
bool removeControlByPalette(const LayoutEditorState& state, ControllerLayoutHolder& holder,
                            std::string_view controlId);

// The grid's pitch changed by `delta` (a multiple of 32), never below 32; notified.
void changeGridSize(ControllerLayoutHolder& holder, int delta);

// Long press on a control, our own rule: it fires once the pointer has been held for the interval,
// unless the pointer moved past the drag distance or was released before. Pure state; the timer below
// drives it.
class LongPressRule {
 public:
  explicit LongPressRule(int dragDistance) : dragDistance_(dragDistance) {}
  void press(double x, double y);
  // False when this move cancels the pending long press (or none was pending).
  bool move(double x, double y);
  // True when the timer's expiry is a long press now.
  bool expire();
  // Ends the gesture; true when it was a long press (then the release is no tap).
  bool release();
  bool pending() const { return pending_; }

 private:
  int dragDistance_;
  double pressX_ = 0;
  double pressY_ = 0;
  bool pending_ = false;
  bool fired_ = false;
};

// The rule with a timer: `onLongPress` runs when the press has been held long enough.
class LongPressTimer {
 public:
  static constexpr std::chrono::milliseconds kDefaultInterval{500};
  LongPressTimer(int dragDistance, std::function<void()> onLongPress,
                 std::chrono::milliseconds interval = kDefaultInterval);
  ~LongPressTimer();
  LongPressTimer(const LongPressTimer&) = delete;
  LongPressTimer& operator=(const LongPressTimer&) = delete;

  void press(double x, double y);
  void move(double x, double y);
  bool release();  // true when the gesture was a long press
  void cancel();

 private:
  LongPressRule rule_;
  std::function<void()> onLongPress_;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace vornakit::controllers::projection
