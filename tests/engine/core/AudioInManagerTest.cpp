/*
 * Runs the audio input of an engine against a fake sound library and checks which streams it
 * opens, what it logs and reports, and how sample blocks become a spectrum and bars in an image.
 * Start loads the fake with devices and then builds the engine, which lists them while it is
 * constructed. Blocks reach the manager through its callback, from the test itself or from the
 * fake's stream thread, and the next OnClock turns the last one into the spectrum. Fake, logger
 * and backend factory are static, so each test starts and ends by resetting them.
 */
#include "engine/input/AudioInManager.h"
#include "app/AppTestSupport.h"
#include "base/OrvelImage.h"
#include "engine/TestEngine.h"
#include "engine/common/Options.h"
#include "support/FakeAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TAudioDevice = CFakeAudioBackend::SDevice;

constexpr unsigned c_audio_frames = CAudioInManager::c_block_frames;

// Four periods in one block of 64 frames at 44100 Hz: 2756.25 Hz, in phase
// with the block, in both channels of interleaved stereo frames; the right
// channel carries the other wave, which must not be taken.
std::vector<float> AudioStereo(bool cosine, unsigned frames = c_audio_frames) {
    std::vector<float> block;
    for (unsigned i = 0; i < frames; ++i) {
        // The phase runs on c_audio_frames whatever the length asked for, so a longer signal goes
        // on at the same pitch: 4096 frames hold 256 periods, not four stretched ones.
        const double phase = 2.0 * std::numbers::pi * 4.0 * i / c_audio_frames;
        block.push_back(static_cast<float>(cosine ? std::cos(phase) : std::sin(phase)));
        block.push_back(static_cast<float>(cosine ? std::sin(phase) : std::cos(phase)));
    }
    return block;
}

// Takes everything out of the queue and drops what other parts of the engine sent. Tests also call
// it for that effect alone, to forget earlier reports.
std::vector<CCmdItem> AudioReplies(CEngine& engine) {
    std::vector<CCmdItem> replies;
    engine.DrainToGui([&](const CCmdMacro& macro) {
        for (unsigned n = 0; n < macro.GetCount(); ++n) {
            const CCmdItem& item = macro.GetItem(n);
            if (item.GetRecepient() == TCmdRecepient::AudioInManager) {
                replies.push_back(item);
            }
        }
    });
    return replies;
}

CCmdItem AudioItem(TCmdCommand command, int index = -1, const CArg& argument = CArg()) {
    CCmdItem item(TCmdRecepient::AudioInManager, command);
    item.SetIndex(index);
    item.SetArgument1(argument);
    return item;
}

// A settings file with the audio element, read by the next engine.
void WriteAudioSettings(const std::string& device, const std::string& enable) {
    // An engine reads this file while it is being built, so the call has to come before Start.
    fs::create_directories(CApp::GetPathApplicationData());
    std::ofstream(CApp::GetPathApplicationData() / "options.xml", std::ios::binary)
        << "<?xml version=\"1.0\" ?><orvel><options><audio><device_input>" << device << "</device_input><enable_input>"
        << enable << "</enable_input></audio></options></orvel>";
}

class AudioInManager : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        CApp::i_logger = std::make_unique<CLogger>(2);
        // The file name is fixed when the logger is made, so a test that makes a new logger has to
        // set this path again.
        m_log = LogFolder() / CApp::i_logger->GetFileName();
        CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
    }
    void TearDown() override {
        // Destroying the engine closes its stream and the library, which needs the fake still in
        // its working state. The factory is set again because one test switches to the real
        // library.
        m_engine.reset();
        CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
        CFakeAudioBackend::Reset();
        CAppEnvironment::TearDown();
    }

    CTestEngine& Start(std::vector<TAudioDevice> devices) {
        // The list of devices is read once, during the engine's construction; devices given to the
        // fake later would not show up in it.
        CFakeAudioBackend::Reset(std::move(devices));
        m_engine = std::make_unique<CTestEngine>();
        return *m_engine;
    }
    CAudioInManager& Audio() { return *m_engine->GetAudioInManager(); }
    std::vector<CCmdItem> Route(const CCmdItem& item) {
        // Clears older reports first, so that what is returned was caused by this one item.
        AudioReplies(*m_engine);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->HandleCommand(macro);
        return AudioReplies(*m_engine);
    }

    std::vector<std::string> Log() const {
        // Writes the messages out to the file before it is read. Just the text after the manager's
        // own tag is kept, without what the logger puts before it.
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[AudioInManager] ";
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    fs::path m_log;
    std::unique_ptr<CTestEngine> m_engine;
};

// One device that can only record, one that can only play and one that does both, so that a
// device's number and its ability to record can be tested apart.
const std::vector<TAudioDevice> c_audio_three = {
    {.name = "In A", .inputs = 2, .outputs = 0, .latency = 0.0087},
    {.name = "Out B", .inputs = 0, .outputs = 2, .latency = 0.0},
    {.name = "Duplex C", .inputs = 4, .outputs = 4, .latency = 0.0116},
};

// The computer's own library; CI has no sound hardware.
TEST_F(AudioInManager, RealPortAudioWithoutSoundHardwareListsNothingAndOpensNothing) {
    if (fs::exists("/dev/snd")) {
        GTEST_SKIP() << "this computer has sound hardware";
    }
    // Without a factory the manager falls back to the real library.
    CAudioBackend::SetFactory(nullptr);
    m_engine = std::make_unique<CTestEngine>();
    const std::vector<CCmdItem> count = Route(AudioItem(TCmdCommand::GetCount));
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].GetArgument1().GetUnsigned(), 0u);
    // Device 0 lies past the empty list and -1 asks for the default input, so both ways of naming
    // a missing device are tried.
    for (int device : {0, -1}) {
        // The library may write to stderr while it looks for hardware. The text is caught to keep
        // the test's output readable and is not compared.
        testing::internal::CaptureStderr();
        Audio().SetDevice(device);
        Audio().SetEnabled(true);
        Audio().OnClock(0.025f);
        Audio().SetEnabled(false);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(Audio().IsOpen());
    }
    // The closing message is written as the engine goes down, so the log can be read for it only
    // after this.
    m_engine.reset();
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 3u);
    // Finding the text at position 0 checks the start of the line alone, as the revision after it
    // depends on the build. The number is the version in hex bytes: 0x130600 is 19.6.0 and 1246720
    // in decimal.
    EXPECT_EQ(log[0].rfind("PortAudio loaded [version 1246720 'PortAudio V19.6.0-devel, revision ", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "Number of devices = 0");
    EXPECT_EQ(log.back(), "PortAudio closed.");
}

TEST_F(AudioInManager, ListsTheDevicesOnceAndReportsTheirCount) {
    struct SCase {
        const char* name;
        int initialise_error;
        int count_error;
        std::vector<std::string> log;
        std::vector<std::string> entries;
    };
    const std::string a = "Device #0 \"In A\" [Inputs:2 Outputs:0]";
    const std::string b = "Device #1 \"Out B\" [Inputs:0 Outputs:2]";
    const std::string c = "Device #2 \"Duplex C\" [Inputs:4 Outputs:4]";
    const SCase cases[] = {
        {"three devices",
         0,
         0,
         {"PortAudio loaded [version 1246720 'fake']", "Number of devices = 3", a, b, c},
         {a, b, c}},
        {"failing start", -10000, 0, {"Could not open PortAudio (fake error -10000)"}, {}},
        {"negative count",
         0,
         -9999,
         {"PortAudio loaded [version 1246720 'fake']", "ERROR: Pa_GetDeviceCount returned 0xffffd8f1"},
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh log for each case, because the whole list of messages is compared.
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
        CFakeAudioBackend::Reset(c_audio_three);
        CFakeAudioBackend::FailInitialise(c.initialise_error);
        // The failures have to be in place before the engine is built. The count -9999 is logged
        // as an unsigned 32-bit number, hence 0xffffd8f1 in the expected message.
        CFakeAudioBackend::FailCount(c.count_error);
        m_engine = std::make_unique<CTestEngine>();
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Audio().GetEntries(), c.entries);
        // The count of the construction goes up with the engine's first reports.
        bool reported = false;
        for (const CCmdItem& item : AudioReplies(*m_engine)) {
            if (item.GetCommand() == TCmdCommand::GetCount) {
                EXPECT_EQ(item.GetArgument1().GetUnsigned(), c.entries.size());
                reported = true;
            }
        }
        EXPECT_TRUE(reported);
        const std::vector<CCmdItem> count = Route(AudioItem(TCmdCommand::GetCount));
        ASSERT_EQ(count.size(), 1u);
        EXPECT_EQ(count[0].GetArgument1().GetUnsigned(), c.entries.size());
        // Asks for one entry more than the longest list has. An entry that does not exist gets no
        // answer at all, not an empty label.
        for (unsigned entry = 0; entry <= 3; ++entry) {
            const std::vector<CCmdItem> label = Route(AudioItem(TCmdCommand::GetLabel, static_cast<int>(entry)));
            if (entry < c.entries.size()) {
                ASSERT_EQ(label.size(), 1u);
                EXPECT_EQ(label[0].GetArgument1().GetString(), c.entries[entry]);
                EXPECT_EQ(label[0].GetIndex(), static_cast<int>(entry));
            } else {
                EXPECT_TRUE(label.empty());
            }
        }
        m_engine.reset();
        // Settings stored by this engine would be read by the next one. The file is removed after
        // the engine has gone, as the engine can write it while closing.
        fs::remove(CApp::GetPathApplicationData() / "options.xml");
    }
}

TEST_F(AudioInManager, DeviceAndSwitchOpenOneStreamAtATime) {
    Start(c_audio_three);
    m_engine->GetOptions()->SetModified(false);
    AudioReplies(*m_engine);
    // With the input switched off, a new device is stored and reported but no stream is opened.
    Audio().SetDevice(2);
    EXPECT_EQ(Audio().GetDevice(), 2);
    EXPECT_TRUE(m_engine->GetOptions()->GetModified());
    EXPECT_TRUE(CFakeAudioBackend::Snapshot().opens.empty());
    std::vector<CCmdItem> reports = AudioReplies(*m_engine);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetAudioDevice);
    // The number comes twice in the report: as the index and as a float argument.
    EXPECT_EQ(reports[0].GetIndex(), 2);
    EXPECT_EQ(reports[0].GetArgument1().GetType(), arFloat);
    EXPECT_EQ(static_cast<float>(reports[0].GetArgument1()), 2.0f);

    Audio().SetEnabled(true);
    EXPECT_EQ(Log().back(), "Opening input device #2");
    CFakeAudioBackend::SRecord record = CFakeAudioBackend::Snapshot();
    ASSERT_EQ(record.opens.size(), 1u);
    const CAudioBackend::SStreamParameters& opened = record.opens[0].parameters;
    EXPECT_EQ(opened.device, 2);
    // Two channels are asked for although this device has four, while the latency is the device's
    // own 0.0116.
    EXPECT_EQ(opened.channels, 2);
    EXPECT_EQ(opened.sample_format, CAudioBackend::c_float32);
    EXPECT_EQ(opened.suggested_latency, 0.0116);
    EXPECT_EQ(opened.sample_rate, 44100.0);
    EXPECT_EQ(opened.frames_per_buffer, 64u);
    EXPECT_EQ(opened.flags, CAudioBackend::c_no_flags);
    EXPECT_EQ(record.calls.back(), "start 2");
    reports = AudioReplies(*m_engine);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].GetCommand(), TCmdCommand::ccGetEnabled);
    EXPECT_TRUE(static_cast<bool>(reports[0].GetArgument1()));

    // With the input on, a change of device closes the old stream before it opens the new one. The
    // second, equal call must do nothing, or the list below would show another close and open.
    Audio().SetDevice(0);
    Audio().SetDevice(0);
    Audio().SetEnabled(false);
    record = CFakeAudioBackend::Snapshot();
    // The first recorded call belongs to the library's start and is skipped.
    EXPECT_EQ(std::vector<std::string>(record.calls.begin() + 1, record.calls.end()),
              (std::vector<std::string>{"open 2", "start 2", "close 2", "open 0", "start 0", "close 0"}));
    EXPECT_EQ(record.open_most, 1u);
    EXPECT_EQ(record.open_now, 0u);
    EXPECT_FALSE(Audio().IsOpen());
}

TEST_F(AudioInManager, DevicesThatCannotOpenLeaveTheInputSilent) {
    struct SCase {
        int device;
        std::string log;
        std::string error;
        std::vector<std::string> calls;
    };
    // Three different points of failure: the default input is missing before any open, the library
    // refuses an open that was tried, and a number without a device is dropped before the open.
    // The calls tell the second from the other two.
    const SCase cases[] = {
        {-1, "Opening input device #-1", "Error: No default input device.\n", {}},
        // Without input channels the library refuses the stream.
        {1, "Opening input device #1", "", {"open 1"}},
        // A stale stored number has no description at all.
        {7, "Could not open input device #7", "", {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.device);
        Start(c_audio_three);
        Audio().SetDevice(c.device);
        // Drops the report of the device, so that the one report counted below is that of the
        // switch.
        AudioReplies(*m_engine);
        testing::internal::CaptureStderr();
        Audio().SetEnabled(true);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        EXPECT_EQ(Log().back(), c.log);
        // The switch keeps the user's choice even though nothing could be opened, so GetEnabled
        // does not tell whether sound comes in; IsOpen does.
        EXPECT_TRUE(Audio().GetEnabled());
        EXPECT_FALSE(Audio().IsOpen());
        const std::vector<std::string> calls = CFakeAudioBackend::Snapshot().calls;
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), c.calls);
        const std::vector<CCmdItem> reports = AudioReplies(*m_engine);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_TRUE(static_cast<bool>(reports[0].GetArgument1()));
        m_engine.reset();
        fs::remove(CApp::GetPathApplicationData() / "options.xml");
    }
}

TEST_F(AudioInManager, CommandsSetAndAnswerTheDeviceAndTheSwitch) {
    Start(c_audio_three);
    struct SCase {
        const char* name;
        CCmdItem item;
        int device;
        bool enabled;
        std::vector<TCmdCommand> replies;
    };
    // The cases build on each other: device and enabled are the state after the command, carried
    // into the next row. Numbers with a fraction, NaN and 3e9, which exceeds the int range, leave
    // the device as it was and get no answer.
    const SCase cases[] = {
        {"2.5 is no device", AudioItem(TCmdCommand::ccSetAudioDevice, -1, CArg(2.5f)), -1, false, {}},
        {"nor is NaN",
         AudioItem(TCmdCommand::ccSetAudioDevice, -1, CArg(std::numeric_limits<float>::quiet_NaN())),
         -1,
         false,
         {}},
        {"nor 3e9", AudioItem(TCmdCommand::ccSetAudioDevice, -1, CArg(3e9f)), -1, false, {}},
        {"3.0 is", AudioItem(TCmdCommand::ccSetAudioDevice, -1, CArg(3.0f)), 3, false, {TCmdCommand::ccGetAudioDevice}},
        {"switch on", AudioItem(TCmdCommand::ccSetEnabled, -1, CArg(true)), 3, true, {TCmdCommand::ccGetEnabled}},
        {"ask the device", AudioItem(TCmdCommand::ccGetAudioDevice), 3, true, {TCmdCommand::ccGetAudioDevice}},
        {"ask the switch", AudioItem(TCmdCommand::ccGetEnabled), 3, true, {TCmdCommand::ccGetEnabled}},
        {"anything else", AudioItem(TCmdCommand::Clear), 3, true, {}},
        {"switch off", AudioItem(TCmdCommand::ccSetEnabled, -1, CArg(false)), 3, false, {TCmdCommand::ccGetEnabled}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CCmdItem> replies = Route(c.item);
        EXPECT_EQ(Audio().GetDevice(), c.device);
        EXPECT_EQ(Audio().GetEnabled(), c.enabled);
        std::vector<TCmdCommand> commands;
        for (const CCmdItem& reply : replies) {
            commands.push_back(reply.GetCommand());
            // A setter is answered with the matching getter's command, so one check serves for
            // asking and for setting.
            if (reply.GetCommand() == TCmdCommand::ccGetAudioDevice) {
                EXPECT_EQ(static_cast<float>(reply.GetArgument1()), static_cast<float>(c.device));
                EXPECT_EQ(reply.GetIndex(), c.device);
            } else {
                EXPECT_EQ(static_cast<bool>(reply.GetArgument1()), c.enabled);
            }
        }
        EXPECT_EQ(commands, c.replies);
    }
}

// The settings are read before the input is wired: their calls open the
// stored device once, and wiring opens no second stream.
TEST_F(AudioInManager, StoredSettingsOpenTheInputAtStart) {
    WriteAudioSettings("2", "on");
    Start(c_audio_three);
    EXPECT_EQ(Audio().GetDevice(), 2);
    EXPECT_TRUE(Audio().GetEnabled());
    EXPECT_TRUE(Audio().IsOpen());
    const CFakeAudioBackend::SRecord record = CFakeAudioBackend::Snapshot();
    ASSERT_EQ(record.opens.size(), 1u);
    EXPECT_EQ(record.opens[0].parameters.device, 2);
    // Applying stored settings must not count as a change by the user.
    EXPECT_FALSE(m_engine->GetOptions()->GetModified());
}

TEST_F(AudioInManager, StaleStoredDeviceOpensNothingAtStart) {
    WriteAudioSettings("9", "on");
    Start(c_audio_three);
    EXPECT_TRUE(Audio().GetEnabled());
    EXPECT_FALSE(Audio().IsOpen());
    // The number 9 is kept as stored and fails only when the stream is to be opened, since the
    // list ends at 2.
    EXPECT_EQ(Log().back(), "Could not open input device #9");
}

// Entry 2k and 2k + 1 hold the real part of bin k + 1.
TEST_F(AudioInManager, CosineLightsBinFourAndSineNothing) {
    Start(c_audio_three);
    Audio().SetDevice(0);
    Audio().SetEnabled(true);
    for (const bool cosine : {true, false}) {
        SCOPED_TRACE(cosine ? "cosine" : "sine");
        const std::vector<float> block = AudioStereo(cosine);
        ASSERT_TRUE(CFakeAudioBackend::Feed(block.data(), c_audio_frames));
        Audio().OnClock(0.025f);
        const auto& entries = Audio().GetSpectrumEntries();
        for (unsigned entry = 0; entry < CAudioInManager::c_spectrum_entries; ++entry) {
            // For bin 4, k is 3, so the entries are 6 and 7. The value is the sum of cos² over 64
            // frames, 64 / 2 = 32. A sine has no real part in its bin, so its turn must also wipe
            // out the cosine's entries.
            const bool bin_four = cosine && (entry == 6 || entry == 7);
            EXPECT_NEAR(entries[entry], bin_four ? 32.0f : 0.0f, 0.001f) << entry;
        }
    }
    // Without new blocks, and with the input off, the last one stays.
    const std::vector<float> cosine = AudioStereo(true);
    // The block has to be fed while the stream is still open. The sine had left the entries at
    // zero, so 32 afterwards shows that a block received before switching off is still used.
    CFakeAudioBackend::Feed(cosine.data(), c_audio_frames);
    Audio().SetEnabled(false);
    Audio().OnClock(0.025f);
    Audio().OnClock(0.025f);
    EXPECT_NEAR(Audio().GetSpectrumEntries()[6], 32.0f, 0.001f);
}

// A cycle without a new block keeps the spectrum, unless it was set by
// hand since: then the cycle makes it from the last block again.
TEST_F(AudioInManager, ASpectrumSetByHandGivesWayToTheNextCycle) {
    Start({});
    const std::vector<float> cosine = AudioStereo(true);
    // The callback is called directly, with the manager as its user data, in place of a stream; no
    // device is needed.
    CAudioInManager::Callback(cosine.data(), c_audio_frames, &Audio());
    Audio().OnClock(0.025f);
    // Entry 6 held 32 from the cosine. The value set by hand lasts until the next OnClock, which
    // works the spectrum out again although no block came in.
    Audio().SetSpectrumBin(6, 0.5f);
    EXPECT_FLOAT_EQ(Audio().GetSpectrumEntries()[6], 0.5f);
    Audio().OnClock(0.025f);
    EXPECT_NEAR(Audio().GetSpectrumEntries()[6], 32.0f, 0.001f);
}

TEST_F(AudioInManager, CallbackTakesAtMostOneBlockOfLeftSamples) {
    Start({});
    const std::vector<float> zeros(2 * 4096, 0.0f);
    const std::vector<float> cosine = AudioStereo(true, 4096);
    struct SCase {
        const float* input;
        unsigned long frames;
        float entry6;
    };
    // A short block replaces its own frames only: 1 frame of the cosine
    // (value 1 at frame 0) gives each bin the real part 1; 63 miss the
    // last frame's share, cos²(π/8).
    const float last = static_cast<float>(std::cos(std::numbers::pi / 8.0) * std::cos(std::numbers::pi / 8.0));
    // The order matters, as each call works on the samples left by the one before. From 4096
    // frames the first 64 are taken, giving 32; no frames or a null input change nothing; 65 zeros
    // clear the block. One cosine frame over zeros gives 1. After another clearing, 63 frames give
    // 32 - 0.854 = 31.146, as the last sample is still zero.
    const SCase cases[] = {
        {cosine.data(), 4096, 32.0f},      {zeros.data(), 0, 32.0f}, {nullptr, 64, 32.0f},
        {zeros.data(), 65, 0.0f},          {cosine.data(), 1, 1.0f}, {zeros.data(), 64, 0.0f},
        {cosine.data(), 63, 32.0f - last},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.frames);
        // The result asks the library to go on with the stream, even after an empty or null block.
        EXPECT_EQ(CAudioInManager::Callback(c.input, c.frames, &Audio()), CAudioBackend::c_continue);
        Audio().OnClock(0.025f);
        EXPECT_NEAR(Audio().GetSpectrumEntries()[6], c.entry6, 0.001f);
    }
}

unsigned AudioLitRows(const COrvelImage& image, unsigned x) {
    unsigned lit = 0;
    for (unsigned y = 0; y < image.GetHeight(); ++y) {
        // A pixel counts as lit when its red is exactly 255, so neither the dark part of a bar nor
        // the background with red 1 is counted.
        lit += image.GetPixel(x, y).GetRed() == 255 ? 1 : 0;
    }
    return lit;
}

TEST_F(AudioInManager, DrawsTheFirstThirtyThreeEntries) {
    Start({});
    // The red of 1 differs from a dark pixel's 0, so a column that was drawn dark can be told from
    // one that was not touched.
    const CColour8 kept(1, 2, 3, 255);
    // Each entry lights its own share: 0.025 is half the height.
    for (unsigned entry = 0; entry < CAudioInManager::c_spectrum_bins; ++entry) {
        Audio().SetSpectrumBin(entry, entry % 3 == 0 ? 0.025f : 0.0f);
    }
    COrvelImage wide(100, 64, kept);
    Audio().GetSpectrum(wide);
    for (unsigned x = 0; x < 100; ++x) {
        SCOPED_TRACE(x);
        // An image wider than 33 gets one entry a column, and the columns beyond keep their
        // colour.
        if (x >= CAudioInManager::c_spectrum_bins) {
            EXPECT_EQ(wide.GetPixel(x, 0), kept);
            continue;
        }
        EXPECT_EQ(AudioLitRows(wide, x), x % 3 == 0 ? 32u : 0u);
        // Row 63 is the last one, so bars stand on the bottom edge. In columns without a bar it
        // must have been painted over, from red 1 to 0.
        EXPECT_EQ(wide.GetPixel(x, 63).GetRed(), x % 3 == 0 ? 255 : 0);
    }
    // Eleven columns of three entries each: a third of 0.025 per column.
    COrvelImage narrow(11, 60, kept);
    Audio().GetSpectrum(narrow);
    for (unsigned x = 0; x < 11; ++x) {
        // Each column averages 0.025, 0 and 0, about 0.0083. Full height stands for 0.05, so this
        // is a sixth of the 60 rows, 10.
        EXPECT_EQ(AudioLitRows(narrow, x), 10u) << x;
    }
    // Loud, infinite and NaN entries: bars clamped, NaN dark.
    const float loud[] = {1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (unsigned entry = 0; entry < 3; ++entry) {
        Audio().SetSpectrumBin(entry, loud[entry]);
    }
    COrvelImage small(33, 8, kept);
    // With 33 columns each entry has one of its own, so the NaN cannot spoil its neighbours'
    // average here.
    Audio().GetSpectrum(small);
    EXPECT_EQ(AudioLitRows(small, 0), 8u);
    EXPECT_EQ(AudioLitRows(small, 1), 8u);
    EXPECT_EQ(AudioLitRows(small, 2), 0u);
    // Images without pixels have nothing to compare; the calls just have to return, without
    // dividing by a width of 0 or writing a pixel.
    COrvelImage empty(0, 0, kept);
    Audio().GetSpectrum(empty);
    COrvelImage flat(33, 0, kept);
    Audio().GetSpectrum(flat);
}

// The fake's own thread calls the callback while this one clocks, as the
// engine thread does; a ThreadSanitizer build checks the hand-over.
TEST_F(AudioInManager, BlocksFromTheStreamThreadReachTheSpectrum) {
    CFakeAudioBackend::Reset(c_audio_three);
    // The block is given to the fake before the input is switched on, so that its thread has the
    // cosine from the start. The interval is about the length of 64 frames at 44100 Hz.
    CFakeAudioBackend::SetBlock(AudioStereo(true), std::chrono::microseconds(1450));
    m_engine = std::make_unique<CTestEngine>();
    Audio().SetDevice(0);
    Audio().SetEnabled(true);
    // The time limit keeps a stream that delivers nothing from hanging the test; the count checked
    // after the loop then fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (CFakeAudioBackend::FedBlocks() < 20 && std::chrono::steady_clock::now() < deadline) {
        Audio().OnClock(0.025f);
    }
    // The last block may have come in after the loop's final cycle, so one more cycle takes it up.
    Audio().OnClock(0.025f);
    EXPECT_GE(CFakeAudioBackend::FedBlocks(), 20u);
    EXPECT_NEAR(Audio().GetSpectrumEntries()[7], 32.0f, 0.001f);
    Audio().SetEnabled(false);
    // The count is read after switching off has returned. Five milliseconds would be enough for
    // about three more blocks, so an equal count shows that the stream's thread has stopped by
    // then.
    const unsigned fed = CFakeAudioBackend::FedBlocks();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(CFakeAudioBackend::FedBlocks(), fed);
}

// The GUI's macros through the real engine thread, whose cycles clock the
// input while the fake's stream thread hands the cosine over.
TEST_F(AudioInManager, GuiMacrosSwitchTheInputThroughTheEngineThread) {
    CFakeAudioBackend::Reset(c_audio_three);
    CFakeAudioBackend::SetBlock(AudioStereo(true), std::chrono::microseconds(1450));
    auto engine = std::make_unique<CEngine>(0, nullptr);
    std::vector<CCmdItem> replies;
    const auto until = [&](auto condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Draining removes the replies from the queue, so they are gathered in `replies` on
            // every round and not lost while another condition is waited for.
            const std::vector<CCmdItem> drained = AudioReplies(*engine);
            replies.insert(replies.end(), drained.begin(), drained.end());
        }
        return condition();
    };
    CCmdMacro on;
    on.Add(AudioItem(TCmdCommand::ccSetAudioDevice, -1, CArg(0.0f)));
    on.Add(AudioItem(TCmdCommand::ccSetEnabled, -1, CArg(true)));
    engine->Receive(on);
    // The open stream is waited for before the macro that switches off is sent; otherwise the wait
    // could miss the short time it is open.
    EXPECT_TRUE(until([] { return CFakeAudioBackend::Snapshot().open_now == 1; }));
    EXPECT_TRUE(until([] { return CFakeAudioBackend::FedBlocks() >= 20; }));
    CCmdMacro off;
    off.Add(AudioItem(TCmdCommand::ccSetEnabled, -1, CArg(false)));
    engine->Receive(off);
    EXPECT_TRUE(until([] { return CFakeAudioBackend::Snapshot().open_now == 0; }));
    const CFakeAudioBackend::SRecord record = CFakeAudioBackend::Snapshot();
    ASSERT_EQ(record.opens.size(), 1u);
    EXPECT_EQ(record.opens[0].parameters.device, 0);
    // The engine's notices come among the replies, so the wait is for the
    // three replies themselves.
    std::vector<std::string> reported;
    const auto read = [&] {
        // Starts over on each call, as the wait calls this again and again over the same growing
        // list.
        reported.clear();
        for (const CCmdItem& reply : replies) {
            if (reply.GetCommand() == TCmdCommand::ccGetAudioDevice) {
                reported.push_back("device " + std::to_string(static_cast<float>(reply.GetArgument1())));
            } else if (reply.GetCommand() == TCmdCommand::ccGetEnabled) {
                reported.push_back(static_cast<bool>(reply.GetArgument1()) ? "on" : "off");
            }
        }
        return reported.size() >= 3;
    };
    EXPECT_TRUE(until(read));
    // The exact list also shows the order: the device is answered before the switch, and each of
    // the three commands is answered once. The text for device 0 is how std::to_string prints
    // 0.0f.
    EXPECT_EQ(reported, (std::vector<std::string>{"device 0.000000", "on", "off"}));
    // The settings are written while the engine closes, so the file is opened after that. It must
    // hold the device and the switch as they were last set.
    engine.reset();
    std::ifstream in(CApp::GetPathApplicationData() / "options.xml");
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("<device_input>0</device_input>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<enable_input>off</enable_input>"), std::string::npos) << saved;
}

} // namespace
