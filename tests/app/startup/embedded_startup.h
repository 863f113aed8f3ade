#pragma once
// What the start-up tests in a host process share: an answering host.
#include <functional>

#include "generated/envelope.pb.h"
#include "support/embedded_test_host.h"

namespace vornakit::test {

// Replies to each query of the app with the result that `answer` fills in; a query for which it
// returns false gets no reply.
inline void answerQueries(EmbeddedTestHost& host,
                          std::function<bool(const generated::Query&, generated::QueryResult&)> answer) {
  host.setRequestHandler([&host, answer = std::move(answer)](const generated::Request& request) {
    if (!request.has_queryrequest()) return;
    generated::Reply reply;
    auto* queryReply = reply.mutable_queryreply();
    queryReply->set_id(request.queryrequest().id());
    if (answer(request.queryrequest().query(), *queryReply->mutable_result())) host.deliver(reply);
  });
}

}  // namespace vornakit::test
