// The schema as the app relies on it: every envelope member matches its method, and the tags, types,
// presence and enum numbers are the agreed ones.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generated/envelope.pb.h"
#include "host_api/service_methods.h"
#include "support/service_schema.h"

namespace vornakit::test {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::MethodDescriptor;

// Compares the compiled protobuf schema, through its descriptors, with tables written out by hand.
// The command and event tables give tag, name, type and method of each envelope member and are
// checked both against the envelope and against the service, so the two cannot drift apart.
// Further tests walk over all messages and enums to pin integer types, presence, reserved numbers
// and enum values. The lookups go through this function, which first touches the service
// descriptor: a lookup in the generated pool needs the schema linked in.
const google::protobuf::DescriptorPool& pool() {
  vornakitServiceDescriptor();  // links the whole schema
  return *google::protobuf::DescriptorPool::generated_pool();
}

// Looks a message up by its short name. It throws on an unknown name, so the tests can use the
// reference without a null check, and a renamed message fails the test by its name.
const Descriptor& message(const std::string& name) {
  const Descriptor* descriptor = pool().FindMessageTypeByName("generated." + name);
  if (!descriptor) throw std::runtime_error("no message " + name);
  return *descriptor;
}

// Returns null for an unknown name, unlike the message lookup, because some tests check that a
// method does not exist.
const MethodDescriptor* method(const std::string& name) {
  return vornakitServiceDescriptor().FindMethodByName(name);
}

// One row of the command or event table. The tag identifies the field on the wire, so changing a
// number here means changing the protocol.
struct Member {
  int tag;
  const char* name;
  // Name of the message type, or empty for a member that is a plain string.
  const char* type;
  const char* method;  // empty: no gRPC method
};

// The command envelope as the method table lists it.
const std::vector<Member> kCommandMembers{
    {1, "notifyAppIsReady", "NotifyAppIsReadyRequest", ""},
    {3, "triggerMatrix", "TriggerMatrixRequest", "TriggerMatrix"},
    {4, "setMatrixSettings", "SetMatrixSettingsRequest", "SetMatrixSettings"},
    {5, "setMatrixTempo", "SetMatrixTempoRequest", "SetMatrixTempo"},
    {6, "setMatrixVolume", "SetMatrixVolumeRequest", "SetMatrixVolume"},
    {7, "setMatrixPan", "SetMatrixPanRequest", "SetMatrixPan"},
    {8, "triggerColumn", "TriggerColumnRequest", "TriggerColumn"},
    {9, "setColumnSettings", "SetColumnSettingsRequest", "SetColumnSettings"},
    {10, "setTrackVolume", "SetTrackVolumeRequest", "SetTrackVolume"},
    {11, "setTrackPan", "SetTrackPanRequest", "SetTrackPan"},
    {12, "setColumnTrack", "SetColumnTrackRequest", "SetColumnTrack"},
    {13, "dragColumn", "DragColumnRequest", "DragColumn"},
    {14, "setTrackName", "SetTrackNameRequest", "SetTrackName"},
    {15, "setTrackInput", "SetTrackInputRequest", "SetTrackInput"},
    {16, "setTrackInputMonitoring", "SetTrackInputMonitoringRequest", "SetTrackInputMonitoring"},
    {17, "triggerRow", "TriggerRowRequest", "TriggerRow"},
    {18, "setRowData", "SetRowDataRequest", "SetRowData"},
    {19, "dragRow", "DragRowRequest", "DragRow"},
    {20, "triggerSlot", "TriggerSlotRequest", "TriggerSlot"},
    {21, "dragSlot", "DragSlotRequest", "DragSlot"},
    {22, "triggerClip", "TriggerClipRequest", "TriggerClip"},
    {23, "setClipName", "SetClipNameRequest", "SetClipName"},
    {24, "setClipData", "SetClipDataRequest", "SetClipData"},
    {25, "getOccasionalMatrixUpdates", "GetOccasionalMatrixUpdatesRequest", "GetOccasionalMatrixUpdates"},
    {26, "getOccasionalTrackUpdates", "GetOccasionalTrackUpdatesRequest", "GetOccasionalTrackUpdates"},
    {27, "getOccasionalSlotUpdates", "GetOccasionalSlotUpdatesRequest", "GetOccasionalSlotUpdates"},
    {28, "triggerTrack", "TriggerTrackRequest", "TriggerTrack"},
    {29, "setMatrixTimeSignature", "SetMatrixTimeSignatureRequest", ""},
    {31, "setTrackColor", "SetTrackColorRequest", "SetTrackColor"},
    {32, "dragClip", "DragClipRequest", "DragClip"},
    {33, "importFiles", "ImportFilesRequest", "ImportFiles"},
    {34, "getOccasionalClipUpdates", "GetOccasionalClipUpdatesRequest", "GetOccasionalClipUpdates"},
    {35, "triggerSequence", "TriggerSequenceRequest", "TriggerSequence"},
    {36, "setSequenceInfo", "SetSequenceInfoRequest", "SetSequenceInfo"},
    {37, "getOccasionalGlobalUpdates", "GetOccasionalGlobalUpdatesRequest", "GetOccasionalGlobalUpdates"},
    {38, "saveController", "SaveControllerRequest", "SaveController"},
    {39, "deleteController", "DeleteControllerRequest", "DeleteController"},
    {40, "getOccasionalInstanceUpdates", "GetOccasionalInstanceUpdatesRequest",
     "GetOccasionalInstanceUpdates"},
    {41, "setInstanceSettings", "SetInstanceSettingsRequest", "SetInstanceSettings"},
    {43, "setAppSettings", "SetAppSettingsRequest", "SetAppSettings"},
    {44, "saveCustomCompartmentData", "SaveCustomCompartmentDataRequest", "SaveCustomCompartmentData"},
    {45, "getOccasionalUnitUpdates", "GetOccasionalUnitUpdatesRequest", "GetOccasionalUnitUpdates"},
    {46, "triggerGlobal", "TriggerGlobalRequest", "TriggerGlobal"},
    {47, "insertColumns", "InsertColumnsRequest", "InsertColumns"},
    {48, "triggerInstance", "TriggerInstanceRequest", "TriggerInstance"},
    {49, "setRondelayEngineSettings", "SetRondelayEngineSettingsRequest", "SetRondelayEngineSettings"},
    {50, "openTrackFx", "OpenTrackFxRequest", "OpenTrackFx"},
    {51, "setCustomInstanceData", "SetCustomInstanceDataRequest", "SetCustomInstanceData"},
    {52, "setMatrixPlayRate", "SetMatrixPlayRateRequest", "SetMatrixPlayRate"},
    {53, "getOccasionalRondelayEngineUpdates", "GetOccasionalRondelayEngineUpdatesRequest",
     "GetOccasionalRondelayEngineUpdates"},
    {54, "setAppIsInTextEntryMode", "SetAppIsInTextEntryModeRequest", ""},
};

// Each event member and the stream that delivers the same reply.
const std::vector<Member> kEventMembers{
    {1, "occasionalGlobalUpdatesReply", "GetOccasionalGlobalUpdatesReply", "GetOccasionalGlobalUpdates"},
    {2, "occasionalMatrixUpdatesReply", "GetOccasionalMatrixUpdatesReply", "GetOccasionalMatrixUpdates"},
    {3, "continuousMatrixUpdatesReply", "GetContinuousMatrixUpdatesReply", "GetContinuousMatrixUpdates"},
    {4, "occasionalColumnUpdatesReply", "GetOccasionalColumnUpdatesReply", "GetOccasionalColumnUpdates"},
    {5, "continuousColumnUpdatesReply", "GetContinuousColumnUpdatesReply", "GetContinuousColumnUpdates"},
    {6, "occasionalTrackUpdatesReply", "GetOccasionalTrackUpdatesReply", "GetOccasionalTrackUpdates"},
    {7, "occasionalRowUpdatesReply", "GetOccasionalRowUpdatesReply", "GetOccasionalRowUpdates"},
    {8, "occasionalSlotUpdatesReply", "GetOccasionalSlotUpdatesReply", "GetOccasionalSlotUpdates"},
    {9, "continuousSlotUpdatesReply", "GetContinuousSlotUpdatesReply", "GetContinuousSlotUpdates"},
    {10, "occasionalClipUpdatesReply", "GetOccasionalClipUpdatesReply", "GetOccasionalClipUpdates"},
    {11, "reset", "Empty", ""},
    {12, "errorMessage", "", ""},
    {13, "occasionalInstanceUpdatesReply", "GetOccasionalInstanceUpdatesReply",
     "GetOccasionalInstanceUpdates"},
    {14, "occasionalUnitUpdatesReply", "GetOccasionalUnitUpdatesReply", "GetOccasionalUnitUpdates"},
    {15, "occasionalRondelayEngineUpdatesReply", "GetOccasionalRondelayEngineUpdatesReply",
     "GetOccasionalRondelayEngineUpdates"},
};

// The order matters: the entry at index i belongs to tag i + 1 in Query and to tag i + 2 in
// QueryResult.
const std::vector<std::string> kQueryMethods{"ProveAuthenticity",  "GetClipDetail",        "GetProjectDir",
                                             "GetHostInfo",        "GetArrangementInfo",   "GetAppSettings",
                                             "GetCompartmentData", "GetCustomInstanceData"};

// Turns a method name into its field name, "GetClipDetail" into "getClipDetail". The text must not
// be empty. The cast to unsigned char is needed because tolower is undefined for negative values.
std::string lowerFirst(std::string text) {
  text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Checks that `owner` has exactly these members, all in one oneof, with these tags and types.
void expectOneofMembers(const Descriptor& owner, const std::vector<Member>& members) {
  // Counts only oneofs declared in the schema. A field marked optional gets a synthetic oneof of
  // its own, which would distort the plain count. The real ones come first, so index 0 is the
  // right one.
  ASSERT_EQ(owner.real_oneof_decl_count(), 1) << owner.full_name();
  const google::protobuf::OneofDescriptor& oneof = *owner.oneof_decl(0);
  EXPECT_EQ(oneof.field_count(), static_cast<int>(members.size()));
  // The oneof and the whole message have the same number of fields, so no field lies outside the
  // oneof. With the lookup of each row below, this also rules out a member that the table does not
  // list.
  EXPECT_EQ(owner.field_count(), static_cast<int>(members.size()));
  for (const Member& member : members) {
    SCOPED_TRACE(member.name);
    const FieldDescriptor* field = owner.FindFieldByNumber(member.tag);
    // A fatal check leaves only this helper, not the calling test, which goes on with its own
    // checks.
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->name(), member.name);
    EXPECT_EQ(field->containing_oneof(), &oneof);
    if (std::string(member.type).empty()) {
      EXPECT_EQ(field->type(), FieldDescriptor::TYPE_STRING);
    } else {
      // Fatal, because message_type() is null for a field that is no message.
      ASSERT_EQ(field->type(), FieldDescriptor::TYPE_MESSAGE);
      EXPECT_EQ(field->message_type()->name(), member.type);
    }
  }
}

// Sorts the 61 methods into three kinds. A new method changes one of the totals and so has to be
// counted here.
TEST(Schema, ServiceHasFortyCommandsEightQueriesAndThirteenStreams) {
  const auto& service = vornakitServiceDescriptor();
  EXPECT_EQ(service.full_name(), "generated.VornakitService");
  int commands = 0, queries = 0, streams = 0;
  for (int i = 0; i < service.method_count(); ++i) {
    switch (methodKind(*service.method(i))) {
      case MethodKind::command:
        ++commands;
        break;
      case MethodKind::query:
        ++queries;
        break;
      case MethodKind::stream:
        ++streams;
        break;
      case MethodKind::unknown:
        // A method that fits no kind fails by name, and it would be missing from the totals as
        // well.
        ADD_FAILURE() << service.method(i)->name();
    }
  }
  EXPECT_EQ(commands, 40);
  EXPECT_EQ(queries, 8);
  EXPECT_EQ(streams, 13);
}

// The table that the sending path reads from the generated stub lists every method of the schema
// as the schema has it, in its order.
TEST(Schema, TheSendersMethodTableIsTheService) {
  const auto& service = vornakitServiceDescriptor();
  const auto& table = host_api::serviceMethods();
  // Must hold before the loop, which uses the service's index to read the table.
  ASSERT_EQ(table.size(), static_cast<std::size_t>(service.method_count()));
  for (int i = 0; i < service.method_count(); ++i) {
    const MethodDescriptor& rpc = *service.method(i);
    const auto& entry = table[static_cast<std::size_t>(i)];
    SCOPED_TRACE(rpc.name());
    EXPECT_EQ(entry.name, rpc.name());
    EXPECT_EQ(entry.path, "/generated.VornakitService/" + rpc.name());
    // Comparing pointers is enough: one pool has a single descriptor per type, so the same type
    // means the same address.
    EXPECT_EQ(entry.request, rpc.input_type());
    EXPECT_EQ(entry.reply, rpc.output_type());
    EXPECT_EQ(entry.kind == host_api::GrpcCallKind::serverStreaming, rpc.server_streaming());
    EXPECT_FALSE(rpc.client_streaming());
    EXPECT_EQ(entry.isCommand(), methodKind(rpc) == MethodKind::command);
    // The lookup must return the very entry of the table, not a copy. This also shows that no two
    // methods share a request type, since the second would find the entry of the first.
    EXPECT_EQ(host_api::serviceMethodFor(rpc.input_type()), &entry);
  }
  // Null is the answer for a message that is no method's request. The first two exist only as
  // members of the command envelope, and Empty is a reply type.
  EXPECT_EQ(host_api::serviceMethodFor(&message("NotifyAppIsReadyRequest")), nullptr);
  EXPECT_EQ(host_api::serviceMethodFor(&message("SetAppIsInTextEntryModeRequest")), nullptr);
  EXPECT_EQ(host_api::serviceMethodFor(&message("Empty")), nullptr);
}

// Goes both ways: from each envelope member to its method, and then from each method back to a
// member.
TEST(Schema, EveryCommandMemberCarriesTheRequestOfItsMethod) {
  const Descriptor& command = message("CommandRequest");
  expectOneofMembers(command, kCommandMembers);
  // The gaps in the table's tags are reserved, so the schema compiler refuses a new field with one
  // of these numbers.
  for (int reservedTag : {2, 30, 42}) EXPECT_TRUE(command.IsReservedNumber(reservedTag)) << reservedTag;

  // Collects the methods reached from the table. The second loop treats the others as having no
  // command member.
  std::set<std::string> methodsWithMember;
  for (const Member& member : kCommandMembers) {
    SCOPED_TRACE(member.name);
    const std::string methodName = member.method;
    if (methodName.empty()) {
      std::string guess = member.type;
      // Confirms that an empty method in the table is really true. Cutting the seven letters of
      // "Request" turns "NotifyAppIsReadyRequest" into "NotifyAppIsReady", and the service must
      // not have a method of that name.
      EXPECT_EQ(method(guess.substr(0, guess.size() - 7)), nullptr);
      continue;
    }
    // The field name follows from the method name, so TriggerMatrix must belong to triggerMatrix.
    EXPECT_EQ(lowerFirst(methodName), member.name);
    const MethodDescriptor* rpc = method(methodName);
    ASSERT_NE(rpc, nullptr);
    EXPECT_EQ(rpc->input_type()->name(), member.type);
    // Inserted before the streams are skipped, since a stream with a command member must count as
    // covered too.
    methodsWithMember.insert(methodName);
    // A stream returns its own update message, so the check for the Empty reply applies to unary
    // commands only.
    if (rpc->server_streaming()) continue;
    EXPECT_EQ(rpc->output_type()->full_name(), "generated.Empty");
  }
  // Every unary command method has its member; the streams without a command member are the five
  // that arrive as events only.
  std::set<std::string> streamsWithout;
  const auto& service = vornakitServiceDescriptor();
  for (int i = 0; i < service.method_count(); ++i) {
    const MethodDescriptor& rpc = *service.method(i);
    if (methodsWithMember.contains(rpc.name())) continue;
    // Queries pass through both conditions without effect; they travel in the query envelope,
    // which has its own test.
    if (methodKind(rpc) == MethodKind::command) ADD_FAILURE() << rpc.name() << " has no command member";
    if (methodKind(rpc) == MethodKind::stream) streamsWithout.insert(rpc.name());
  }
  // Of the 13 streams, 8 can be started by a command member and these 5 cannot. Comparing sets
  // prints the names when a stream moves from one group to the other.
  EXPECT_EQ(streamsWithout, (std::set<std::string>{"GetOccasionalColumnUpdates", "GetOccasionalRowUpdates",
                                                   "GetContinuousMatrixUpdates", "GetContinuousColumnUpdates",
                                                   "GetContinuousSlotUpdates"}));
}

// Over gRPC an update comes from its stream, in the embedded case as an event member. Both must
// use the same reply type.
TEST(Schema, EveryStreamDeliversTheMessageOfItsEventMember) {
  const Descriptor& event = message("EventReply");
  expectOneofMembers(event, kEventMembers);
  EXPECT_EQ(event.oneof_decl(0)->name(), "value");
  std::set<std::string> streamsSeen;
  for (const Member& member : kEventMembers) {
    // Skips reset and errorMessage, which belong to no stream.
    if (std::string(member.method).empty()) continue;
    SCOPED_TRACE(member.name);
    const MethodDescriptor* rpc = method(member.method);
    ASSERT_NE(rpc, nullptr);
    EXPECT_TRUE(rpc->server_streaming());
    EXPECT_FALSE(rpc->client_streaming());
    EXPECT_EQ(rpc->output_type()->name(), member.type);
    // The request type takes its name from the method, which the table therefore need not list.
    EXPECT_EQ(rpc->input_type()->name(), std::string(member.method) + "Request");
    streamsSeen.insert(member.method);
  }
  // A set drops duplicates, so 13 means 13 different streams. That equals the number of streams in
  // the service, so none is without an event member.
  EXPECT_EQ(streamsSeen.size(), 13u);
}

// Tag 1 of the result is taken by the error text, which shifts each reply up by one: GetClipDetail
// is asked with tag 2 and answered with tag 3.
TEST(Schema, EveryQueryMemberIsAnsweredByTheResultMemberOneTagHigher) {
  const Descriptor& query = message("Query");
  const Descriptor& result = message("QueryResult");
  ASSERT_EQ(query.field_count(), 8);
  // Eight replies and the error.
  ASSERT_EQ(result.field_count(), 9);
  const FieldDescriptor* error = result.FindFieldByNumber(1);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->name(), "error");
  EXPECT_EQ(error->type(), FieldDescriptor::TYPE_STRING);
  for (int tag = 1; tag <= 8; ++tag) {
    // Tags start at 1 and the vector at 0.
    const std::string& methodName = kQueryMethods[tag - 1];
    SCOPED_TRACE(methodName);
    const FieldDescriptor* asked = query.FindFieldByNumber(tag);
    const FieldDescriptor* answered = result.FindFieldByNumber(tag + 1);
    ASSERT_TRUE(asked && answered);
    EXPECT_EQ(asked->name(), lowerFirst(methodName));
    EXPECT_EQ(answered->name(), lowerFirst(methodName) + "Reply");
    const MethodDescriptor* rpc = method(methodName);
    ASSERT_NE(rpc, nullptr);
    EXPECT_FALSE(rpc->server_streaming());
    // The envelope and the gRPC method must share the very same message types, not just types of
    // equal name.
    EXPECT_EQ(rpc->input_type(), asked->message_type());
    EXPECT_EQ(rpc->output_type(), answered->message_type());
    EXPECT_EQ(rpc->input_type()->name(), methodName + "Request");
    EXPECT_EQ(rpc->output_type()->name(), methodName + "Reply");
    // The error and the replies share a oneof in the result, so an answer holds one or the other,
    // never both.
    EXPECT_EQ(asked->containing_oneof(), query.oneof_decl(0));
    EXPECT_EQ(answered->containing_oneof(), result.oneof_decl(0));
  }
}

// Pins the outer frame of the embedded protocol. A changed tag here would affect each message and
// not only one command.
TEST(Schema, EnvelopesHaveTheirTagsAndOneofs) {
  const Descriptor& request = message("Request");
  EXPECT_EQ(request.FindFieldByNumber(1)->name(), "instanceId");
  EXPECT_EQ(request.FindFieldByNumber(1)->type(), FieldDescriptor::TYPE_UINT32);
  EXPECT_EQ(request.FindFieldByNumber(2)->message_type()->name(), "CommandRequest");
  EXPECT_EQ(request.FindFieldByNumber(3)->message_type()->name(), "QueryRequest");
  // Both lie in the same oneof, so a request holds either a command or a query.
  EXPECT_EQ(request.FindFieldByNumber(2)->containing_oneof(),
            request.FindFieldByNumber(3)->containing_oneof());
  const Descriptor& reply = message("Reply");
  EXPECT_EQ(reply.oneof_decl(0)->name(), "value");
  EXPECT_EQ(reply.FindFieldByNumber(1)->name(), "eventReply");
  EXPECT_EQ(reply.FindFieldByNumber(2)->name(), "queryReply");
  // The question and its reply carry the id in the same place and with the same type, so the
  // number can be taken over from one to the other without conversion.
  for (const char* name : {"QueryRequest", "QueryReply"}) {
    EXPECT_EQ(message(name).FindFieldByNumber(1)->name(), "id");
    EXPECT_EQ(message(name).FindFieldByNumber(1)->type(), FieldDescriptor::TYPE_UINT32);
  }
}

// Every message and enum of the schema's files.
void collect(const Descriptor& descriptor, std::vector<const Descriptor*>& messages) {
  // A map field makes the compiler generate a nested entry message. It is not declared in the
  // schema, so it is neither counted nor checked.
  if (descriptor.options().map_entry()) return;
  messages.push_back(&descriptor);
  // Goes down into nested messages to any depth; a message comes before the ones declared inside
  // it.
  for (int i = 0; i < descriptor.nested_type_count(); ++i) collect(*descriptor.nested_type(i), messages);
}

// The descriptors belong to the generated pool, which lives as long as the program. Copying this
// struct copies only pointers.
struct Schema {
  std::vector<const Descriptor*> messages;
  std::vector<const EnumDescriptor*> enums;
};

Schema wholeSchema() {
  Schema schema;
  // The files are listed by hand. A message in a new file is seen by the tests below only once its
  // file is added here.
  for (const char* file : {"addresses.proto", "matrix_updates.proto", "global_updates.proto",
                           "commands.proto", "queries.proto", "envelope.proto", "service.proto"}) {
    const google::protobuf::FileDescriptor* descriptor = pool().FindFileByName(file);
    if (!descriptor) throw std::runtime_error(std::string("no file ") + file);
    // Must be a non-fatal check, because the fatal ones of the framework need a function that
    // returns void.
    EXPECT_EQ(descriptor->package(), "generated");
    for (int i = 0; i < descriptor->message_type_count(); ++i)
      collect(*descriptor->message_type(i), schema.messages);
    // Takes the enums at the top level of each file; an enum declared inside a message would not
    // be collected.
    for (int i = 0; i < descriptor->enum_type_count(); ++i) schema.enums.push_back(descriptor->enum_type(i));
  }
  return schema;
}

TEST(Schema, HasItsMessagesAndEnums) {
  const Schema schema = wholeSchema();
  // Counts nested messages, but no map entries. A new message has to raise this number.
  EXPECT_EQ(schema.messages.size(), 160u);
  EXPECT_EQ(schema.enums.size(), 23u);
}

// The app's ids and indexes are uint32, so any other integer type must be entered here on purpose.
TEST(Schema, IntegersAreUint32ExceptTheFewThatAreNot) {
  const std::set<std::string> others{"generated.RgbColor.color", "generated.ContinuousMatrixUpdate.bar",
                                     "generated.ContinuousClipUpdate.sourcePositionInFrames",
                                     "generated.ContinuousClipUpdate.hypotheticalSourcePositionInFrames",
                                     "generated.NotifyAppIsReadyRequest.appCallbackAddress"};
  // The loop binds to a member of the temporary Schema, which keeps the whole object alive until
  // the loop ends.
  for (const Descriptor* descriptor : wholeSchema().messages) {
    for (int i = 0; i < descriptor->field_count(); ++i) {
      const FieldDescriptor& field = *descriptor->field(i);
      // The C++ type is coarser than the declared one: sint32 counts as INT32 and fixed32 as
      // UINT32. That makes it a good filter for integers. Enums have their own C++ type and are
      // left out.
      if (field.cpp_type() != FieldDescriptor::CPPTYPE_INT32 &&
          field.cpp_type() != FieldDescriptor::CPPTYPE_INT64 &&
          field.cpp_type() != FieldDescriptor::CPPTYPE_UINT32 &&
          field.cpp_type() != FieldDescriptor::CPPTYPE_UINT64) {
        continue;
      }
      if (others.contains(field.full_name())) continue;
      // Compares the declared type, so fixed32 fails although its C++ type is the same.
      EXPECT_EQ(field.type(), FieldDescriptor::TYPE_UINT32) << field.full_name();
    }
  }
  EXPECT_EQ(message("RgbColor").FindFieldByName("color")->type(), FieldDescriptor::TYPE_INT32);
  // sint32 and int32 encode the same number differently: with zigzag coding, -1 travels as 1.
  // Swapping the two would compile but give wrong values at the other end.
  EXPECT_EQ(message("ContinuousMatrixUpdate").FindFieldByName("bar")->type(), FieldDescriptor::TYPE_SINT32);
  EXPECT_EQ(message("ContinuousClipUpdate").FindFieldByName("sourcePositionInFrames")->type(),
            FieldDescriptor::TYPE_INT64);
  EXPECT_EQ(message("NotifyAppIsReadyRequest").FindFieldByName("appCallbackAddress")->type(),
            FieldDescriptor::TYPE_UINT64);
}

TEST(Schema, OnlyTheFieldsWhosePresenceTheAppTestsHaveExplicitPresence) {
  std::set<std::string> explicitPresence;
  for (const Descriptor* descriptor : wholeSchema().messages) {
    for (int i = 0; i < descriptor->field_count(); ++i) {
      const FieldDescriptor& field = *descriptor->field(i);
      // Looks for the keyword itself. Message fields and oneof members have presence without it,
      // and counting them would bury the few fields that matter.
      if (field.has_optional_keyword()) explicitPresence.insert(field.full_name());
    }
  }
  // An equal set catches both a lost and an added keyword. Losing one would make an unset field
  // look like 0 or an empty text.
  EXPECT_EQ(explicitPresence,
            (std::set<std::string>{
                "generated.CellAddress.columnIndex", "generated.CellAddress.rowIndex",
                "generated.TrackMidiInput.device", "generated.TrackMidiInput.channel",
                "generated.TrackMidiInput.destinationChannel", "generated.LearnState.simpleMappingTarget",
                "generated.GetClipDetailReply.reaPeaks", "generated.GetCustomInstanceDataReply.data",
                "generated.GetAppSettingsReply.appSettings", "generated.ProjectLocationInfo.path"}));
  // For a slot address, column 0 and a column that was never set are the same. The cell address
  // above can tell them apart.
  EXPECT_FALSE(message("SlotAddress").FindFieldByName("columnIndex")->has_presence());
}

// A reserved tag cannot be given to a new field, so old data under that number is never read as
// something else.
TEST(Schema, SkippedTagsAreReserved) {
  EXPECT_TRUE(message("OccasionalMatrixUpdate").IsReservedNumber(4));
  EXPECT_TRUE(message("OccasionalMatrixUpdate").IsReservedNumber(6));
  EXPECT_TRUE(message("OccasionalGlobalUpdate").IsReservedNumber(8));
  EXPECT_TRUE(message("OccasionalGlobalUpdate").IsReservedNumber(9));
  EXPECT_TRUE(message("OccasionalRondelayEngineUpdate").IsReservedNumber(2));
}

TEST(Schema, EnumsHaveTheirNumbersAndGaps) {
  struct Expected {
    // Name without the package, which the lookup adds.
    const char* name;
    int count;
    // Numbers below the highest that have no value. They must also be reserved in the schema.
    std::vector<int> gaps;
    int highest;
  };
  // The columns support each other: the count is the highest number plus one, less the gaps.
  // TriggerMatrixAction has 42 + 1 - 6 = 37 values and TriggerRowAction 13 + 1 - 1 = 13.
  const std::vector<Expected> table{
      {"TriggerGlobalAction", 2, {}, 1},
      {"TriggerInstanceAction", 10, {}, 9},
      {"TriggerMatrixAction", 37, {1, 2, 3, 4, 5, 6}, 42},
      {"TriggerTrackAction", 6, {}, 5},
      {"TriggerColumnAction", 12, {}, 11},
      {"TriggerRowAction", 13, {8}, 13},
      {"TriggerSlotAction", 17, {3}, 17},
      {"TriggerClipAction", 10, {}, 9},
      {"TriggerSequenceAction", 2, {}, 1},
      {"MatrixVolumeKind", 3, {}, 2},
      {"TrackInputMonitoring", 4, {}, 3},
      {"ColumnKind", 2, {}, 1},
      {"DragColumnAction", 1, {}, 0},
      {"DragRowAction", 3, {}, 2},
      {"DragSlotAction", 2, {}, 1},
      {"DragClipAction", 1, {}, 0},
      {"SequencerPlayState", 4, {}, 3},
      {"SlotPlayState", 11, {}, 10},
      {"ArrangementPlayState", 6, {}, 5},
      {"MidiDeviceStatus", 3, {}, 2},
      {"Severity", 3, {}, 2},
      {"Scope", 2, {}, 1},
      {"Compartment", 2, {}, 1},
  };
  // A new enum fails here until it has its row.
  EXPECT_EQ(table.size(), wholeSchema().enums.size());
  for (const Expected& expected : table) {
    SCOPED_TRACE(expected.name);
    const EnumDescriptor* descriptor = pool().FindEnumTypeByName(std::string("generated.") + expected.name);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->value_count(), expected.count);
    // Zero must exist, because an enum field that was not sent reads as 0.
    EXPECT_NE(descriptor->FindValueByNumber(0), nullptr);
    EXPECT_NE(descriptor->FindValueByNumber(expected.highest), nullptr);
    for (int gap : expected.gaps) {
      EXPECT_EQ(descriptor->FindValueByNumber(gap), nullptr);
      // A missing number alone could be assigned again later; the reservation prevents that.
      EXPECT_TRUE(descriptor->IsReservedNumber(gap));
    }
  }
  const EnumDescriptor* matrix = pool().FindEnumTypeByName("generated.TriggerMatrixAction");
  // The table checks numbers but no names, so two swapped values would go unnoticed there. These
  // samples tie names to numbers at the start, in the middle and at the end of the longest enum.
  EXPECT_EQ(matrix->FindValueByNumber(0)->name(), "TRIGGER_MATRIX_ACTION_STOP_ALL_CLIPS");
  EXPECT_EQ(matrix->FindValueByNumber(27)->name(),
            "TRIGGER_MATRIX_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING_ENTER_SILENCE_MODE_OR_PLAY_IGNITED");
  EXPECT_EQ(matrix->FindValueByNumber(42)->name(),
            "TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_CURSOR");
  // 4 is the first number after the gap at 3. If the gap were closed, the values behind it would
  // move down and this name would no longer be found at 4.
  EXPECT_EQ(pool().FindEnumTypeByName("generated.TriggerSlotAction")->FindValueByNumber(4)->name(),
            "TRIGGER_SLOT_ACTION_CLEAR");
  // The same for the gap at 8: the value after it must stay at 9.
  EXPECT_EQ(pool().FindEnumTypeByName("generated.TriggerRowAction")->FindValueByNumber(9)->name(),
            "TRIGGER_ROW_ACTION_TOGGLE_LEARN_SIMPLE_MAPPING");
}

TEST(Schema, UpdateOneofsAreNamedUpdate) {
  // Code that handles updates relies on these names, since the generated accessors of a oneof are
  // named after it, as in update_case().
  for (const char* name :
       {"OccasionalMatrixUpdate", "OccasionalTrackUpdate", "QualifiedOccasionalColumnUpdate",
        "QualifiedOccasionalRowUpdate", "QualifiedOccasionalSlotUpdate", "QualifiedOccasionalClipUpdate",
        "OccasionalGlobalUpdate", "OccasionalRondelayEngineUpdate", "OccasionalInstanceUpdate",
        "QualifiedOccasionalUnitUpdate"}) {
    // Checked first, because the name is read from index 0, which needs at least one oneof.
    ASSERT_EQ(message(name).real_oneof_decl_count(), 1) << name;
    EXPECT_EQ(message(name).oneof_decl(0)->name(), "update") << name;
  }
  // These two are no updates and have names of their own.
  EXPECT_EQ(message("TrackInput").oneof_decl(0)->name(), "input");
  EXPECT_EQ(message("FxChainLocationInfo").oneof_decl(0)->name(), "location");
  EXPECT_EQ(message("OccasionalMatrixUpdate").real_oneof_decl_count(), 1);
  // The number of different matrix updates; a new kind has to raise it.
  EXPECT_EQ(message("OccasionalMatrixUpdate").oneof_decl(0)->field_count(), 24);
  // This map field has a generated entry message, the kind that collect leaves out.
  EXPECT_TRUE(message("HostColorScheme").FindFieldByName("colors")->is_map());
}

}  // namespace
}  // namespace vornakit::test
