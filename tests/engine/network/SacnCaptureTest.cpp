/*
 * Sends two sACN universes over loopback and checks, with tshark as an independent decoder, that
 * the packets on the wire carry what was set. One tshark child captures into a file while a
 * receiver in both multicast groups confirms that datagrams arrive; further tshark runs then read
 * the file for malformed packets, header fields and channel values. The capture must be running
 * before the sender is enabled, and stopped before the file is read. Without multicast on lo or
 * without tshark the test skips, or fails in CI.
 */
#include "engine/network/sAcnManager.h"

#include "engine/network/SacnTestSupport.h"
#include "engine/network/UniverseTestSupport.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace sacn_capture_test {

// A child process whose standard output the test reads; started without a
// shell, so no argument is ever interpreted.
class CSacnChild {
public:
    explicit CSacnChild(const std::vector<std::string>& arguments) {
        int out[2];
        // Both ends close on exec. The dup2 below gives the child descriptor 1 without that flag,
        // so standard output is the one end it keeps.
        if (pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const std::string& a : arguments) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        // The call returns an error number and may leave the pid unspecified on failure, so m_pid
        // is put back to -1 for Started() and Stop().
        if (posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        // The parent's copy of the write end is closed as well: while it stayed open, a read would
        // never see the end of the output after the child exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        m_out = out[0];
    }
    ~CSacnChild() {
        Stop();
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    CSacnChild(const CSacnChild&) = delete;
    CSacnChild& operator=(const CSacnChild&) = delete;

    bool Started() const { return m_pid > 0; }
    // Whatever arrived within the time.
    std::string Read(int timeoutMs) {
        std::string text;
        pollfd fd{m_out, POLLIN, 0};
        char buffer[4096];
        // Only the first wait uses the full time-out. After a chunk has arrived it drops to 0, so
        // the rest of what is queued is taken without waiting again.
        while (::poll(&fd, 1, timeoutMs) > 0) {
            const ssize_t got = ::read(m_out, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
            timeoutMs = 0;
        }
        return text;
    }
    // Everything to the end, then the exit status.
    int Finish(std::string& text) {
        // The pipe is emptied before the wait, because a child blocked on a full pipe would never
        // exit.
        for (;;) {
            char buffer[4096];
            const ssize_t got = ::read(m_out, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<size_t>(got));
        }
        int status = -1;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }
    // SIGINT lets tshark end its capture in order, and the wait makes sure it is gone before the
    // caller opens its file. With m_pid at -1 a second call, such as the destructor's, does
    // nothing.
    void Stop() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGINT);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
};

std::string SacnRun(const std::vector<std::string>& arguments) {
    CSacnChild child(arguments);
    std::string text;
    if (child.Started()) {
        child.Finish(text);
    }
    return text;
}

std::vector<std::string> SacnLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

class SacnCapture : public UniverseTestBase, public testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // The macro evaluates `why` only after the condition has failed, so it sees the text that
        // the call has just filled in.
        SACN_REQUIRE(SacnLoopbackMulticast(why), why);
        SACN_REQUIRE(system("command -v tshark >/dev/null 2>&1") == 0, std::string("tshark is not installed"));
        m_folder = std::filesystem::path(std::getenv("HOME")) / "capture";
        std::filesystem::create_directories(m_folder);
    }

    CServersOn m_on;
    std::filesystem::path m_folder;
};

TEST_F(SacnCapture, TsharkDecodesTheSendersPacketsAsSent) {
    CSacnReceiver receiver(FreeUdpPort());
    ASSERT_TRUE(receiver.Join("239.255.0.1"));
    ASSERT_TRUE(receiver.Join("239.255.1.2"));
    CTestUdpSocket probe;
    const uint16_t probe_port = FreeUdpPort();
    const std::string file = (m_folder / "sacn.pcapng").string();
    // With other loopback traffic filtered out and the sender still off, any line tshark prints
    // while the probes run means that it is capturing.
    const std::string filter =
        "udp port " + std::to_string(receiver.Port()) + " or udp port " + std::to_string(probe_port);
    // -P prints a summary line per packet even though -w writes to a file, and -l flushes each
    // one, so the pipe shows progress at once.
    CSacnChild capture({"tshark", "-i", "lo", "-l", "-P", "-w", file, "-f", filter});
    SACN_REQUIRE(capture.Started(), std::string("tshark did not start"));
    // tshark needs a moment before it captures: wait until a probe shows up.
    bool capturing = false;
    for (int tries = 0; tries < 100 && !capturing; ++tries) {
        probe.SendTo(probe_port, "probe");
        capturing = !capture.Read(100).empty();
    }
    SACN_REQUIRE(capturing, std::string("tshark captures nothing on lo"));

    CUniverse* first = Universes().Add(false);
    first->SetsAcnUniverse(1);
    first->SetsAcnEnabled(true);
    CUniverse* second = Universes().Add(false);
    second->SetsAcnUniverse(258);
    second->SetsAcnEnabled(true);
    for (unsigned i = 0; i < 512; ++i) {
        // The cast wraps the values: i = 86 gives 258, stored as 2. In the second universe channel
        // 255 is 0 and channel 256 starts again at 255.
        first->SetChannel(i, static_cast<unsigned char>(i * 3));
        second->SetChannel(i, static_cast<unsigned char>(255 - i));
    }
    Universes().OnClock(0.025f);
    CsAcnManager& sender = *m_engine.GetsAcnManager();
    sender.SetPort(FreeUdpPort());
    // The destination is set before the sender is enabled, so that its first packets already go to
    // the receiver's port.
    sender.SetDestinationPort(receiver.Port());
    sender.SetSourceName("Capture Test");
    sender.SetEnabled(true);
    std::vector<unsigned char> data;
    std::string group;
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(receiver.Receive(data, group));
    }
    sender.SetEnabled(false);
    // Stopped only once tshark has seen them, or they may miss the file.
    const std::string to_receiver = "→ " + std::to_string(receiver.Port());
    // Summary lines show "source → destination" ports, so probes still in the pipe are not
    // counted. The loop gives up after about 10 s.
    size_t seen = 0;
    for (int tries = 0; tries < 50 && seen < 6; ++tries) {
        for (const std::string& line : SacnLines(capture.Read(200))) {
            seen += line.find(to_receiver) != std::string::npos ? 1 : 0;
        }
    }
    capture.Stop();

    // The port is a random one, so tshark has to recognise sACN by its content, through the
    // heuristic, rather than by port number.
    const std::vector<std::string> options = {"tshark", "-r", file, "--enable-heuristic", "acn", "-o",
                                              "acn.dmx_enable:TRUE"};
    std::vector<std::string> malformed = options;
    malformed.insert(malformed.end(), {"-Y", "_ws.malformed"});
    EXPECT_TRUE(SacnLines(SacnRun(malformed)).empty());

    std::vector<std::string> fields = options;
    fields.insert(fields.end(), {"-Y", "acn.dmx.universe", "-T", "fields", "-E", "separator=;", "-e",
                                 "acn.dmx.universe", "-e", "acn.dmx.seq_number", "-e", "acn.dmx.source_name", "-e",
                                 "acn.dmx.count"});
    const auto rows = SacnLines(SacnRun(fields));
    // More than six is fine: the sender may have sent again before it was disabled.
    ASSERT_GE(rows.size(), 6u) << SacnRun({"tshark", "-r", file});
    std::map<std::string, std::vector<int>> sequences;
    for (const std::string& row : rows) {
        std::vector<std::string> cells;
        std::istringstream in(row);
        for (std::string cell; std::getline(in, cell, ';');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 4u) << row;
        EXPECT_TRUE(cells[0] == "1" || cells[0] == "258") << row;
        EXPECT_EQ(cells[2], "Capture Test");
        // 512 channel values plus the START code in front of them.
        EXPECT_EQ(cells[3], "513");
        // Each universe is checked as a sequence of its own, since packets of the two are mixed in
        // the file.
        sequences[cells[0]].push_back(std::stoi(cells[1]));
    }
    for (const auto& [universe, numbers] : sequences) {
        for (size_t i = 1; i < numbers.size(); ++i) {
            // The number is one byte, so 255 is followed by 0. The first one captured may be
            // anything.
            EXPECT_EQ(numbers[i], (numbers[i - 1] + 1) % 256) << universe;
        }
    }

    // The values, from the detail view: rows "001-020: v v ... | v ...".
    std::vector<std::string> detail = options;
    // Zeros are asked for as numbers because channels 255 and 511 hold 0 and the parse below takes
    // only integers.
    detail.insert(detail.end(), {"-Y", "acn.dmx.universe == 258", "-O", "acn", "-o", "acn.dmx_display_view:Decimal",
                                 "-o", "acn.dmx_display_zeros:TRUE"});
    const std::string text = SacnRun(detail);
    std::vector<int> values;
    for (std::string line : SacnLines(text)) {
        line.erase(0, line.find_first_not_of(' '));
        const size_t colon = line.find(": ");
        // In "001-020: 255 254" the dash is at 3 and the first character that is neither digit nor
        // dash is the colon at 7, so the row is kept. A line that begins with a word fails this
        // and is passed over.
        if (colon == std::string::npos || line.find('-') != 3 || line.find_first_not_of("0123456789-") != colon) {
            continue;
        }
        // Extraction of an int would stop at the bar, and the second half of the row would be
        // lost.
        std::replace(line.begin(), line.end(), '|', ' ');
        std::istringstream in(line.substr(colon + 2));
        for (int v; in >> v;) {
            values.push_back(v);
        }
    }
    ASSERT_GE(values.size(), 512u) << text;
    // Later packets of the universe may follow in `values`; the first 512 are the ones compared.
    for (unsigned i = 0; i < 512; ++i) {
        EXPECT_EQ(values[i], static_cast<unsigned char>(255 - i)) << i;
    }
}

} // namespace sacn_capture_test
