/*
 * Checks HttpFetch, which is started once with a URL and then polled until it ends, against a
 * local server and files on disk. Results are read only after polling: body and status on success,
 * or an error that names the URL.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LoopbackServer.h"
#include "engine/cloud/HttpFetch.h"

namespace engine {
namespace {

using alleypaw::testing::LoopbackServer;

// Polls as a frame loop would, a millisecond apart; returns the number of polls until the end.
int PollToEnd(HttpFetch& fetch, int maxPolls = 5000) {
    // Counts the polls that found the fetch unfinished. At maxPolls it gives up without an error,
    // so callers must check the outcome themselves.
    int polls = 0;
    while (!fetch.Poll() && polls < maxPolls) {
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return polls;
}

TEST(HttpFetch, ReadsAnHttpAnswerWithoutBlockingThePoller) {
    LoopbackServer server;
    ASSERT_TRUE(server.ok());
    server.Set("/tables/item", {200, "hello table", 150});
    HttpFetch fetch;
    ASSERT_TRUE(fetch.Start(server.url("/tables/item")));
    EXPECT_FALSE(fetch.Poll()) << "the server holds its answer back, so the first poll cannot have it";
    EXPECT_GT(PollToEnd(fetch), 10) << "a poll that waited for the answer would end in a few polls";
    ASSERT_TRUE(fetch.ok()) << fetch.error();
    EXPECT_EQ(fetch.body(), "hello table");
    EXPECT_EQ(fetch.status(), 200);
}

TEST(HttpFetch, FailuresNameTheUrlAndLeaveNoBody) {
    LoopbackServer server;
    ASSERT_TRUE(server.ok());
    // The body is twice the 1000 bytes that the second case allows.
    server.Set("/big", {200, std::string(2000, 'x'), 0});
    const struct {
        std::string url;
        long maxBodyBytes;
        const char* reason;
    } cases[] = {
        {server.url("/missing"), 1 << 20, "HTTP 404"},
        {server.url("/big"), 1000, "larger than 1000 bytes"},
        {"file:///no/such/alleypaw/file", 1 << 20, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        HttpFetch fetch;
        HttpFetchDef def;
        def.maxBodyBytes = c.maxBodyBytes;
        // Start succeeds even for URLs that will fail; the failure appears only through polling.
        ASSERT_TRUE(fetch.Start(c.url, def));
        PollToEnd(fetch);
        EXPECT_TRUE(fetch.done());
        EXPECT_FALSE(fetch.ok());
        EXPECT_TRUE(fetch.body().empty());
        EXPECT_EQ(fetch.error().rfind(c.url + ": ", 0), 0u) << fetch.error();
        EXPECT_NE(fetch.error().find(c.reason), std::string::npos) << fetch.error();
    }
}

TEST(HttpFetch, OnlyHttpHttpsAndFileUrlsAreTaken) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "alleypaw_fetch.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // fetch reads it.
    std::ofstream(file) << "local words";
    HttpFetch local;
    ASSERT_TRUE(local.Start("file://" + file.string()));
    PollToEnd(local);
    ASSERT_TRUE(local.ok()) << local.error();
    EXPECT_EQ(local.body(), "local words");
    std::filesystem::remove(file);

    for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "dict://127.0.0.1/x"}) {
        HttpFetch fetch;
        // The result of Start is left unchecked: a scheme may be refused here or during polling,
        // as long as the fetch ends up failed with the URL in its error.
        fetch.Start(url);
        PollToEnd(fetch);
        EXPECT_FALSE(fetch.ok()) << url;
        EXPECT_NE(fetch.error().find(url), std::string::npos) << fetch.error();
    }

    HttpFetch twice;
    // The file is already removed, which does not matter: only the refusal of the second Start is
    // checked.
    twice.Start("file://" + file.string());
    EXPECT_FALSE(twice.Start("file://" + file.string())) << "a fetch is started once";
}

}  // namespace
}  // namespace engine
