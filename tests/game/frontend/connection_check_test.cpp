// The connection check against a loopback HTTP server the test runs itself, and its report on the
// main thread through mission selection's routine.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/host.h"
#include "game/frontend/EnableRespectivePanel.h"
#include "game/frontend/MissionSelection.h"
#include "game/frontend/connection_check.h"
#include "tests/game/frontend/loopback_server.h"

namespace {

// Polls until the check reports; the bound only keeps a broken check from hanging the test.
std::optional<bool> outcome(const game::ConnectionCheck& check) {
    // Allows about 20 seconds (4000 waits of 5 ms), far beyond the half-second timeouts used here.
    for (int i = 0; i < 4000; ++i) {
        if (auto r = check.poll()) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // An empty result equals neither true nor false, so a check that never reports fails whichever
    // outcome was expected.
    return std::nullopt;
}

struct Answer {
    // Also becomes the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    // Empty stands for a server that never answers, which leaves the check to run into its
    // timeout.
    std::optional<std::string> reply;
    bool reached;
};

class ServerAnswers : public testing::TestWithParam<Answer> {};

TEST_P(ServerAnswers, DecideTheOutcome) {
    // Declared before the check, so the server is still there when the check is destroyed.
    test::LoopbackServer server(GetParam().reply);
    game::ConnectionCheck check(server.url(), 0.5f);
    EXPECT_EQ(outcome(check), GetParam().reached);
}

// A reply by itself is not enough: 200 and 204 count as reached, while 404, 500 and text that is
// not HTTP do not.
const Answer kAnswers[] = {
    {"ok", test::LoopbackServer::reply(200), true},
    {"no_content", test::LoopbackServer::reply(204), true},
    {"not_found", test::LoopbackServer::reply(404), false},
    {"server_error", test::LoopbackServer::reply(500), false},
    {"garbage", std::string("not http at all\r\n\r\n"), false},
    {"no_answer_within_the_timeout", std::nullopt, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ServerAnswers, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<Answer>& p) { return std::string(p.param.what); });

TEST(ConnectionCheck, AsksForThePageWithAGet) {
    test::LoopbackServer server(test::LoopbackServer::reply(200));
    { game::ConnectionCheck check(server.url() + "generate", 0.5f); ASSERT_EQ(outcome(check), true); }
    // The server's address ends in a slash, so adding "generate" gives the path /generate.
    EXPECT_EQ(server.request(), "GET /generate HTTP/1.1");
}

TEST(ConnectionCheck, NothingListeningIsUnreachable) {
    // A port with no listener makes the connection itself fail, unlike the silent server above,
    // which accepts it and lets the time run out.
    game::ConnectionCheck check("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/", 0.5f);
    EXPECT_EQ(outcome(check), false);
}

TEST(ConnectionCheck, OnlyHttpAndHttpsAreAskedFor) {
    // A scheme that is turned down gives an ordinary false outcome through poll() and does not
    // throw. The file address matters because a transfer library that handles such schemes could
    // read it and report success.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        game::ConnectionCheck check(url, 0.5f);
        EXPECT_EQ(outcome(check), false) << url;
    }
}

TEST(ConnectionCheck, NeedsATimeout) {
    // The timeout must be above zero. Zero and negative values throw from the constructor, so no
    // check comes into being.
    EXPECT_THROW(game::ConnectionCheck("http://127.0.0.1/", 0), eng::Fault);
    EXPECT_THROW(game::ConnectionCheck("http://127.0.0.1/", -1), eng::Fault);
}

// The outcome reaches the callback from a routine, on the thread that runs the frames.
TEST(MissionSelectionConnection, ReportsOnTheMainThread) {
    const auto dir = std::filesystem::temp_directory_path() / ("fl-connection-" + std::to_string(::getpid()));
    {
        app::HostOptions options;
        options.dataDir = dir;
        options.fixtures = FL_FIXTURES_DIR;
        app::Host host(options);
        // Set before the menu scene is entered, so that it is in place when the scene starts. It
        // is static, so the end of the block puts it back to 0.
        EnableRespectivePanel::menuPanelNum = 3;
        host.engine().enterScene("Menu");
        MissionSelection* missions = MissionSelection::instance.get();
        ASSERT_NE(missions, nullptr);
        test::LoopbackServer server(test::LoopbackServer::reply(200));
        missions->connectionCheckUrl = server.url();
        std::optional<bool> reported;
        std::thread::id reportedOn;
        // Starting the routine does not wait for an answer; the callback runs during one of the
        // frames below and writes to these locals by reference.
        missions->startRoutine(missions->checkInternetConnection([&](bool reached) {
            reported = reached;
            reportedOn = std::this_thread::get_id();
        }));
        // The routine advances only when a frame runs, and the short sleep gives the request time
        // to finish. The loop ends at the first report, or after 4000 frames if none comes.
        for (int i = 0; i < 4000 && !reported; ++i) {
            host.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(reported, true);
        // This thread is the one that called host.frame(), so a callback made from a worker thread
        // would fail here.
        EXPECT_EQ(reportedOn, std::this_thread::get_id());
        EnableRespectivePanel::menuPanelNum = 0;
    }
    // Comes after the block so that the host is destroyed before its data folder is removed.
    std::filesystem::remove_all(dir);
}

}  // namespace
