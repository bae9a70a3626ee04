/*
 * Tests the version check in two ways: Parse on literal texts, and CheckForNewVersion against a
 * CTestHttpServer whose address is handed over in an environment variable. The results mean the
 * same throughout: 2 for an announced version above the running one, 1 for text that announces
 * nothing newer, 0 when there was no text to read. The server tests share a fixture that sets the
 * variable for a check and removes it after the test.
 */
#include "app/UpdateCheck.h"

#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

// Kept inside this file's namespace so that it does not reach the next file
// of a unity batch.
namespace update_check_test {

using namespace std::string_literals;

// A record is a key, three version numbers and an address, each closed by a bar. The first key is
// the beginning of the second, so a search for LantaraPro has to pass over the first line.
const char* const c_record = "Lantara|1|0|0|https://example.invalid/l|\n"
                             "LantaraPro|2|0|0|https://example.invalid/pro.deb|\n";

struct ParseCase {
    // Becomes the end of the test's name, so GoogleTest needs it to be unique and free of blanks
    // and punctuation.
    const char* name;
    std::string text;
    CVersion running;
    int result;
    CVersion announced;
    std::string url;
};

class UpdateCheckParse : public testing::TestWithParam<ParseCase> {};

TEST_P(UpdateCheckParse, ReadsTheProductsRecord) {
    const ParseCase& c = GetParam();
    CUpdateCheck check("LantaraPro");
    EXPECT_EQ(check.Parse(c.text, c.running), c.result);
    // The announced version is kept even when it is not newer: in the row "Newer", 2.0.1 is
    // running and the result is 1, yet 2.0.0 is still reported.
    EXPECT_EQ(check.GetVersion(), c.announced);
    EXPECT_EQ(check.GetUrl(), c.url);
}

const std::string c_url = "https://example.invalid/pro.deb";

// Numbers are read as far as their digits go: "3rc", "1 beta" and "7x" give 3.1.7, while "x", "-1"
// and an empty field give 0. Too large a number stops at 4294967295. In "Truncated" the text ends
// after 2|1, and the last field serves again for the third number, giving 2.1.1; as an address,
// "1" is refused. A refused address leaves the result at 2 and just empties the URL. The s suffix
// in "Binary" keeps the null bytes, which would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateCheckParse,
    testing::Values(
        ParseCase{"Older", c_record, CVersion(1, 9, 9), 2, CVersion(2, 0, 0), c_url},
        ParseCase{"Same", c_record, CVersion(2, 0, 0), 1, CVersion(2, 0, 0), c_url},
        ParseCase{"Newer", c_record, CVersion(2, 0, 1), 1, CVersion(2, 0, 0), c_url},
        ParseCase{"Empty", "", CVersion(1, 0, 0), 0, CVersion(), ""},
        ParseCase{"NoKey", "Lantara|9|0|0|x|", CVersion(1, 0, 0), 1, CVersion(), ""},
        // Case matters, and the first occurrence is read even inside a longer name.
        ParseCase{"OtherCase", "lantarapro|9|0|0|http://a/|", CVersion(1, 0, 0), 1, CVersion(), ""},
        ParseCase{"InsideLongerName", "LantaraProMax|3|1|0|http://a/max|\nLantaraPro|2|0|0|http://a/pro|",
                  CVersion(1, 0, 0), 2, CVersion(3, 1, 0), "http://a/max"},
        ParseCase{"UrlToTheEnd", "LantaraPro|2|0|0|http://a/pro.deb", CVersion(1, 0, 0), 2, CVersion(2, 0, 0),
                  "http://a/pro.deb"},
        ParseCase{"TrailingText", "LantaraPro|3rc|1 beta|7x|http://a/b|rest", CVersion(1, 0, 0), 2, CVersion(3, 1, 7),
                  "http://a/b"},
        ParseCase{"NonNumeric", "LantaraPro|x|-1||http://a/b|", CVersion(0, 0, 0), 1, CVersion(), "http://a/b"},
        ParseCase{"Saturates", "LantaraPro|99999999999|0|0|http://a/b|", CVersion(1, 0, 0), 2,
                  CVersion(4294967295u, 0, 0), "http://a/b"},
        // Without a "|" every field is the key again and no number is found.
        ParseCase{"NoBar", "LantaraPro 2.0.0", CVersion(1, 0, 0), 1, CVersion(), ""},
        ParseCase{"Truncated", "LantaraPro|2|1", CVersion(1, 0, 0), 2, CVersion(2, 1, 1), ""},
        ParseCase{"Binary", "\0\xff\x01LantaraPro|5|\0|0|http://a/|"s, CVersion(1, 0, 0), 2, CVersion(5, 0, 0),
                  "http://a/"},
        // The address is opened as a browser link: only a plain web address is kept.
        ParseCase{"LineEndsInUrl", "LantaraPro|2|0|0|http://a/pro\nOther|1|0|0|x|", CVersion(1, 0, 0), 2,
                  CVersion(2, 0, 0), ""},
        ParseCase{"BlankInUrl", "LantaraPro|2|0|0|http://a/ b|", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""},
        ParseCase{"TabInUrl", "LantaraPro|2|0|0|http://a/\tb|", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""},
        ParseCase{"DeleteInUrl", "LantaraPro|2|0|0|http://a/\x7f|", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""},
        ParseCase{"FileUrl", "LantaraPro|2|0|0|file:///etc/passwd|", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""},
        ParseCase{"ScriptUrl", "LantaraPro|2|0|0|javascript:alert(1)|", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""},
        ParseCase{"SchemeOnly", "LantaraPro|2|0|0|https//a|", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""},
        ParseCase{"EmptyUrl", "LantaraPro|2|0|0||", CVersion(1, 0, 0), 2, CVersion(2, 0, 0), ""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(UpdateCheck, BuiltInAddressIsAPlaceholderUnlessOverridden) {
    // A value inherited from the caller's environment would hide the built-in address.
    unsetenv(CUpdateCheck::c_url_variable);
    const std::string builtIn = CUpdateCheck::GetAddress();
    // rfind with position 0 tries just the start of the string, so a result of 0 means that the
    // text begins with the prefix.
    EXPECT_EQ(builtIn.rfind("https://", 0), 0u);
    EXPECT_NE(builtIn.find(".invalid/versions/versions.txt"), std::string::npos);
    setenv(CUpdateCheck::c_url_variable, "", 1);
    // A variable that is set but empty counts as not set.
    EXPECT_EQ(CUpdateCheck::GetAddress(), builtIn);
    setenv(CUpdateCheck::c_url_variable, "http://127.0.0.1:1/v.txt", 1);
    EXPECT_EQ(CUpdateCheck::GetAddress(), "http://127.0.0.1:1/v.txt");
    // This test has no fixture to clean up after it, so it removes the variable itself.
    unsetenv(CUpdateCheck::c_url_variable);
}

// Checks against a server on a thread of the test.
class UpdateCheckServer : public testing::Test {
protected:
    // GoogleTest calls this even when a failed ASSERT has ended the test early, so the address of
    // a closed server does not linger.
    void TearDown() override { unsetenv(CUpdateCheck::c_url_variable); }

    // Runs one check against the server, with the path given.
    int Check(CTestHttpServer& server, CUpdateCheck& check, const CVersion& running = CVersion(1, 9, 9),
              const std::string& path = "/versions/versions.txt") {
        // Port 0 means that the server's setup failed. EXPECT is used because ASSERT needs a
        // function returning void.
        EXPECT_NE(server.GetPort(), 0);
        // The last argument makes setenv replace the address left by an earlier round of the same
        // test.
        setenv(CUpdateCheck::c_url_variable, server.GetUrl(path).c_str(), 1);
        return check.CheckForNewVersion(running);
    }

    static CTestHttpServer::THandler Answer(const std::string& bytes) {
        // The bytes are captured by value because the handler runs later, on the server's thread,
        // when the argument of Answer may be gone.
        return [bytes](CTestHttpServer&, int socket, const std::string&) { CTestHttpServer::SendAll(socket, bytes); };
    }
};

TEST_F(UpdateCheckServer, FetchesAndComparesTheRecord) {
    CTestHttpServer server(Answer(CTestHttpServer::Reply(c_record)));
    const struct {
        CVersion running;
        int result;
    } cases[] = {{CVersion(1, 9, 9), 2}, {CVersion(2, 0, 0), 1}, {CVersion(2, 0, 1), 1}};
    for (const auto& c : cases) {
        CUpdateCheck check("LantaraPro");
        EXPECT_EQ(Check(server, check, c.running), c.result);
        EXPECT_EQ(check.GetVersion(), CVersion(2, 0, 0));
        EXPECT_EQ(check.GetUrl(), "https://example.invalid/pro.deb");
    }
    const std::vector<std::string> requests = server.GetRequests();
    // Ends the test on a wrong count, since requests[0] is read next and must exist.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].rfind("GET /versions/versions.txt HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[0].find("\r\nUser-Agent: libcurl-agent/1.0\r\n"), std::string::npos);
}

TEST_F(UpdateCheckServer, RepliesWithoutARecord) {
    // The status code does not decide the result: the 404 page is text without the key and gives
    // 1, like any other such body. An empty body gives 0, the same as a connection closed without
    // an answer or a reply that is not HTTP.
    const struct {
        const char* name;
        std::string reply;
        int result;
    } cases[] = {
        {"empty body", CTestHttpServer::Reply(""), 0},
        {"no key", CTestHttpServer::Reply("Lantara|9|0|0|http://a/|"), 1},
        {"error page", CTestHttpServer::Reply("<html>Not Found LantaraX</html>", "404 Not Found"), 1},
        {"binary", CTestHttpServer::Reply("\0\x01\xfe\xff|||"s), 1},
        {"no answer at all", "", 0},
        {"not http", "SSH-2.0-OpenSSH\r\n", 0},
    };
    for (const auto& c : cases) {
        // Each row needs its own server because the reply is fixed in the handler.
        CTestHttpServer server(Answer(c.reply));
        CUpdateCheck check("LantaraPro");
        EXPECT_EQ(Check(server, check), c.result) << c.name;
        EXPECT_EQ(check.GetVersion(), CVersion()) << c.name;
        EXPECT_EQ(check.GetUrl(), "") << c.name;
    }
}

TEST_F(UpdateCheckServer, RedirectIsNotFollowed) {
    // The handler takes the Location address from the server passed to it, as the port is not
    // known until the server listens.
    CTestHttpServer server([](CTestHttpServer& self, int socket, const std::string& request) {
        if (request.rfind("GET /moved", 0) == 0) {
            CTestHttpServer::SendAll(
                socket, CTestHttpServer::Reply("Moved", "302 Found", "Location: " + self.GetUrl("/list") + "\r\n"));
        } else {
            CTestHttpServer::SendAll(socket, CTestHttpServer::Reply(c_record));
        }
    });
    CUpdateCheck check("LantaraPro");
    // The body "Moved" has no key, hence 1. Had the client gone on to /list, it would have found
    // 2.0.0 above the running 1.0.0, returned 2 and left two requests in the log.
    EXPECT_EQ(Check(server, check, CVersion(1, 0, 0), "/moved"), 1);
    EXPECT_EQ(check.GetVersion(), CVersion());
    EXPECT_EQ(server.GetRequests().size(), 1u);
}

TEST_F(UpdateCheckServer, OnlyWebAddressesAreFetched) {
    CUpdateCheck check("LantaraPro");
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/versions.txt", "dict://127.0.0.1/"}) {
        setenv(CUpdateCheck::c_url_variable, address, 1);
        // If a readable file were fetched, its text without the key would give 1, so 0 shows that
        // it was not read.
        EXPECT_EQ(check.CheckForNewVersion(CVersion(1, 0, 0)), 0) << address;
    }
}

TEST_F(UpdateCheckServer, CutAndOversizedRepliesAreReadAsFarAsTheyGo) {
    const std::string record = "LantaraPro|2|0|0|http://a/pro|";
    // This makes 3 * 1048576 = 3145728 bytes, none of which can be part of the key.
    const std::string filler(3u << 20, 'x');
    // In "cut" 30 of the 1000 promised bytes arrive, and they are parsed all the same. With the
    // record in front of the filler, giving up on the rest does not discard what was already read.
    const struct {
        const char* name;
        std::string reply;
        int result;
    } cases[] = {
        // The connection ends after half the promised body.
        {"cut", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + record, 2},
        {"record before megabytes", CTestHttpServer::Reply(record + filler), 2},
        // Reading stops at the limit, so a record behind it is never seen.
        {"record behind megabytes", CTestHttpServer::Reply(filler + record), 1},
    };
    for (const auto& c : cases) {
        CTestHttpServer server(Answer(c.reply));
        CUpdateCheck check("LantaraPro");
        EXPECT_EQ(Check(server, check), c.result) << c.name;
    }
}

TEST_F(UpdateCheckServer, SilentServerGivesNothingOnceTheTimeOutsExpire) {
    // Keeps the connection open without a byte until the server is destroyed at the end of the
    // test, so the check can return just by its own time limit.
    CTestHttpServer server([](CTestHttpServer& self, int, const std::string&) {
        while (!self.Stopping()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    CUpdateCheck check("LantaraPro");
    // The steady clock is not moved by changes to the system time, so the limit of 15 seconds
    // measures real waiting.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Check(server, check), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

} // namespace update_check_test
