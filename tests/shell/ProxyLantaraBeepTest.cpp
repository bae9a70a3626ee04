#include "proxy/ProxyLantara.h"

#include "TestSupport.h"
#include "app/AppTestSupport.h"
#include "gui/toolkit/AudioOutManager.h"
#include "shell/App2.h"
#include "shell/ShellProxyHost.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace proxy_lantara_beep_test {

// The chunk each mixing channel last took, playing or not, by channel.
std::vector<Mix_Chunk*> ChannelChunks() {
    std::vector<Mix_Chunk*> chunks;
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel) {
        chunks.push_back(Mix_GetChunk(channel));
    }
    return chunks;
}

// The root on no engine, with the application's sound player loaded from
// the shipped sounds; the tests run under the dummy audio driver.
class ProxyLantaraBeep : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        const std::filesystem::path resources = TestDataPath("../../resources");
        m_platform->DeterminePaths(m_home.string(), (resources / "LantaraPro").string(), "LantaraPro");
        CProxyHost::Install(&m_host);
    }
    void TearDown() override {
        CProxyHost::Install(nullptr);
        delete CApp2::i_audio_man;
        CApp2::i_audio_man = nullptr;
        CAppEnvironment::TearDown();
    }

    // A player of its own for each case: a freshly opened output has no
    // channel that took a chunk yet.
    void StartPlayer(bool enabled) {
        delete CApp2::i_audio_man;
        CApp2::i_audio_man = new CAudioOutManager(enabled);
        CApp2::i_audio_man->Load();
        ASSERT_EQ(ChannelChunks(), (std::vector<Mix_Chunk*>{nullptr, nullptr}));
    }

    void Send(TCmdCommand command) {
        CCmdMacro macro;
        macro.Add(CCmdItem(TCmdRecepient::Engine, command));
        m_root.SendToProxy(macro);
    }

    CShellProxyHost m_host;
    CProxyLantara m_root{nullptr};
};

TEST_F(ProxyLantaraBeep, EachJudgementPlaysItsSound) {
    struct SCase {
        TCmdCommand command;
        const char* sound;
    };
    for (const SCase& c :
         {SCase{TCmdCommand::ccBeepSuccess, "success"}, SCase{TCmdCommand::ccBeepFailure, "failure"},
          SCase{TCmdCommand::ccBeepPositive, "positive"}, SCase{TCmdCommand::ccBeepNegative, "negative"}}) {
        StartPlayer(true);
        const CAudio* sound = CApp2::i_audio_man->GetItem(c.sound);
        ASSERT_NE(sound, nullptr) << c.sound;
        ASSERT_NE(sound->GetData(), nullptr) << c.sound;
        Send(c.command);
        EXPECT_EQ(ChannelChunks(), (std::vector<Mix_Chunk*>{sound->GetData(), nullptr})) << c.sound;
    }
}

TEST_F(ProxyLantaraBeep, NothingPlaysWithTheSoundsOffOrForOtherCommands) {
    StartPlayer(false);
    for (const TCmdCommand command : {TCmdCommand::ccBeepSuccess, TCmdCommand::ccBeepFailure,
                                      TCmdCommand::ccBeepPositive, TCmdCommand::ccBeepNegative}) {
        Send(command);
    }
    EXPECT_EQ(ChannelChunks(), (std::vector<Mix_Chunk*>{nullptr, nullptr}));

    StartPlayer(true);
    for (const TCmdCommand command : {TCmdCommand::Notify, TCmdCommand::Clear, TCmdCommand::GetState}) {
        Send(command);
    }
    EXPECT_EQ(ChannelChunks(), (std::vector<Mix_Chunk*>{nullptr, nullptr}));
    // The beeps are the engine root's alone: the same commands to another
    // kind play nothing.
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::DashboardFixture, TCmdCommand::ccBeepSuccess));
    m_root.SendToProxy(macro);
    EXPECT_EQ(ChannelChunks(), (std::vector<Mix_Chunk*>{nullptr, nullptr}));
}

} // namespace proxy_lantara_beep_test
