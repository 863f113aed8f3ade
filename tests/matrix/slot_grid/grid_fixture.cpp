/*
 * Shows a slot grid view connected to a test host, drives it with mouse events and reports what it
 * sent as short strings. The harness starts a gRPC or an embedded host, puts a grid derived from a
 * model matrix into a provider container and builds the view on that container. A test then clicks
 * and calls takeCommands, which words the requests of both transports alike and returns only those
 * since the previous call. Both transports are set up for instance 9, which the command
 * descriptions check as the matrix id.
 */
#include "grid_fixture.h"

#include <gtest/gtest.h>

#include <google/protobuf/message.h>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <chrono>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::matrix::test {

using google::protobuf::Message;

model::Clip audioClip(std::string id, std::string name) {
  model::Clip clip;
  clip.id = std::move(id);
  clip.name = std::move(name);
  // Uses clip.id because the parameter has already been moved from. The id "bass" gives
  // /audio/bass.wav.
  clip.source.variant = model::Source::File{{"/audio/" + clip.id + ".wav"}, {}};
  return clip;
}

model::Clip midiClip(std::string id, std::string name) {
  model::Clip clip;
  clip.id = std::move(id);
  clip.name = std::move(name);
  clip.source.variant = model::Source::MidiChunk{{"<SOURCE MIDI>"}, {}};
  return clip;
}

namespace {

// The row is stored in the slot, so a column's list may leave rows out; its position in the list
// says nothing about the row.
model::Slot slotAt(std::int64_t row, std::vector<model::Clip> clips) {
  model::Slot slot;
  slot.id = "slot-" + std::to_string(row);
  slot.row = row;
  slot.clips = std::move(clips);
  return slot;
}

std::string address(const generated::SlotAddress& a) {
  return std::to_string(a.columnindex()) + "," + std::to_string(a.rowindex());
}
std::string address(const generated::ClipAddress& a) {
  return address(a.slotaddress()) + "," + std::to_string(a.clipindex());
}
// The enum value's name without its type's prefix: STOP for TRIGGER_SLOT_ACTION_STOP.
std::string shortName(const std::string& name, const std::string& prefix) {
  // rfind with position 0 tests only for a leading prefix. A name without it is returned whole.
  return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// Every command carries the matrix id of instance 9.
std::string describe(const Message& m) {
  // The cast yields null for any other message type, so the first matching branch returns. A slot
  // at column 2, row 0 that is told to stop reads "TriggerSlot 2,0 STOP".
  if (const auto* r = dynamic_cast<const generated::TriggerSlotRequest*>(&m)) {
    EXPECT_EQ(r->slotaddress().matrixid(), 9u);
    return "TriggerSlot " + address(r->slotaddress().slotaddress()) + " " +
           shortName(generated::TriggerSlotAction_Name(r->action()), "TRIGGER_SLOT_ACTION_");
  }
  if (const auto* r = dynamic_cast<const generated::TriggerClipRequest*>(&m)) {
    EXPECT_EQ(r->clipaddress().matrixid(), 9u);
    return "TriggerClip " + address(r->clipaddress().clipaddress()) + " " +
           shortName(generated::TriggerClipAction_Name(r->action()), "TRIGGER_CLIP_ACTION_");
  }
  if (const auto* r = dynamic_cast<const generated::DragSlotRequest*>(&m)) {
    // Drags carry the matrix id on the request, as their two addresses are plain positions without
    // one.
    EXPECT_EQ(r->matrixid(), 9u);
    return "DragSlot " + address(r->sourceslotaddress()) + ">" + address(r->destinationslotaddress()) + " " +
           shortName(generated::DragSlotAction_Name(r->action()), "DRAG_SLOT_ACTION_");
  }
  if (const auto* r = dynamic_cast<const generated::DragClipRequest*>(&m)) {
    EXPECT_EQ(r->matrixid(), 9u);
    return "DragClip " + address(r->sourceclipaddress()) + ">" + address(r->destinationslotaddress()) + " " +
           shortName(generated::DragClipAction_Name(r->action()), "DRAG_CLIP_ACTION_");
  }
  if (const auto* r = dynamic_cast<const generated::ImportFilesRequest*>(&m)) {
    EXPECT_EQ(r->slotaddress().matrixid(), 9u);
    std::string text = "ImportFiles " + address(r->slotaddress().slotaddress());
    for (const auto& f : r->files()) text += " " + f;
    return text;
  }
  // Any other message is spelled out with its fields, so an unexpected command shows up in the
  // comparison instead of vanishing.
  return m.GetDescriptor()->name() + " " + m.ShortDebugString();
}

// Recorded calls hold only a name and bytes, so the name picks the type to parse into. Null means
// a call not listed here, which takeCommands skips; a command to be asserted over gRPC needs its
// own branch.
std::unique_ptr<Message> parseRecorded(const vornakit::test::RecordedCall& call) {
  const std::string name = call.name();
  std::unique_ptr<Message> m;
  if (name == "TriggerSlot")
    m = std::make_unique<generated::TriggerSlotRequest>();
  else if (name == "TriggerClip")
    m = std::make_unique<generated::TriggerClipRequest>();
  else if (name == "DragSlot")
    m = std::make_unique<generated::DragSlotRequest>();
  else if (name == "DragClip")
    m = std::make_unique<generated::DragClipRequest>();
  else if (name == "ImportFiles")
    m = std::make_unique<generated::ImportFilesRequest>();
  else
    return nullptr;
  EXPECT_TRUE(m->ParseFromString(call.request)) << name;
  return m;
}

// Runs the event loop for the given real time instead of sleeping, so queued events are still
// delivered. The manual clock is not involved.
void settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

// Three columns by four rows: c0 fills rows 0 to 2, the last with three clips; c1 has no slots; c2
// has a single slot in row 3.
model::Matrix sampleMatrix() {
  model::Matrix matrix = model::emptyMatrix();
  matrix.rows = std::vector<model::Row>(4);
  for (int i = 0; i < 4; ++i) (*matrix.rows)[static_cast<std::size_t>(i)].id = std::to_string(i);
  std::vector<model::Column> columns(3);
  columns[0].id = "c0";
  columns[0].slots = std::vector<model::Slot>{
      slotAt(0, {audioClip("bass", "Bass")}), slotAt(1, {midiClip("keys", "Keys")}),
      slotAt(2, {audioClip("pads", "Pads"), audioClip("b", "B"), midiClip("c", "C")})};
  columns[1].id = "c1";
  columns[2].id = "c2";
  columns[2].slots = std::vector<model::Slot>{slotAt(3, {audioClip("drums", "Drums")})};
  matrix.columns = columns;
  return matrix;
}

// Members are destroyed in reverse order, so the container goes before the hosts it talks to.
struct GridHarness::Impl {
  Transport transport;
  std::unique_ptr<vornakit::test::TestHost> grpcHost;
  std::unique_ptr<vornakit::test::EmbeddedTestHost> embeddedHost;
  std::unique_ptr<platform::ProviderContainer> container;
  platform::Subscription client;
  // Number of gRPC calls already handed out by takeCommands; the host's list keeps growing and is
  // never cleared here.
  std::size_t seen = 0;
};

GridHarness::GridHarness(Transport transport, const model::Matrix& matrix) : impl_(std::make_unique<Impl>()) {
  impl_->transport = transport;
  using namespace host_api;
  if (transport == Transport::grpc) {
    impl_->grpcHost = std::make_unique<vornakit::test::TestHost>();
    impl_->container = std::make_unique<platform::ProviderContainer>(
        std::vector{connectionTargetProvider.overrideWithValue(
                        ConnectionTarget{GrpcConnection{"127.0.0.1", impl_->grpcHost->port()}}),
                    currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("9"))});
    // The callback is empty because only the listening matters; it lasts until the destructor
    // drops the subscription.
    impl_->client = impl_->container->listen(grpcClientProvider, [](const auto&) {});
  } else {
    impl_->embeddedHost = std::make_unique<vornakit::test::EmbeddedTestHost>();
    // Embedded mode is activated before the container exists and the bridge is connected to it,
    // with the same instance 9 as above.
    activateEmbeddedMode(EmbeddedConnection{9}, impl_->embeddedHost->channel(),
                         &vornakit::test::EmbeddedTestHost::releaseBlock);
    impl_->container = std::make_unique<platform::ProviderContainer>();
    connectEmbeddedBridge(*impl_->container);
    // Drops what connecting itself sent, so the first takeCommands sees only the test's own
    // commands.
    impl_->embeddedHost->clearRequests();
  }
  env_ = ui_kit::UiEnvironment::forTests();
  grid_ = deriveMatrixGrid(matrix);
  // The container and grid_ share one grid, so entries changed through slot() are those the view
  // shows. It is set before the view is built.
  impl_->container->set(matrixGridProvider, grid_);
  view_ = std::make_unique<SlotGridView>(*impl_->container, *env_);
  view_->resize(600, 400);
  view_->setCellSize(120, 40);
  view_->show();
  // Lets the show and resize events run before a test asks for cell positions.
  QCoreApplication::processEvents();
}

// The view uses the container and the environment, so it goes first, then the subscription, then
// the container. The bridge is uninstalled last, when nothing in the harness uses it any more.
GridHarness::~GridHarness() {
  view_.reset();
  impl_->client = {};
  impl_->container.reset();
  if (impl_->transport == Transport::embedded) host_api::EmbeddedHostBridge::uninstall();
}

platform::ProviderContainer& GridHarness::container() {
  return *impl_->container;
}
ui_kit::ManualClock& GridHarness::clock() {
  // The cast is unchecked and relies on the test environment having a manual clock.
  return static_cast<ui_kit::ManualClock&>(env_->clock());
}

host_api::SlotEntry& GridHarness::slot(std::int64_t column, std::int64_t row) {
  // The lookup is dereferenced directly, so the address must exist in the grid.
  return *host_api::slotAtAddress(*grid_, {column, row});
}

QPoint GridHarness::contentPoint(model::SlotAddress a) const {
  const QRectF cell = view_->cellRect(a);
  // Two thirds across the cell at half height: in a 120 by 40 cell that is 80 from the left and 20
  // from the top.
  return QPointF(cell.right() - cell.width() / 3, cell.center().y()).toPoint();
}

QPoint GridHarness::buttonPoint(model::SlotAddress a) const {
  return view_->buttonRect(a).center().toPoint();
}

void GridHarness::click(QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mousePress(view_->viewport(), Qt::LeftButton, modifiers, at);
  QTest::mouseRelease(view_->viewport(), Qt::LeftButton, modifiers, at);
}

void GridHarness::doubleClick(QPoint at) {
  QWidget* target = view_->viewport();
  const QPointF global = target->mapToGlobal(QPointF(at));
  // Sends the sequence Qt produces for a double click, in which the second press arrives as
  // MouseButtonDblClick. A release carries no buttons, since that field describes the state after
  // the event.
  auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void GridHarness::waitOutDoubleClick() {
  // One millisecond past the interval on the manual clock, so the test does not really wait.
  clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 1));
}

std::vector<std::string> GridHarness::takeCommands(std::size_t expected) {
  std::vector<std::string> out;
  if (impl_->transport == Transport::grpc) {
    auto& host = *impl_->grpcHost;
    // The host counts from its start, so the target is a total: with 3 seen and 2 expected it
    // waits for 5. On a timeout the test goes on and gets a shorter list.
    host.waitForCalls(impl_->seen + expected, std::chrono::milliseconds(3000));
    // A little longer: what should not have been sent has its chance to arrive.
    settle(expected == 0 ? 150 : 50);
    const auto calls = host.calls();
    for (std::size_t i = impl_->seen; i < calls.size(); ++i)
      if (auto m = parseRecorded(calls[i])) out.push_back(describe(*m));
    // Also moves past skipped calls, so the next take starts with new ones.
    impl_->seen = calls.size();
  } else {
    auto& host = *impl_->embeddedHost;
    for (const auto& request : host.requests()) {
      const auto& command = request.commandrequest();
      std::vector<const google::protobuf::FieldDescriptor*> members;
      // Lists only the fields that are set, so the command is found without naming each possible
      // member.
      command.GetReflection()->ListFields(command, &members);
      for (const auto* member : members)
        out.push_back(describe(command.GetReflection()->GetMessage(command, member)));
    }
    // Clearing does here what the seen counter does for gRPC.
    host.clearRequests();
  }
  return out;
}

}  // namespace vornakit::matrix::test
