/*
 * Tests the runtime endpoint at two levels: through Runtime() with the local services, where the
 * answer arrives as the scene steps, and through HttpGet over real sockets on this machine. An
 * HTTP error shows in the status of the response, while a lost connection or a time-out shows in
 * its outcome.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/date_time.h"
#include "platform/runtime/http_client.h"
#include "platform/runtime/runtime_server.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;
using Outcome = RuntimeResponse::Outcome;

namespace {

// Makes one request and returns its only answer, which must not come during the call but within
// two steps. The callback refers to the local vector, so a later answer would have nowhere to go;
// if none came, at(0) throws.
RuntimeResponse Ask(TestScene& scene, RuntimeAuthorization authorization = RuntimeAuthorization::None) {
    std::vector<RuntimeResponse> answers;
    Runtime().Request(authorization,
                      Action<RuntimeResponse>::Unowned([&](RuntimeResponse answer) { answers.push_back(answer); }));
    EXPECT_TRUE(answers.empty());
    scene.Step(2);
    EXPECT_EQ(answers.size(), 1);
    return answers.at(0);
}

}  // namespace

TEST(RuntimeEndpoint, AnswersWithTheTimeInItsFixedPlace) {
    TestServices services;
    TestScene scene;
    DeviceClock::Simulate(DateTime::FromUnixSeconds(1'800'000'000));
    const RuntimeResponse answer = Ask(scene, RuntimeAuthorization::Bearer);
    EXPECT_TRUE(answer.Succeeded());
    EXPECT_EQ(answer.body, R"({"timestamp":1800000000,"country":"ZZ"})");
}

TEST(RuntimeEndpoint, FailsByStatusOrByConnectionIndependently) {
    TestServices services;
    TestScene scene;
    services.runtime.SetRequestsFail(true);
    // A server that answers with errors still counts as reachable, so the two switches are tried
    // one at a time.
    EXPECT_TRUE(Runtime().Reachable());
    EXPECT_EQ(Ask(scene).status, 500);

    services.runtime.SetRequestsFail(false);
    services.runtime.SetReachable(false);
    EXPECT_EQ(Ask(scene).outcome, Outcome::NoConnection);

    services.runtime.SetReachable(true);
    EXPECT_TRUE(Ask(scene).Succeeded());
}

TEST(HttpClient, SendsItsTokenAndSpeaksNothingButHttp) {
    const RuntimeServer server("right");
    EXPECT_EQ(HttpGet({server.Address(), "right"}).status, 200);
    EXPECT_EQ(HttpGet({server.Address(), "wrong"}).status, 401);
    // Another scheme is reported as a missing connection, and no file is read.
    EXPECT_EQ(HttpGet({"file:///etc/passwd"}).outcome, Outcome::NoConnection);

    // This address reaches the same server, but is not known to be this machine.
    const std::string elsewhere = ReplaceAll(server.Address(), "127.0.0.1", "[::ffff:127.0.0.1]");
    EXPECT_EQ(HttpGet({elsewhere, "right"}).outcome, Outcome::NoConnection);
}

TEST(HttpClient, TellsATimeOutFromAMissingConnection) {
    // The server takes a free port but is never told to serve, so the request gets no reply and
    // runs into its limit of 50 ms.
    httplib::Server deaf;
    const int port = deaf.bind_to_any_port("127.0.0.1");
    EXPECT_EQ(HttpGet({.address = Format("http://127.0.0.1:{0}/", port), .timeout = 50ms}).outcome, Outcome::TimedOut);
}
