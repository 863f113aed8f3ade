/*
 * Turns gestures on the projection canvas and palette into changes of two shared objects: the
 * editor state, with its mode and selection, and the holder's working copy of the unit data. The
 * rules check mode and layout first, change things in place and notify last, so listeners see a
 * finished change. enterEditMode fills the holder; while it is empty, the rules that edit the
 * layout do nothing. Drop points are truncated to whole layout units and then snapped to the grid.
 * The long-press classes at the end touch none of this state and only decide whether a held
 * pointer counts as a long press.
 */
#include "controllers/projection/layout_editor.h"

#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace vornakit::controllers::projection {

namespace {

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The integer part, toward zero, of a finite layout coordinate kept within the integer range.
std::int64_t truncated(double v) {
  // Both limits are exact as doubles, and later offsets are computed in 64 bits, so differences of
  // two such values cannot overflow. For example -3.7 gives -3 and 1e12 gives 2147483647.
  const double limit = static_cast<double>(std::numeric_limits<int>::max());
  return static_cast<std::int64_t>(std::trunc(std::clamp(v, -limit, limit)));
}

}  // namespace

const platform::StateProvider<std::shared_ptr<LayoutEditorState>> layoutEditorStateProvider{
    "layoutEditorStateProvider", [] { return std::make_shared<LayoutEditorState>(); }};
const platform::StateProvider<std::shared_ptr<ControllerLayoutHolder>> controllerLayoutHolderProvider{
    "controllerLayoutHolderProvider", [] { return std::make_shared<ControllerLayoutHolder>(); }};

LayoutEditorState::~LayoutEditorState() {
  // The pointer starts null and is only handed out by listen(), so it may still be null here and
  // in notify().
  if (listeners_) listeners_->close();
}

bool LayoutEditorState::isSelected(std::string_view id) const {
  return std::find(selected_.begin(), selected_.end(), id) != selected_.end();
}

void LayoutEditorState::select(const std::string& id) {
  // Ids stay unique so that the size of the selection is the number of selected controls, which
  // tapControl and longPressControl rely on.
  if (!isSelected(id)) selected_.push_back(id);
}

void LayoutEditorState::deselect(std::string_view id) {
  std::erase_if(selected_, [&](const std::string& s) { return s == id; });
}

void LayoutEditorState::notify() {
  if (listeners_) listeners_->notify();
}

platform::Subscription LayoutEditorState::listen(std::function<void()> listener) {
  return platform::ListenerList<>::listen(listeners_, std::move(listener));
}

ControllerLayoutHolder::~ControllerLayoutHolder() {
  if (listeners_) listeners_->close();
}

void ControllerLayoutHolder::notify() {
  if (listeners_) listeners_->notify();
}

platform::Subscription ControllerLayoutHolder::listen(std::function<void()> listener) {
  return platform::ListenerList<>::listen(listeners_, std::move(listener));
}

std::optional<LayoutPoint> layoutPointFromCanvas(double canvasX, double canvasY, double scale) {
  // NaN compares false with everything, so the sign test alone would let a NaN scale through. A
  // canvas x of 150 at scale 1.5 gives 100.
  if (!std::isfinite(scale) || scale <= 0 || !std::isfinite(canvasX) || !std::isfinite(canvasY))
    return std::nullopt;
  return LayoutPoint{canvasX / scale, canvasY / scale};
}

int snapToGrid(std::int64_t value, int gridSize) {
  // Without a positive pitch there is nothing to snap to, and zero would divide.
  if (gridSize <= 0) return clampToInt(value);
  // With a pitch of 32, 47 is 1.47 cells and gives 32, while 48 is 1.5 cells and gives 64; -48
  // gives -64.
  const double cells = std::round(static_cast<double>(value) / gridSize);  // halves away from zero
  const double snapped = cells * gridSize;
  // Rounding up near the limit can leave the integer range, so the product stays a double until it
  // is clamped. A value clamped here need not be a multiple of the pitch.
  return static_cast<int>(std::clamp(snapped, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

std::vector<const ProjectionMapping*> paletteMappings(const ProjectionUnitData& data) {
  const auto& layout = data.compartmentData.customData;
  const auto used = [&](const std::string& id) {
    return std::any_of(layout.controls.begin(), layout.controls.end(), [&](const LayoutControl& c) {
      return std::find(c.mappings.begin(), c.mappings.end(), id) != c.mappings.end();
    });
  };
  // The pointers refer into `data`, so they are valid only while it lives and its mappings are not
  // changed.
  std::vector<const ProjectionMapping*> out;
  for (const auto& m : data.compartmentData.mappings)
    if (m.enabled && m.visibleInProjection && !used(m.id)) out.push_back(&m);
  return out;
}

void enterEditMode(LayoutEditorState& state, ControllerLayoutHolder& holder,
                   const std::optional<ProjectionUnitData>& current) {
  // The content goes in before either notification, so a listener that reacts to edit mode finds
  // the new layout. With no current data the mode still changes, but the holder is empty.
  holder.setContent(current);
  holder.notify();
  state.setMode(PageMode::edit);
  state.notify();
}

void leaveEditMode(LayoutEditorState& state, const ControllerLayoutHolder& holder,
                   const std::function<void(const ProjectionUnitData&)>& save) {
  state.setMode(PageMode::view);
  state.clearSelection();
  // The state already reads as view mode with nothing selected when `save` runs. The holder is
  // const here and keeps its content until the next setContent.
  if (holder.content() && save) save(*holder.content());
  state.notify();
}

std::optional<ControlEditorRequest> tapControl(LayoutEditorState& state, const LayoutControl& control,
                                               const std::string& firstLabel) {
  // Nothing in the state changes on this path, so nobody is notified.
  if (state.mode() != PageMode::editMulti) return ControlEditorRequest{firstLabel, {control.id}, false};
  if (state.isSelected(control.id)) {
    // Deselecting the last control would leave editMulti with an empty selection, so the mode goes
    // back to edit instead. With a and b selected, tapping b leaves a, and tapping a then ends
    // editMulti.
    if (state.selectedControlIds().size() == 1) {
      state.setMode(PageMode::edit);
      state.clearSelection();
    } else {
      state.deselect(control.id);
    }
  } else {
    state.select(control.id);
  }
  state.notify();
  return std::nullopt;
}

std::optional<ControlEditorRequest> longPressControl(LayoutEditorState& state, const LayoutControl& control) {
  if (state.mode() != PageMode::editMulti) {
    state.setMode(PageMode::editMulti);
    // tapControl and leaveEditMode clear the selection when they end editMulti, so after them this
    // control is the only one selected.
    state.select(control.id);
    state.notify();
    return std::nullopt;
  }
  if (!state.isSelected(control.id)) return std::nullopt;
  const auto& ids = state.selectedControlIds();
  // The request holds its own copy of the ids, so later changes of the selection do not reach an
  // open request.
  return ControlEditorRequest{std::to_string(ids.size()) + " controls", ids, true};
}

bool canMoveControl(const LayoutEditorState& state, std::string_view draggedId) {
  return state.mode() != PageMode::editMulti || state.isSelected(draggedId);
}

bool moveControls(const LayoutEditorState& state, ControllerLayoutHolder& holder, std::string_view draggedId,
                  LayoutPoint dropTopLeft) {
  auto* layout = holder.layout();
  if (!layout || !canMoveControl(state, draggedId)) return false;
  const auto* dragged = controlById(*layout, draggedId);
  if (!dragged) return false;
  // The offset is taken once, before the loop, because the dragged control is itself among those
  // moved and its position changes there.
  const std::int64_t dx = truncated(dropTopLeft.x) - dragged->x;
  const std::int64_t dy = truncated(dropTopLeft.y) - dragged->y;
  const auto moved = state.mode() == PageMode::editMulti ? controlsByIds(*layout, state.selectedControlIds())
                                                         : controlsByIds(*layout, {std::string(draggedId)});
  for (auto* c : moved) {
    // Each control is clamped and snapped on its own, so spacing within a selection can change at
    // the edge. With a pitch of 32, a control dragged from x 64 to 20.9 has an offset of -44 and
    // lands on 32; a selected neighbour at 32 would reach -12 and lands on 0.
    c->x = snapToGrid(std::max<std::int64_t>(0, std::int64_t{c->x} + dx), layout->gridSize);
    c->y = snapToGrid(std::max<std::int64_t>(0, std::int64_t{c->y} + dy), layout->gridSize);
  }
  holder.notify();
  return true;
}

std::string uuidV4Text(std::array<std::uint8_t, 16> bytes) {
  // Only the marked bits are replaced: 0xab in byte 6 becomes 0x4b, and 0xff in byte 8 becomes
  // 0xbf.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 0x0f];
  }
  return out;
}

std::string newControlId() {
  // Seeded once per thread, so concurrent callers never share the engine's state.
  static thread_local std::mt19937_64 engine{std::random_device{}()};
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t r = engine();
    // Each draw fills eight bytes, lowest first, so two draws fill the array.
    for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
  }
  return uuidV4Text(bytes);
}

std::optional<std::string> addControlForMapping(ControllerLayoutHolder& holder, const std::string& mappingId,
                                                LayoutPoint dropPoint,
                                                const std::function<std::string()>& makeId) {
  auto* layout = holder.layout();
  if (!layout) return std::nullopt;
  LayoutControl control;
  control.id = makeId();
  control.mappings = {mappingId};
  control.width = layout->gridSize;
  control.height = layout->gridSize;
  // The drop point becomes the top-left corner. With a pitch of 32, a drop at (50.7, 10) lands on
  // (64, 0).
  control.x = snapToGrid(truncated(dropPoint.x), layout->gridSize);
  control.y = snapToGrid(truncated(dropPoint.y), layout->gridSize);
  // Appending can reallocate the list, so pointers to controls taken earlier must not be used
  // afterwards.
  layout->controls.push_back(control);
  holder.notify();
  return control.id;
}

bool canCombineControls(const LayoutEditorState& state, const LayoutControl& dragged,
                        const LayoutControl& target) {
  // A control dropped on itself would lose its only copy.
  return state.mode() != PageMode::editMulti && dragged.id != target.id && dragged.mappings.size() == 1 &&
         target.mappings.size() == 1;
}

bool combineControls(const LayoutEditorState& state, ControllerLayoutHolder& holder,
                     std::string_view draggedId, std::string_view targetId) {
  auto* layout = holder.layout();
  if (!layout) return false;
  const auto* dragged = controlById(*layout, draggedId);
  auto* target = controlById(*layout, targetId);
  if (!dragged || !target || !canCombineControls(state, *dragged, *target)) return false;
  // Both strings are copied because `dragged` points into the list that the removal changes. The
  // target gets its mapping before the removal, which may shift the target too. It then shows two
  // mappings, so canCombineControls refuses it from then on.
  const std::string mapping = dragged->mappings.front();
  const std::string id = dragged->id;
  target->mappings.push_back(mapping);
  removeControlFromLayout(*layout, id);
  holder.notify();
  return true;
}

bool canRemoveByPalette(const LayoutEditorState& state) {
  return state.mode() != PageMode::editMulti;
}

bool removeControlByPalette(const LayoutEditorState& state, ControllerLayoutHolder& holder,
                            std::string_view controlId) {
  auto* layout = holder.layout();
  if (!layout || !canRemoveByPalette(state)) return false;
  removeControlFromLayout(*layout, controlId);
  holder.notify();
  return true;
}

void changeGridSize(ControllerLayoutHolder& holder, int delta) {
  auto* layout = holder.layout();
  if (!layout) return;
  // The sum is made in 64 bits so that a large delta cannot overflow. Existing controls keep their
  // place and size; a control meets the new pitch when it is next moved.
  layout->gridSize = clampToInt(std::max<std::int64_t>(kMinGridSize, std::int64_t{layout->gridSize} + delta));
  holder.notify();
}

void LongPressRule::press(double x, double y) {
  pressX_ = x;
  pressY_ = y;
  pending_ = true;
  fired_ = false;
}

bool LongPressRule::move(double x, double y) {
  if (!pending_) return false;
  // The distance is the sum of both axes from the press point, not from the last move. With a drag
  // distance of 10, a move by (6, 4) keeps the press pending and (6, 5) cancels it for good.
  if (std::abs(x - pressX_) + std::abs(y - pressY_) > dragDistance_) pending_ = false;
  return pending_;
}

bool LongPressRule::expire() {
  if (!pending_) return false;
  // Clearing this makes a press fire at most once, and later moves cannot undo it.
  pending_ = false;
  fired_ = true;
  return true;
}

bool LongPressRule::release() {
  pending_ = false;
  // Read before it is cleared, so a second release without a new press returns false.
  const bool fired = fired_;
  fired_ = false;
  return fired;
}

LongPressTimer::LongPressTimer(int dragDistance, std::function<void()> onLongPress,
                               std::chrono::milliseconds interval)
    : rule_(dragDistance), onLongPress_(std::move(onLongPress)), timer_(std::make_unique<QTimer>()) {
  timer_->setSingleShot(true);
  timer_->setInterval(interval);
  // The timer belongs to this object, so the callback cannot run after `this` is gone. The rule is
  // asked again on expiry and records the long press even when no callback is set.
  timer_->callOnTimeout([this] {
    if (rule_.expire() && onLongPress_) onLongPress_();
  });
}

// Defined here because the header only declares QTimer, and deleting it needs the complete type.
LongPressTimer::~LongPressTimer() = default;

void LongPressTimer::press(double x, double y) {
  rule_.press(x, y);
  // Starting a running timer restarts it, so a new press gets the full interval.
  timer_->start();
}

void LongPressTimer::move(double x, double y) {
  if (!rule_.move(x, y)) timer_->stop();
}

bool LongPressTimer::release() {
  timer_->stop();
  return rule_.release();
}

void LongPressTimer::cancel() {
  timer_->stop();
  // The result is dropped on purpose: this clears the rule, so a later release() does not report a
  // long press.
  rule_.release();
}

}  // namespace vornakit::controllers::projection
