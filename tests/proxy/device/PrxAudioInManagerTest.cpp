// The audio-input mirror against the engine root's real queue: its setters,
// what each change code asks for, the device names and the replies.

#include "proxy/device/PrxAudioInManager.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_audio_in_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

CCmdItem AudioItem(C command, const CArg& value = CArg(), int index = -1) {
    return KitItem(R::AudioInManager, command, {index}, value);
}

std::vector<std::string> Names(unsigned count) {
    std::vector<CCmdItem> items;
    for (unsigned n = 0; n < count; ++n) {
        items.push_back(AudioItem(C::GetLabel, CArg(), static_cast<int>(n)));
    }
    return ItemTexts(items);
}

class PrxAudioInManager : public testing::Test {
protected:
    void SetUp() override {
        m_root = std::make_unique<CProxyLantara>(&m_engine);
        m_engine.SetProxy(m_root.get());
        Audio().Attach(&m_observer);
        m_engine.TakeItems();
    }
    void TearDown() override {
        Audio().Detach(&m_observer);
        m_engine.SetProxy(nullptr);
        m_root.reset();
    }

    CPrxAudioInManager& Audio() { return *m_root->GetAudioInManager(); }
    void Feed(const CCmdItem& item) { m_root->SendToProxy(KitMacro({item})); }
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }

    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    CRecordingObserver m_observer;
};

TEST_F(PrxAudioInManager, SettersSendOneUndoableChangeAndWaitForTheEngine) {
    Audio().SetDevice(-1);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    Audio().SetDevice(2);
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts({AudioItem(C::ccSetAudioDevice, CArg(2.0f))}));
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts({AudioItem(C::ccSetAudioDevice, CArg(-1.0f))}));
    EXPECT_EQ(Audio().GetDevice(), -1);

    Feed(AudioItem(C::ccGetAudioDevice, CArg(2.0f), 2));
    EXPECT_EQ(Audio().GetDevice(), 2);
    Audio().SetDevice(2);
    EXPECT_TRUE(m_engine.TakeMacros().empty());

    // The mirror has not changed between the two.
    Audio().SetEnabled(true);
    Audio().SetEnabled(true);
    macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 2u);
    for (const CCmdMacro& macro : macros) {
        EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts({AudioItem(C::ccSetEnabled, CArg(true))}));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), ItemTexts({AudioItem(C::ccSetEnabled, CArg(false))}));
    }
    Audio().SetEnabled(false);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    m_root->Undo();
    EXPECT_EQ(Sent(), ItemTexts({AudioItem(C::ccSetEnabled, CArg(false))}));
}

TEST_F(PrxAudioInManager, ChangeReportsAskInOneMacro) {
    const std::vector<C> everything = {C::GetCount, C::ccGetEnabled, C::ccGetAudioDevice};
    const struct {
        unsigned code;
        std::vector<C> asked;
    } cases[] = {
        {ncList, {C::GetCount}},
        {ncEnabled, {C::ccGetEnabled}},
        {ncSelection, {C::ccGetAudioDevice}},
        {ncAudioDevice, {C::ccGetAudioDevice}},
        {ncAll, everything},
        {ncModified, everything},
        {ncRelease, everything},
        {ncLabel, everything},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Feed(KitReport(R::AudioInManager, {}, c.code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        std::vector<CCmdItem> asked;
        for (C command : c.asked) {
            asked.push_back(AudioItem(command));
        }
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(asked));
    }
    EXPECT_FALSE(m_root->CanUndo());
}

TEST_F(PrxAudioInManager, CountReportsAskForEveryNameAndTellOnlyAChangedList) {
    const struct {
        unsigned count;
        std::vector<unsigned> told;
    } cases[] = {
        {3, {ncList}}, {3, {}}, {2, {ncList}}, {0, {ncList}}, {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        if (c.count != 0) {
            for (unsigned n = 0; n < Audio().GetCount(); ++n) {
                Feed(AudioItem(C::GetLabel, CArg("Device " + std::to_string(n)), static_cast<int>(n)));
            }
            m_observer.TakeCodes();
        }
        Feed(AudioItem(C::GetCount, CArg(c.count)));
        EXPECT_EQ(Audio().GetCount(), c.count);
        EXPECT_EQ(m_observer.TakeCodes(), c.told);
        EXPECT_EQ(Sent(), Names(c.count));
    }
    Feed(AudioItem(C::GetCount, CArg(3u)));
    Feed(AudioItem(C::GetLabel, CArg("Mic"), 0));
    Feed(AudioItem(C::GetLabel, CArg("Line"), 2));
    Feed(AudioItem(C::GetLabel, CArg("Line"), 2));
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncList, ncList, ncList}));
    Feed(AudioItem(C::GetCount, CArg(2u)));
    EXPECT_EQ(Audio().GetItem(0), "Mic");
    EXPECT_EQ(Audio().GetItem(1), "");
    EXPECT_EQ(Audio().GetItem(2), "");
}

// Replies for names outside the list, of another kind or of unknown
// commands change nothing and tell nobody.
TEST_F(PrxAudioInManager, RepliesItCannotUseAreDropped) {
    Feed(AudioItem(C::GetCount, CArg(1u)));
    m_engine.TakeItems();
    m_observer.TakeCodes();
    Feed(AudioItem(C::GetLabel, CArg("beyond"), 1));
    Feed(AudioItem(C::GetLabel, CArg("below"), -1));
    Feed(AudioItem(C::GetLabel, CArg(4u), 0));
    Feed(AudioItem(C::GetCount, CArg("2")));
    Feed(AudioItem(C::ccGetEnabled, CArg(1u)));
    Feed(AudioItem(C::ccSetEnabled, CArg(true)));
    EXPECT_EQ(Audio().GetCount(), 1u);
    EXPECT_EQ(Audio().GetItem(0), "");
    EXPECT_FALSE(Audio().GetEnabled());
    EXPECT_EQ(Audio().GetCounters().wrong_kind, 3u);
    EXPECT_EQ(Audio().GetCounters().unknown, 1u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxAudioInManager, TheSwitchAndTheDeviceAreToldOnlyOnChange) {
    const struct {
        CCmdItem reply;
        std::vector<unsigned> told;
    } cases[] = {
        {AudioItem(C::ccGetEnabled, CArg(true)), {ncEnabled}},
        {AudioItem(C::ccGetEnabled, CArg(true)), {}},
        // The device travels in the index; the argument is not read.
        {AudioItem(C::ccGetAudioDevice, CArg(7.0f), 2), {ncAudioDevice}},
        {AudioItem(C::ccGetAudioDevice, CArg(3.0f), 2), {}},
        {AudioItem(C::ccGetAudioDevice, CArg(-1.0f), -1), {ncAudioDevice}},
    };
    for (const auto& c : cases) {
        Feed(c.reply);
        EXPECT_EQ(m_observer.TakeCodes(), c.told);
    }
    EXPECT_TRUE(Audio().GetEnabled());
    EXPECT_EQ(Audio().GetDevice(), -1);
}

} // namespace prx_audio_in_manager_test
