#include "gui/toolkit/AudioOutManager.h"

#include "TestSupport.h"
#include "app/AppTestSupport.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace audio_out_manager_test {

// A sine tone as a 16-bit mono WAV file; long enough to be still playing
// when the test looks, even on a loaded machine.
void WriteTone(const fs::path& file, double frequency, double seconds = 2.0) {
    const uint32_t rate = 22050;
    const auto frames = static_cast<uint32_t>(rate * seconds);
    std::string bytes;
    const auto put = [&bytes](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double sample = 8000.0 * std::sin(2.0 * M_PI * frequency * i / rate);
        put(static_cast<uint16_t>(static_cast<int16_t>(sample)), 2);
    }
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void WriteText(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The chunks of the mixing channels that are playing, by channel.
std::vector<Mix_Chunk*> BusyChunks() {
    std::vector<Mix_Chunk*> chunks;
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel) != 0) {
            chunks.push_back(Mix_GetChunk(channel));
        }
    }
    return chunks;
}

std::vector<std::string> Labels(const CAudioOutManager& player) {
    std::vector<std::string> labels;
    for (unsigned i = 0; i < player.GetCount(); ++i) {
        labels.push_back(player.GetItem(i)->GetLabel());
    }
    return labels;
}

// A program folder of the test's own, whose "audio" folder the test fills;
// the tests run under the dummy audio driver.
class AudioOutManager : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        UseProgramFolder(m_home / "bin");
        CApp::i_logger = std::make_unique<CLogger>(2);
        m_log = LogFolder() / CApp::i_logger->GetFileName();
    }
    void TearDown() override {
        Mix_HaltChannel(-1);
        CAppEnvironment::TearDown();
    }

    void UseProgramFolder(const fs::path& folder) {
        m_platform->DeterminePaths(m_home.string(), (folder / "LantaraPro").string(), "LantaraPro");
    }
    fs::path Audio() const { return m_home / "bin" / "audio"; }

    std::vector<std::string> Log() const {
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        const std::string head = "[AudioOutManager] ";
        for (const std::string& line : ReadLines(m_log)) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    fs::path m_log;
};

TEST_F(AudioOutManager, LoadsEveryFileInNameOrder) {
    WriteTone(Audio() / "tick.wav", 880);
    WriteTone(Audio() / "Tick.wav", 440);
    WriteText(Audio() / "notes", "not a sound");
    WriteTone(Audio() / "two.dots.wav", 660);
    fs::create_directories(Audio() / "folder.wav");

    CAudioOutManager player(true);
    EXPECT_EQ(player.GetCount(), 0u);
    player.Load();
    // Loading again replaces the list rather than adding to it.
    player.Load();

    EXPECT_EQ(Labels(player), (std::vector<std::string>{"Tick", "notes", "tick", "two.dots"}));
    for (unsigned i = 0; i < player.GetCount(); ++i) {
        EXPECT_EQ(player.GetItem(i)->GetData() == nullptr, player.GetItem(i)->GetLabel() == "notes") << i;
        EXPECT_EQ(player.IndexOf(player.GetItem(i)), i);
    }
    EXPECT_EQ(player.GetItem(player.GetCount()), nullptr);
    const CAudio foreign("Tick", nullptr);
    EXPECT_EQ(player.IndexOf(&foreign), ~0u);
    EXPECT_EQ(player.IndexOf(nullptr), ~0u);

    // Lookup ignores case and takes the first record in list order.
    struct SAudioLookupCase {
        const char* name;
        int index;
    };
    const SAudioLookupCase lookups[] = {
        {"tick", 0}, {"TICK", 0}, {"NoTeS", 1}, {"TWO.DOTS", 3}, {"two", -1}, {"tic", -1}, {"tick.wav", -1}, {"", -1},
    };
    for (const SAudioLookupCase& lookup : lookups) {
        const CAudio* expected = lookup.index < 0 ? nullptr : player.GetItem(static_cast<unsigned>(lookup.index));
        EXPECT_EQ(player.GetItem(lookup.name), expected) << lookup.name;
    }

    const std::string loading = "Loading audios from \"" + Audio().string() + "\"";
    EXPECT_EQ(Log(), (std::vector<std::string>{loading, "4 files loaded", loading, "4 files loaded"}));

    player.Clear();
    EXPECT_EQ(player.GetCount(), 0u);
}

TEST_F(AudioOutManager, PlaysTheNamedSoundWhenEnabled) {
    WriteTone(Audio() / "Tick.wav", 440);
    WriteTone(Audio() / "tick.wav", 880);
    WriteText(Audio() / "broken.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16));
    CAudioOutManager player(false);
    player.Load();
    ASSERT_EQ(Labels(player), (std::vector<std::string>{"Tick", "broken", "tick"}));
    Mix_Chunk* first = player.GetItem(0u)->GetData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(player.GetItem(1u)->GetData(), nullptr);

    struct SAudioPlayCase {
        bool enabled;
        const char* name;
        std::vector<Mix_Chunk*> playing;
    };
    const SAudioPlayCase cases[] = {
        {false, "tick", {}},   {true, "tick", {first}}, {true, "TICK", {first}}, {true, "broken", {}},
        {true, "missing", {}}, {true, "", {}},          {false, "tick", {}},
    };
    for (const SAudioPlayCase& play : cases) {
        player.SetEnabled(play.enabled);
        EXPECT_EQ(player.GetEnabled(), play.enabled);
        player.Play(play.name, false);
        EXPECT_EQ(BusyChunks(), play.playing) << play.enabled << " " << play.name;
        Mix_HaltChannel(-1);
    }

    // Switching off leaves a sound that is already playing alone.
    player.SetEnabled(true);
    player.Play("tick");
    player.SetEnabled(false);
    EXPECT_EQ(BusyChunks(), std::vector<Mix_Chunk*>{first});
    player.Play(static_cast<const CAudio*>(nullptr));
}

TEST_F(AudioOutManager, AThirdSoundAtOnceIsDropped) {
    WriteTone(Audio() / "a.wav", 440);
    WriteTone(Audio() / "b.wav", 550);
    WriteTone(Audio() / "c.wav", 660);
    CAudioOutManager player(true);
    player.Load();
    ASSERT_EQ(player.GetCount(), 3u);

    for (unsigned i = 0; i < player.GetCount(); ++i) {
        player.Play(player.GetItem(i));
    }
    EXPECT_EQ(BusyChunks(), (std::vector<Mix_Chunk*>{player.GetItem(0u)->GetData(), player.GetItem(1u)->GetData()}));
}

TEST_F(AudioOutManager, NoSoundsLeaveItSilent) {
    struct SAudioFolderCase {
        const char* what;
        bool exists;
        std::vector<std::string> files;
    };
    const SAudioFolderCase cases[] = {
        {"missing folder", false, {}},
        {"empty folder", true, {}},
        {"files that are not sounds", true, {"tick.wav", "tick", "empty.ogg", "image.png"}},
    };
    for (const SAudioFolderCase& folder : cases) {
        fs::remove_all(Audio());
        if (folder.exists) {
            fs::create_directories(Audio());
        }
        for (const std::string& file : folder.files) {
            const bool wav = file.ends_with(".wav");
            WriteText(Audio() / file, file == "empty.ogg" ? "" : wav ? "RIFF but no sound" : "plain text");
        }
        CAudioOutManager player(true);
        player.Load();
        EXPECT_EQ(player.GetCount(), folder.files.size()) << folder.what;
        for (unsigned i = 0; i < player.GetCount(); ++i) {
            EXPECT_EQ(player.GetItem(i)->GetData(), nullptr) << folder.what << " " << i;
        }
        player.Play("tick");
        player.Play("empty");
        EXPECT_EQ(BusyChunks(), std::vector<Mix_Chunk*>{}) << folder.what;
        EXPECT_EQ(Log().back(), std::to_string(folder.files.size()) + " files loaded") << folder.what;
    }
}

TEST_F(AudioOutManager, WithoutAnOutputItPrintsWhyAndStaysSilent) {
    WriteTone(Audio() / "tick.wav", 880);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStdout();
    {
        CAudioOutManager player(true);
        const std::string printed = testing::internal::GetCapturedStdout();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_EQ(printed.rfind("Mix_OpenAudio: ", 0), 0u) << printed;
        EXPECT_GT(printed.size(), std::string("Mix_OpenAudio: \n").size()) << printed;
        EXPECT_EQ(printed.back(), '\n');

        // The files are still listed, but nothing decodes without an output.
        player.Load();
        ASSERT_EQ(Labels(player), std::vector<std::string>{"tick"});
        EXPECT_EQ(player.GetItem(0u)->GetData(), nullptr);
        player.Play("tick");
        EXPECT_EQ(BusyChunks(), std::vector<Mix_Chunk*>{});
    }
    // What it did not open it does not close: the next player opens normally.
    CAudioOutManager player(true);
    player.Load();
    ASSERT_EQ(player.GetCount(), 1u);
    EXPECT_NE(player.GetItem(0u)->GetData(), nullptr);
}

// The output stays open while a sound plays and for the silence after it,
// then closes with the audio subsystem; a sound opens it again and plays.
TEST_F(AudioOutManager, TheOutputClosesAfterSilenceAndASoundOpensItAgain) {
    WriteTone(Audio() / "tick.wav", 880);
    CAudioOutManager player(true);
    player.Load();
    Mix_Chunk* tick = player.GetItem(0u)->GetData();
    ASSERT_NE(tick, nullptr);
    for (unsigned round = 0; round < 2; ++round) {
        player.Play("tick");
        EXPECT_TRUE(player.GetOpen()) << round;
        EXPECT_EQ(BusyChunks(), std::vector<Mix_Chunk*>{tick}) << round;
        // Playing, however long the frame: open.
        player.OnClock(2.0f * CAudioOutManager::c_close_after);
        EXPECT_TRUE(player.GetOpen()) << round;
        Mix_HaltChannel(-1);
        player.OnClock(CAudioOutManager::c_close_after / 2.0f);
        EXPECT_TRUE(player.GetOpen()) << round;
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << round;
        player.OnClock(CAudioOutManager::c_close_after / 2.0f);
        EXPECT_FALSE(player.GetOpen()) << round;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << round;
        // Closed, nothing plays and a clock changes nothing.
        player.OnClock(1.0f);
        EXPECT_EQ(BusyChunks(), std::vector<Mix_Chunk*>{}) << round;
        // The sounds are kept while closed.
        EXPECT_EQ(player.GetItem(0u)->GetData(), tick) << round;
    }
    // Switched off, a sound does not open it.
    player.SetEnabled(false);
    player.Play("tick");
    EXPECT_FALSE(player.GetOpen());
}

TEST_F(AudioOutManager, TheShippedSoundsAllDecode) {
    UseProgramFolder(fs::path(TestDataPath("../../resources")));
    CAudioOutManager player(true);
    player.Load();
    EXPECT_EQ(Labels(player), (std::vector<std::string>{"failure", "hw_down", "hw_up", "keystroke", "negative",
                                                        "positive", "success", "tick"}));
    for (unsigned i = 0; i < player.GetCount(); ++i) {
        EXPECT_NE(player.GetItem(i)->GetData(), nullptr) << player.GetItem(i)->GetLabel();
    }
}

} // namespace audio_out_manager_test
