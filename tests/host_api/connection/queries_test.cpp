// Every query returns its reply over both transports; errors and unparsable replies fail the call.
#include "connection_test_support.h"
#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/services.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"

namespace vornakit::host_api::testing {
namespace {

using platform::ProviderContainer;

// Waits for `future` and returns its outcome.
template <class T>
platform::AsyncValue<T> await(const platform::Future<T>& future) {
  std::optional<platform::AsyncValue<T>> result;
  future.whenComplete(nullptr, [&](const platform::AsyncValue<T>& value) { result = value; });
  // A timeout is recorded as a failure without leaving the function, which still has to return
  // something. The caller then gets the loading value, which carries no reply, so its own checks
  // fail too.
  EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
  return result.value_or(platform::AsyncValue<T>::loading());
}

// Asks the query named `method` through `transport` and returns the outcome as a message.
struct QueryOutcome {
  // A successful call fills the reply and a failed one the error. For an unknown query name both
  // stay empty.
  std::unique_ptr<google::protobuf::Message> reply;
  std::exception_ptr error;
};

// Both message types are deduced from the member function pointer, so the dispatch below only has
// to name the operation. The generic request is copied into the concrete type because the
// operation accepts nothing else; protobuf aborts if the two types differ, so the name and the
// request must belong together.
template <class Reply, class Request>
QueryOutcome askTyped(platform::Future<Reply> (QueryTransport::*op)(const Request&) const,
                      const QueryTransport& transport, const google::protobuf::Message& request) {
  Request typed;
  typed.CopyFrom(request);
  auto value = await((transport.*op)(typed));
  QueryOutcome outcome;
  if (value.hasValue()) outcome.reply = std::make_unique<Reply>(value.value());
  outcome.error = value.error();
  return outcome;
}

// The test loops work with names, and C++ cannot find a method by its name at run time, hence this
// chain. A query added to the name list below needs a branch here as well, or the test fails with
// the unknown-query message.
QueryOutcome ask(const std::string& method, const QueryTransport& transport,
                 const google::protobuf::Message& request) {
  if (method == "ProveAuthenticity") return askTyped(&QueryTransport::proveAuthenticity, transport, request);
  if (method == "GetClipDetail") return askTyped(&QueryTransport::getClipDetail, transport, request);
  if (method == "GetProjectDir") return askTyped(&QueryTransport::getProjectDir, transport, request);
  if (method == "GetHostInfo") return askTyped(&QueryTransport::getHostInfo, transport, request);
  if (method == "GetArrangementInfo")
    return askTyped(&QueryTransport::getArrangementInfo, transport, request);
  if (method == "GetAppSettings") return askTyped(&QueryTransport::getAppSettings, transport, request);
  if (method == "GetCompartmentData")
    return askTyped(&QueryTransport::getCompartmentData, transport, request);
  if (method == "GetCustomInstanceData")
    return askTyped(&QueryTransport::getCustomInstanceData, transport, request);
  ADD_FAILURE() << "unknown query " << method;
  return {};
}

// Each name serves three purposes: it selects the branch in the dispatch above, it is the method
// name the gRPC test host knows, and it is the stem of the message types. GetHostInfo, for
// instance, leads to generated.GetHostInfoRequest and generated.GetHostInfoReply.
const std::vector<std::string> kQueries = {"ProveAuthenticity",  "GetClipDetail",        "GetProjectDir",
                                           "GetHostInfo",        "GetArrangementInfo",   "GetAppSettings",
                                           "GetCompartmentData", "GetCustomInstanceData"};

// The same name and seed have to give the same message again, because the tests build the expected
// value a second time instead of keeping the one that was sent.
std::unique_ptr<google::protobuf::Message> sampleReply(const std::string& method, int seed) {
  return sampleMessage("generated." + method + "Reply", seed);
}
std::unique_ptr<google::protobuf::Message> sampleQuery(const std::string& method, int seed) {
  return sampleMessage("generated." + method + "Request", seed);
}

std::string errorText(const std::exception_ptr& error) {
  return platform::describeError(error);
}

// Exceptions of other types give -1, which is outside the gRPC status codes of 0 to 16 and so
// cannot be mistaken for one.
int statusOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const GrpcStatusError& e) {
    return e.code();
  } catch (...) {
  }
  return -1;
}

// Answers each query Request with the QueryResult member one tag above its Query member, filled
// from the samples, or with an error text when `errorFor` names the query.
class EmbeddedAnswers {
 public:
  // The handler captures this object, so the object has to exist for as long as queries come in.
  // Commands are ignored; a query is either answered straight away or, while holding, stored in
  // order of arrival.
  explicit EmbeddedAnswers(test::EmbeddedTestHost& host) : host_(host) {
    host.setRequestHandler([this](const generated::Request& request) {
      if (!request.has_queryrequest() || holding_) {
        if (request.has_queryrequest()) held_.push_back(request.queryrequest());
        return;
      }
      answer(request.queryrequest());
    });
  }
  // This affects only queries that arrive afterwards. Turning the hold off does not answer the
  // stored ones; the test passes them to answer itself.
  void hold(bool hold) { holding_ = hold; }
  std::vector<generated::QueryRequest> held() const { return held_; }
  void answer(const generated::QueryRequest& query) {
    generated::Reply reply;
    auto* queryReply = reply.mutable_queryreply();
    // The copied id is what ties the reply to its call, so replies may go out in a different order
    // from the queries.
    queryReply->set_id(query.id());
    std::vector<const google::protobuf::FieldDescriptor*> set;
    query.query().GetReflection()->ListFields(query.query(), &set);
    // The first field that is set tells which query this is, so an envelope without a query member
    // must not get here.
    const auto* member = set.front();
    std::string method = member->message_type()->name();
    // Cuts the seven letters of Request from the type name: GetHostInfoRequest has 18 characters
    // and becomes GetHostInfo with 11.
    method.resize(method.size() - 7);
    auto* result = queryReply->mutable_result();
    if (method == errorFor) {
      result->set_error("The host refused " + method);
    } else {
      const auto* resultMember =
          generated::QueryResult::descriptor()->FindFieldByNumber(member->number() + 1);
      // Seed 5 is a convention with the tests below, which rebuild their expected replies from it.
      result->GetReflection()->MutableMessage(result, resultMember)->CopyFrom(*sampleReply(method, 5));
    }
    host_.deliver(reply);
  }
  // Has to be set before the query is sent, since the handler may answer during the send.
  std::string errorFor;

 private:
  test::EmbeddedTestHost& host_;
  bool holding_ = false;
  std::vector<generated::QueryRequest> held_;
};

class EmbeddedQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    activateEmbeddedMode(EmbeddedConnection{9}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
    connectEmbeddedBridge(container);
    // This listener holds the transport alive between the separate reads made by transport().
    keep = container.listen(matrixQueryTransportProvider, [](const auto&) {});
  }
  const QueryTransport& transport() { return *container.read(matrixQueryTransportProvider); }

  EmbeddedBridgeGuard guard;
  test::EmbeddedTestHost host;
  ProviderContainer container;
  platform::Subscription keep;
};

// Runs first among the embedded query tests of this binary: the process's first query id is 0.
TEST_F(EmbeddedQueries, IdsStartAtZeroAndRepliesInAnyOrderCompleteTheirOwnCalls) {
  EmbeddedAnswers answers(host);
  // Holding must begin before the first query, or it would be answered at once and the order could
  // not be reversed.
  answers.hold(true);
  generated::GetProjectDirRequest dirRequest;
  dirRequest.set_matrixid(9);
  auto dir = transport().getProjectDir(dirRequest);
  generated::GetHostInfoRequest infoRequest;
  auto info = transport().getHostInfo(infoRequest);
  // The list is read without waiting, so the test also relies on a query reaching the host before
  // the call that sends it returns.
  auto held = answers.held();
  ASSERT_EQ(held.size(), 2u);
  // The counter is the process's: it starts at 0 for the first query ever sent.
  static bool firstRun = true;
  // The flag is static, so the check for zero is made once per process. When the tests are
  // repeated in one process the counter has moved on, and only the distance between the two ids
  // can still be checked.
  if (std::exchange(firstRun, false)) {
    EXPECT_EQ(held[0].id(), 0u);
  }
  // The ids come from one counter shared by different kinds of query, not from a counter per kind.
  EXPECT_EQ(held[1].id(), held[0].id() + 1);
  EXPECT_TRUE(held[0].query().has_getprojectdir());
  EXPECT_TRUE(held[1].query().has_gethostinfo());
  // The later query is answered first. Matching replies by order of sending would hand the host
  // info to the project directory call.
  answers.answer(held[1]);
  answers.answer(held[0]);
  const auto infoValue = await(info);
  const auto dirValue = await(dir);
  ASSERT_TRUE(infoValue.hasValue());
  ASSERT_TRUE(dirValue.hasValue());
  EXPECT_TRUE(sameMessage(infoValue.value(), *sampleReply("GetHostInfo", 5)));
  EXPECT_TRUE(sameMessage(dirValue.value(), *sampleReply("GetProjectDir", 5)));
}

TEST_F(EmbeddedQueries, EveryQueryReturnsItsReply) {
  EmbeddedAnswers answers(host);
  for (const auto& method : kQueries) {
    SCOPED_TRACE(method);
    // Removes the activation's announcement and the query of the previous round, so that exactly
    // one request must remain below.
    host.clearRequests();
    const auto request = sampleQuery(method, 3);
    const auto outcome = ask(method, transport(), *request);
    ASSERT_NE(outcome.reply, nullptr) << errorText(outcome.error);
    EXPECT_TRUE(sameMessage(*outcome.reply, *sampleReply(method, 5)));
    const auto requests = host.requests();
    ASSERT_EQ(requests.size(), 1u);
    // The 9 is the id given at activation; it belongs in the envelope even for queries whose own
    // message has no such field.
    EXPECT_EQ(requests[0].instanceid(), 9u);
    std::vector<const google::protobuf::FieldDescriptor*> set;
    const auto& query = requests[0].queryrequest().query();
    query.GetReflection()->ListFields(query, &set);
    // Exactly one member may be set, and it has to carry the caller's request unchanged.
    ASSERT_EQ(set.size(), 1u);
    EXPECT_TRUE(sameMessage(query.GetReflection()->GetMessage(query, set[0]), *request));
  }
}

TEST_F(EmbeddedQueries, AnErrorResultShowsTheNotificationAndFailsTheCall) {
  NotificationCapture notifications(container);
  EmbeddedAnswers answers(host);
  answers.errorFor = "GetAppSettings";
  const auto outcome = ask("GetAppSettings", transport(), generated::GetAppSettingsRequest());
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(errorText(outcome.error), "The host refused GetAppSettings");
  // The error takes two ways at once: the user sees one notification and the caller gets a failed
  // future with the same text.
  ASSERT_EQ(notifications.shown.size(), 1u);
  EXPECT_EQ(notifications.shown[0], errorNotification("The host refused GetAppSettings"));
  EXPECT_EQ(notifications.shown[0].duration, std::chrono::milliseconds(4000));
}

TEST_F(EmbeddedQueries, AnotherQuerysResultMemberReadsAsTheDefaultReply) {
  host.setRequestHandler([this](const generated::Request& request) {
    if (!request.has_queryrequest()) return;
    generated::Reply reply;
    reply.mutable_queryreply()->set_id(request.queryrequest().id());
    // The id is right but the member belongs to another query. Reading the arrangement member that
    // was not set yields protobuf's default message, so the call succeeds with clean at false.
    reply.mutable_queryreply()->mutable_result()->mutable_gethostinforeply()->set_apiversion("16.0.0");
    host.deliver(reply);
  });
  generated::GetArrangementInfoRequest request;
  request.set_matrixid(9);
  const auto value = await(transport().getArrangementInfo(request));
  ASSERT_TRUE(value.hasValue());
  EXPECT_FALSE(value.value().clean());
}

TEST_F(EmbeddedQueries, AReplyForAnUnknownIdIsIgnored) {
  ErrorCapture errors;
  generated::Reply reply;
  // The id fits into 32 unsigned bits but lies far beyond what the counter reaches in a test run,
  // so no call is waiting for it.
  reply.mutable_queryreply()->set_id(4000000000u);
  // An error result is the most telling choice: if it were matched to a call, a notification would
  // appear.
  reply.mutable_queryreply()->mutable_result()->set_error("late");
  NotificationCapture notifications(container);
  host.deliver(reply);
  ASSERT_TRUE(host.waitForDeliveries(1));
  // Delivery only means that the block was handed over, so extra time is given for an unwanted
  // effect to surface.
  pumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(notifications.shown.empty());
  EXPECT_TRUE(errors.errors().empty());
}

class GrpcQueries : public ::testing::Test {
 protected:
  // The port is read from the host here, so the host has to be declared before the container.
  GrpcQueries()
      : container({connectionTargetProvider.overrideWithValue(
            ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}})}) {
    keep = container.listen(matrixQueryTransportProvider, [](const auto&) {});
  }
  const QueryTransport& transport() { return *container.read(matrixQueryTransportProvider); }

  test::TestHost host;
  ProviderContainer container;
  platform::Subscription keep;
};

TEST_F(GrpcQueries, EveryQueryReturnsItsReply) {
  for (const auto& method : kQueries) {
    SCOPED_TRACE(method);
    // Status 0 means success, followed by an empty status message and the encoded reply. The
    // request below uses another seed, so a request echoed back would not pass for the reply.
    host.setAnswer(method, test::Answer{0, {}, sampleReply(method, 11)->SerializeAsString()});
    const auto request = sampleQuery(method, 2);
    const auto outcome = ask(method, transport(), *request);
    ASSERT_NE(outcome.reply, nullptr) << errorText(outcome.error);
    EXPECT_TRUE(sameMessage(*outcome.reply, *sampleReply(method, 11)));
    // No clearing is needed between rounds, since each method occurs once in the list.
    ASSERT_EQ(host.callCount(method), 1u);
    // The bytes that reached the host are parsed into a new message of the request's own type,
    // which checks what was really sent.
    auto received = newMessage(request->GetDescriptor()->full_name());
    ASSERT_TRUE(received->ParseFromString(host.calls(method).front().request));
    EXPECT_TRUE(sameMessage(*received, *request));
  }
}

TEST_F(GrpcQueries, AnUnparsableReplyFailsWithDataLoss) {
  // The host reports success here; the failure arises on the client when it decodes the bytes, and
  // it must surface as status 15, data loss.
  host.setAnswer("GetAppSettings", test::Answer{0, {}, std::string(test::kUnparsableBytes)});
  const auto outcome = ask("GetAppSettings", transport(), generated::GetAppSettingsRequest());
  ASSERT_TRUE(outcome.error);
  EXPECT_EQ(statusOf(outcome.error), 15);
  try {
    // Thrown once more because the helper above returns only the code, and the text matters here
    // as well.
    std::rethrow_exception(outcome.error);
  } catch (const GrpcStatusError& e) {
    EXPECT_EQ(e.message(), "Error parsing response");
  }
}

TEST_F(GrpcQueries, AFailedCallFailsTheQueryWithItsStatus) {
  // The host's own code, 5 for not found, has to reach the caller without being translated.
  host.setAnswer("GetProjectDir", test::Answer::status(5, "no project"));
  const auto outcome = ask("GetProjectDir", transport(), generated::GetProjectDirRequest());
  EXPECT_EQ(statusOf(outcome.error), 5);
}

TEST_F(GrpcQueries, AQueryWaitsForAHostThatIsNotThereYet) {
  host.stop();
  // The query is sent while nothing is listening. It must stay pending instead of failing as
  // unavailable, and complete once the host is up.
  auto future = transport().getHostInfo(generated::GetHostInfoRequest());
  pumpFor(std::chrono::milliseconds(300));
  EXPECT_FALSE(future.isReady());
  host.start();
  const auto value = await(future);
  ASSERT_TRUE(value.hasValue()) << value.errorText();
  EXPECT_EQ(value.value().apiversion(), "16.0.0");
}

TEST_F(GrpcQueries, MatrixServiceQueriesCarryItsMatrixId) {
  // The key is text while the requests carry a number, so "12" has to arrive as 12. It is set
  // before the service is first built.
  container.set(currentInstanceKeyProvider, std::optional<std::string>("12"));
  auto keepService = container.listen(matrixServiceProvider, [](const auto&) {});
  generated::GetProjectDirReply dir;
  host.setAnswer("GetProjectDir", test::Answer::of(generated::GetProjectDirReply()));
  // The service returns the bare path taken from the reply, not the reply message.
  const auto path = await(container.read(matrixServiceProvider)->getProjectDir());
  ASSERT_TRUE(path.hasValue());
  EXPECT_EQ(path.value(), "");
  EXPECT_EQ(host.calls("GetProjectDir").front().as<generated::GetProjectDirRequest>().matrixid(), 12u);
  const auto detail = await(container.read(matrixServiceProvider)->getClipDetail("clip-1"));
  ASSERT_TRUE(detail.hasValue());
  const auto clipRequest = host.calls("GetClipDetail").front().as<generated::GetClipDetailRequest>();
  // In this request the matrix id is nested beside the clip id instead of being a field of the
  // request itself.
  EXPECT_EQ(clipRequest.clipid().matrixid(), 12u);
  EXPECT_EQ(clipRequest.clipid().clipid(), "clip-1");
  const auto arrangement = await(container.read(matrixServiceProvider)->getArrangementInfo());
  ASSERT_TRUE(arrangement.hasValue());
  EXPECT_EQ(host.calls("GetArrangementInfo").front().as<generated::GetArrangementInfoRequest>().matrixid(),
            12u);
}

}  // namespace
}  // namespace vornakit::host_api::testing
