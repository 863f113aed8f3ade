// The slot menu: its nine entries, and exactly what each sends over gRPC and through the embedded
// bridge, for a filled slot and an empty one; the rename and import dialogs in between.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <QLineEdit>
#include <QTest>

#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_grid.h"
#include "host_api/service_providers.h"
#include "matrix/slot_menu.h"
#include "support/embedded_test_host.h"
#include "ui_kit/text_entry_dialog.h"

namespace vornakit::matrix::testing {
namespace {

using app::testing::grpcTo;
using app::testing::openDialogs;
using app::testing::pumpFor;
using app::testing::waitUntil;
using google::protobuf::Message;

// The gRPC runs repeat this id as the string "5" in the instance key override, and the embedded
// runs pass this constant in their connection. The expected requests are built from it as well, so
// the number and the string have to change together.
constexpr std::uint32_t kMatrixId = 5;
// Column and row differ in both addresses, so a request that swapped the two indices would not
// match. Only this slot is filled by sampleMatrix(); kEmpty lies in column 0, which gets no slots
// there.
constexpr model::SlotAddress kFilled{.columnIndex = 1, .rowIndex = 2};
constexpr model::SlotAddress kEmpty{.columnIndex = 0, .rowIndex = 1};

// Builds two columns by three rows with one filled slot. The slot holds two clips so that the
// primary one can be told apart: "Kick loop" comes first and is clip 0, and a dialog that picked
// the wrong clip would show "Other".
model::Matrix sampleMatrix() {
  model::Clip kick;
  kick.id = "k";
  kick.name = "Kick loop";
  model::Clip other;
  other.id = "o";
  other.name = "Other";
  model::Matrix m;
  m.columns = std::vector<model::Column>(2);
  (*m.columns)[0].id = "c0";
  (*m.columns)[1].id = "c1";
  (*m.columns)[1].slots = std::vector<model::Slot>{{"s12", 2, std::nullopt, std::vector{kick, other}, false}};
  // Three rows are needed for row index 2 of kFilled to lie inside the matrix.
  m.rows = std::vector<model::Row>(3);
  return m;
}

// One command or query as the host saw it: its method and its request in text form.
struct Sent {
  // The request type's name without its "Request" ending, so both transports give the same text
  // for the same command.
  std::string method;
  // Readable text instead of bytes, so a failed comparison shows which field differs.
  std::string request;
  // Compares both members. Vectors of Sent are therefore compared by content, count and order,
  // which is what the tests below rely on.
  friend bool operator==(const Sent&, const Sent&) = default;
};
// GoogleTest finds this overload through the namespace of Sent, so it has to stay beside the type.
// Without it a failed comparison would not print the method and request in this form.
void PrintTo(const Sent& sent, std::ostream* out) {
  *out << sent.method << " { " << sent.request << " }";
}

// Turns a typed request into its comparable form. Expected values and received calls both end up
// here, so they are formatted alike. For a TriggerSlotRequest the 18 characters of the name lose
// the 7 of "Request" and leave "TriggerSlot".
Sent sentOf(const Message& request) {
  std::string method = request.GetDescriptor()->name();
  // The ending is cut by length, not by content: the message type's name has to end in "Request".
  method.resize(method.size() - std::string_view("Request").size());
  return {method, request.ShortDebugString()};
}

// The single member of an envelope oneof (CommandRequest or Query).
const Message& memberOf(const Message& envelope) {
  // ListFields reports only the fields that are set, so the member is found without naming each
  // case of the oneof.
  std::vector<const google::protobuf::FieldDescriptor*> fields;
  envelope.GetReflection()->ListFields(envelope, &fields);
  // A failed expectation does not stop the function. With no member set, the at(0) below throws
  // instead of reading past the end.
  EXPECT_EQ(fields.size(), 1u);
  // The reference points into the envelope, so the envelope has to outlive its use. The calls in
  // sent() hand the result straight to sentOf().
  return envelope.GetReflection()->GetMessage(envelope, fields.at(0));
}

// Decodes a gRPC call by its method's request type, found among the envelopes' members.
Sent sentOf(const test::RecordedCall& call) {
  // A recorded call carries a method name and raw bytes. "GetProjectDir" becomes
  // "GetProjectDirRequest", which is then looked up first among the commands and then among the
  // queries.
  const std::string type = call.name() + "Request";
  for (const auto* envelope : {generated::CommandRequest::descriptor(), generated::Query::descriptor()}) {
    for (int i = 0; i < envelope->field_count(); ++i) {
      // The descriptor is null for a field that is not a message, hence the check before its name
      // is read.
      const auto* messageType = envelope->field(i)->message_type();
      if (!messageType || messageType->name() != type) continue;
      // The prototype belongs to the factory and is read-only; New() makes a separate message that
      // this pointer owns and the bytes can be parsed into.
      std::unique_ptr<Message> request(
          google::protobuf::MessageFactory::generated_factory()->GetPrototype(messageType)->New());
      EXPECT_TRUE(request->ParseFromString(call.request));
      return sentOf(*request);
    }
  }
  // Reached when neither envelope has a member of that type. The entry is still returned with its
  // name and an empty request, so the list keeps its length and shows which method was unexpected.
  ADD_FAILURE() << "unknown method " << call.name();
  return {call.name(), {}};
}

// The indices are converted to unsigned 32-bit values, so a negative one would wrap. The tests
// pass only kFilled and kEmpty.
generated::FullSlotAddress fullSlot(model::SlotAddress slot) {
  generated::FullSlotAddress address;
  address.set_matrixid(kMatrixId);
  address.mutable_slotaddress()->set_columnindex(static_cast<std::uint32_t>(slot.columnIndex));
  address.mutable_slotaddress()->set_rowindex(static_cast<std::uint32_t>(slot.rowIndex));
  return address;
}

Sent slotTrigger(model::SlotAddress slot, generated::TriggerSlotAction action) {
  generated::TriggerSlotRequest request;
  *request.mutable_slotaddress() = fullSlot(slot);
  request.set_action(action);
  return sentOf(request);
}

// A clip address nests twice: the outer message holds the matrix id, the inner one the slot and
// the clip index. Only the slot part of fullSlot() is copied, because the matrix id is set on the
// outer level.
Sent primaryClipTrigger(model::SlotAddress slot, generated::TriggerClipAction action) {
  generated::TriggerClipRequest request;
  request.mutable_clipaddress()->set_matrixid(kMatrixId);
  *request.mutable_clipaddress()->mutable_clipaddress()->mutable_slotaddress() = fullSlot(slot).slotaddress();
  request.mutable_clipaddress()->mutable_clipaddress()->set_clipindex(0);
  request.set_action(action);
  return sentOf(request);
}

Sent projectDirQuery() {
  generated::GetProjectDirRequest request;
  request.set_matrixid(kMatrixId);
  return sentOf(request);
}

// The files are added in the given order, and the comparison fails if the menu sends them in
// another one.
Sent importFiles(model::SlotAddress slot, const std::vector<std::string>& files) {
  generated::ImportFilesRequest request;
  *request.mutable_slotaddress() = fullSlot(slot);
  for (const auto& file : files) request.add_files(file);
  return sentOf(request);
}

// The clip index is left unset and so reads as 0, the primary clip.
Sent clipName(model::SlotAddress slot, const std::string& name) {
  generated::SetClipNameRequest request;
  request.mutable_clipaddress()->set_matrixid(kMatrixId);
  *request.mutable_clipaddress()->mutable_clipaddress()->mutable_slotaddress() = fullSlot(slot).slotaddress();
  request.set_name(name);
  return sentOf(request);
}

// Stands in for the file dialog: it notes what it was asked and returns a future that is already
// complete, so no window opens and no user input is needed.
class FakeChooser final : public FileChooser {
 public:
  platform::Future<std::vector<QString>> chooseFiles(QWidget*, const QString& title,
                                                     const QString& startDirectory) override {
    asked.push_back({title, startDirectory});
    return platform::Future<std::vector<QString>>::ready(files);
  }
  // Grows by one per call and is not cleared between the steps of a test, so its size tells how
  // often the chooser was opened.
  std::vector<std::pair<QString, QString>> asked;  // title, start folder
  // Set this before choosing the entry; an empty list acts as a cancelled dialog.
  std::vector<QString> files;
};

// Decides which of the fixture's two hosts is created. The other pointer stays null, and the
// fixture's methods branch on that.
enum class Transport { grpc, embedded };

// The menu over the gRPC test host or the embedded one; both answer GetProjectDir with
// "/music/project".
class SlotMenuTest : public ::testing::TestWithParam<Transport> {
 protected:
  // Creates the host, then the container with its overrides, then the bridge, which needs the
  // container. The sample grid is set directly in its provider, so the host does not have to send
  // a matrix. The traffic of this start-up is cleared at the end, and the tests begin with an
  // empty record.
  void SetUp() override {
    std::vector<platform::Override> overrides;
    if (GetParam() == Transport::grpc) {
      grpcHost = std::make_unique<test::TestHost>();
      generated::GetProjectDirReply reply;
      reply.set_projectdir("/music/project");
      grpcHost->setAnswer("GetProjectDir", test::Answer::of(reply));
      overrides = grpcTo(*grpcHost);
      overrides.push_back(
          host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5")));
    } else {
      embeddedHost = std::make_unique<test::EmbeddedTestHost>();
      host_api::activateEmbeddedMode(host_api::EmbeddedConnection{kMatrixId}, embeddedHost->channel(),
                                     &test::EmbeddedTestHost::releaseBlock);
      // Answers only GetProjectDir and leaves other requests without a reply. The embedded runs
      // therefore check what was sent, not how the host responded.
      embeddedHost->setRequestHandler([host = embeddedHost.get()](const generated::Request& request) {
        if (!request.has_queryrequest() || !request.queryrequest().query().has_getprojectdir()) return;
        generated::Reply reply;
        // The reply repeats the id of the query, which ties the answer to the question it belongs
        // to.
        reply.mutable_queryreply()->set_id(request.queryrequest().id());
        reply.mutable_queryreply()->mutable_result()->mutable_getprojectdirreply()->set_projectdir(
            "/music/project");
        host->deliver(reply);
      });
    }
    overrides.push_back(fileChooserProvider.overrideWithValue(std::shared_ptr<FileChooser>(chooser)));
    container = std::make_unique<platform::ProviderContainer>(overrides);
    if (embeddedHost) host_api::connectEmbeddedBridge(*container);
    // The callback is empty because only the subscription matters: it is held until TearDown, so
    // the service has a listener for the whole test.
    matrixService = container->listen(host_api::matrixServiceProvider, [](const auto&) {});
    container->set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(sampleMatrix()));
    view.show();
    pumpFor(std::chrono::milliseconds(50));
    clearSent();
  }
  // Dialogs close while the container still exists, and the subscription is dropped before the
  // container it came from. The bridge is uninstalled last, through a static call that destroying
  // the fixture would not make; the embedded host is a member and still alive then.
  void TearDown() override {
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    matrixService = {};
    container.reset();
    if (embeddedHost) host_api::EmbeddedHostBridge::uninstall();
  }

  // Every command and query the host has received since the last clear, in order; subscriptions
  // and streams left out.
  std::vector<Sent> sent() {
    // A fixed wait instead of a condition, so that a surplus command also has time to arrive and
    // fail an exact comparison. The record is not cleared here, and a second call returns the same
    // entries again.
    pumpFor(std::chrono::milliseconds(150));
    std::vector<Sent> out;
    if (grpcHost) {
      for (const auto& call : grpcHost->calls())
        if (call.streamId == 0) out.push_back(sentOf(call));
      return out;
    }
    // An embedded request that is not a query is taken as a command, so memberOf() fails the test
    // if it carries neither.
    for (const auto& request : embeddedHost->requests()) {
      if (request.has_queryrequest()) {
        out.push_back(sentOf(memberOf(request.queryrequest().query())));
        continue;
      }
      // The instance id sits on the outer request and is lost in Sent, so it is checked here.
      EXPECT_EQ(request.instanceid(), kMatrixId);
      out.push_back(sentOf(memberOf(request.commandrequest())));
    }
    return out;
  }
  void clearSent() {
    if (grpcHost) grpcHost->clearCalls();
    if (embeddedHost) embeddedHost->clearRequests();
  }
  std::vector<ui_kit::MenuEntry> menu(model::SlotAddress slot) {
    return slotMenuEntries({*env, *container, &view}, slot);
  }
  // Runs the entry with `label` of the slot's menu.
  void choose(model::SlotAddress slot, const QString& label) {
    // The list of entries is gone once this returns, while rename and import carry on later. Their
    // actions must not depend on the entry still existing.
    for (const auto& entry : menu(slot)) {
      if (entry.label == label) return entry.action();
    }
    // Only leaves this function; the test goes on and its next check runs as well.
    FAIL() << "no entry " << label.toStdString();
  }

  std::unique_ptr<test::TestHost> grpcHost;
  std::unique_ptr<test::EmbeddedTestHost> embeddedHost;
  // The provider gets the same object under its base type, while the tests keep the concrete type
  // to set the files and read the questions.
  std::shared_ptr<FakeChooser> chooser = std::make_shared<FakeChooser>();
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<platform::ProviderContainer> container;
  platform::Subscription matrixService;
  QWidget view;
};

// The entries do not depend on the slot's content: one expected table serves both the filled and
// the empty slot.
TEST_P(SlotMenuTest, FilledAndEmptySlotsOfferTheSameNineEntries) {
  struct Expected {
    const char* label;
    const char* topic;
    const char* description;
  };
  const std::vector<Expected> expected = {
      {"Rename primary clip...", "slot/rename-primary-clip", "Renames the primary clip in this slot."},
      {"Copy slot", "slot/copy", "Copies the contents of this slot for later pasting."},
      {"Cut slot", "slot/cut", "Cuts the contents of this slot for later pasting."},
      {"Paste slot", "slot/paste",
       "Pastes previously copied or cut slot contents into this slot, replacing what is already there."},
      {"Clear slot", "slot/clear", "Removes all clips from this slot."},
      {"Import selected item(s) into slot", "slot/import-selected-item",
       "Creates a clip that resembles the currently selected REAPER item and adds it to this slot. If you "
       "selected more than one item, the corresponding clips will end up in the slots below."},
      {"Import file(s)...", "slot/import-files",
       "Lets you pick a file and adds it to this slot as a clip. If you pick more than one file, they will "
       "end up in the slots below."},
      {"Export primary clip to arrangement", "slot/export-primary-clip-to-arrangement",
       "Exports the primary clip of this slot to the REAPER arrangement."},
      {"Export primary clip to clipboard as Lua", "slot/export-primary-clip-to-clipboard-as-lua",
       "Exports the primary clip of this slot to the clipboard as Lua code."},
  };
  for (const auto slot : {kFilled, kEmpty}) {
    const auto entries = menu(slot);
    // Stops the test on a different size, because the loop indexes both lists with the same
    // counter.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      SCOPED_TRACE(expected[i].label);
      EXPECT_EQ(entries[i].label, expected[i].label);
      // The lines below dereference both optionals, so a missing one has to end the test here.
      ASSERT_TRUE(entries[i].helpItem && entries[i].helpItem->key);
      EXPECT_EQ(entries[i].helpItem->key->scope, "rondelay");
      EXPECT_EQ(entries[i].helpItem->key->path, expected[i].topic);
      EXPECT_EQ(entries[i].helpItem->description, expected[i].description);
      EXPECT_EQ(entries[i].helpItem->title, std::nullopt);
      EXPECT_EQ(entries[i].helpItem->level, std::nullopt);
      EXPECT_EQ(entries[i].checked, std::nullopt);
      EXPECT_TRUE(entries[i].action);
    }
  }
  EXPECT_TRUE(sent().empty());  // building the menu sends nothing
}

// Comparing with a list of one fails both for a missing command and for an additional one. The
// empty slot is expected to send the same commands as the filled one, including the exports of a
// clip it does not have.
TEST_P(SlotMenuTest, EachCommandEntrySendsExactlyItsCommandForFilledAndEmptySlots) {
  using namespace generated;
  for (const auto slot : {kFilled, kEmpty}) {
    const std::vector<std::pair<QString, Sent>> cases = {
        {"Copy slot", slotTrigger(slot, TRIGGER_SLOT_ACTION_COPY)},
        {"Cut slot", slotTrigger(slot, TRIGGER_SLOT_ACTION_CUT)},
        {"Paste slot", slotTrigger(slot, TRIGGER_SLOT_ACTION_PASTE)},
        {"Clear slot", slotTrigger(slot, TRIGGER_SLOT_ACTION_CLEAR)},
        {"Import selected item(s) into slot", slotTrigger(slot, TRIGGER_SLOT_ACTION_IMPORT_SELECTED_ITEMS)},
        {"Export primary clip to arrangement",
         primaryClipTrigger(slot, TRIGGER_CLIP_ACTION_EXPORT_TO_ARRANGEMENT)},
        {"Export primary clip to clipboard as Lua",
         primaryClipTrigger(slot, TRIGGER_CLIP_ACTION_EXPORT_TO_CLIPBOARD)},
    };
    for (const auto& [label, expected] : cases) {
      SCOPED_TRACE(label.toStdString() + (slot == kEmpty ? " (empty slot)" : ""));
      choose(slot, label);
      EXPECT_EQ(sent(), std::vector<Sent>{expected});
      // Without this the next case would also see the command of this one.
      clearSent();
    }
  }
}

TEST_P(SlotMenuTest, RenameAsksForTheNameOfThePrimaryClipAndSendsItForClipZero) {
  choose(kFilled, "Rename primary clip...");
  // The dialog need not be open yet when the action returns, so the test waits for it before using
  // it.
  ASSERT_TRUE(waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }));
  auto* dialog = openDialogs<ui_kit::TextEntryDialog>().back();
  EXPECT_EQ(dialog->windowTitle(), "Rename primary clip in slot");
  EXPECT_EQ(dialog->field()->text(), "Kick loop");
  dialog->field()->setText("Snare");
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  EXPECT_EQ(sent(), std::vector<Sent>{clipName(kFilled, "Snare")});
  clearSent();
  // Cancelled: nothing.
  choose(kFilled, "Rename primary clip...");
  ASSERT_TRUE(waitUntil([] { return !openDialogs<ui_kit::TextEntryDialog>().empty(); }));
  openDialogs<ui_kit::TextEntryDialog>().back()->field()->setText("Typed");
  QTest::mouseClick(openDialogs<ui_kit::TextEntryDialog>().back()->cancelButton(), Qt::LeftButton);
  EXPECT_TRUE(sent().empty());
  // An empty slot has no primary clip: no dialog.
  choose(kEmpty, "Rename primary clip...");
  // That no dialog appears cannot be waited for as a condition; the fixed pause gives a wrong one
  // time to open.
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(openDialogs<ui_kit::TextEntryDialog>().empty());
  EXPECT_TRUE(sent().empty());
}

TEST_P(SlotMenuTest, ImportOpensTheChooserInTheProjectDirectoryAndImportsThePickedFilesInOrder) {
  chooser->files = {"/music/project/c.wav", "/music/a.mid", "/other/b.wav"};
  for (const auto slot : {kFilled, kEmpty}) {
    choose(slot, "Import file(s)...");
    // The import follows only after the directory reply and the chooser, so the test waits until
    // it is the last request. The comparison after it then checks the whole sequence: one query,
    // one import.
    ASSERT_TRUE(waitUntil([&] { return !sent().empty() && sent().back().method == "ImportFiles"; }));
    EXPECT_EQ(sent(),
              (std::vector<Sent>{projectDirQuery(), importFiles(slot, {"/music/project/c.wav", "/music/a.mid",
                                                                       "/other/b.wav"})}));
    clearSent();
  }
  ASSERT_EQ(chooser->asked.size(), 2u);
  EXPECT_EQ(chooser->asked[0], std::make_pair(QString("Import file(s)"), QString("/music/project")));
  // A cancelled chooser (no files) imports nothing.
  chooser->files.clear();
  choose(kFilled, "Import file(s)...");
  // Two openings came from the loop above, so the third is the cancelled one. There is no command
  // to wait for here; sent() then leaves a late import time to show up.
  ASSERT_TRUE(waitUntil([&] { return chooser->asked.size() == 3; }));
  EXPECT_EQ(sent(), std::vector<Sent>{projectDirQuery()});
}

// The returned word becomes the last part of each test's name, so a failure shows its transport.
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Transports, SlotMenuTest, ::testing::Values(Transport::grpc, Transport::embedded),
                         [](const auto& info) {
                           return info.param == Transport::grpc ? "Grpc" : "Embedded";
                         });

}  // namespace
}  // namespace vornakit::matrix::testing
