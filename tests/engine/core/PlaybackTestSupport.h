#pragma once

#include "base/ActionTypes.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardPlayback.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

// An item for a playback by bank and slot, or for a bank when slot is -1.
inline CCmdItem Item(TCmdRecepient recipient, TCmdCommand command, int bank, int slot = -1,
                     const CArg& argument1 = CArg(), const CArg& argument2 = CArg()) {
    CCmdItem item(recipient, command);
    item.SetIndex(bank);
    item.SetIndexSub(slot);
    item.SetArgument1(argument1);
    item.SetArgument2(argument2);
    return item;
}

// An engine without its thread whose playback manager holds a new show: one
// fader bank and one button bank.
class PlaybackTest : public testing::Test {
protected:
    void SetUp() override {
        Manager().Clear();
        Reports();
        // The dashboards' events of the engine's start are not the test's.
        m_events_seen = Actions().GetEventTotal();
    }

    CPlaybackManager& Manager() { return *m_engine.GetPlaybackManager(); }
    CActionManager& Actions() { return *m_engine.GetActionManager(); }
    CDashboardBank& FaderDashboard() { return *m_engine.GetDashboardBankFader(); }
    CDashboardBank& ButtonDashboard() { return *m_engine.GetDashboardBankButton(); }
    CPlayback& Fader(unsigned number) { return *Manager().GetItemPlayback(ptFader, number); }
    CPlayback& Button(unsigned number) { return *Manager().GetItemPlayback(ptButton, number); }

    std::vector<CCmdItem> Reports() {
        std::vector<CCmdItem> items;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // Each macro for the GUI with its items.
    std::vector<std::vector<CCmdItem>> Macros() {
        std::vector<std::vector<CCmdItem>> macros;
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            macros.emplace_back();
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                macros.back().push_back(macro.GetItem(i));
            }
        });
        return macros;
    }
    // The codes of the change notifications of that recipient.
    std::vector<unsigned> Codes(TCmdRecepient recipient) {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == recipient && item.GetCommand() == TCmdCommand::Notify) {
                codes.push_back(static_cast<unsigned>(item.GetArgument1()));
            }
        }
        return codes;
    }
    // The count reports of the manager as (type, count) pairs.
    std::vector<std::pair<unsigned, unsigned>> CountReports() {
        std::vector<std::pair<unsigned, unsigned>> counts;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::PlaybackManager && item.GetCommand() == TCmdCommand::GetCount) {
                counts.emplace_back(static_cast<unsigned>(item.GetArgument1()),
                                    static_cast<unsigned>(item.GetArgument2()));
            }
        }
        return counts;
    }

    // The playbacks' events raised since the last call; the dashboard strips
    // that show them raise their own.
    std::vector<CActionManager::SEvent> Events() {
        const std::vector<CActionManager::SEvent>& all = Actions().GetEvents();
        const size_t count = std::min(Actions().GetEventTotal() - m_events_seen, all.size());
        m_events_seen = Actions().GetEventTotal();
        std::vector<CActionManager::SEvent> events;
        for (auto it = all.end() - static_cast<long>(count); it != all.end(); ++it) {
            if (it->source < asDashboardBankFader || it->source > asDashboardPlaybackGlobal) {
                events.push_back(*it);
            }
        }
        return events;
    }
    // The trigger types of the events raised since the last call.
    std::vector<unsigned> EventTypes() {
        std::vector<unsigned> types;
        for (const CActionManager::SEvent& event : Events()) {
            types.push_back(event.type);
        }
        return types;
    }

    CTestEngine m_engine;
    size_t m_events_seen = 0;
};

#include "engine/core/CueTestSupport.h"
#include "engine/core/Schedular.h"

// A wash light on channel 1 of universe 0, cuelists in the engine's cue
// manager, and the playbacks of a new show.
class PlaybackShow : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        m_wash = AddWash(0, 1);
        Manager().Clear();
        Reports();
        // The dashboards' events of the engine's start are not the test's.
        m_events_seen = Actions().GetEventTotal();
    }

    CPlaybackManager& Manager() { return *m_engine->GetPlaybackManager(); }
    CCueManager& Cuelists() { return *m_engine->GetCueManager(); }
    CActionManager& Actions() { return *m_engine->GetActionManager(); }
    CPlayback& Fader(unsigned number) { return *Manager().GetItemPlayback(ptFader, number); }
    CPlayback& Button(unsigned number) { return *Manager().GetItemPlayback(ptButton, number); }

    // A cuelist of Halt cues without times, each taking the wash's dimmer to
    // full; released at once.
    CCuelist* List(const std::string& label, unsigned cues = 1) {
        CCuelist* list = Cuelists().Add(label, -1, true);
        for (unsigned i = 0; i < cues; ++i) {
            CCue* cue = list->AddCue(list->GetCountCue(), false, true);
            Times(cue, 0.0, 0.0, 0.0);
            cue->Reset();
            Set(cue, m_wash, atDimmer, CArg(1.0f));
        }
        list->SetReleaseTime(CTime(0.0), true);
        return list;
    }
    // One engine cycle as the engine runs it, without waiting.
    void Cycle(unsigned count = 1) {
        for (unsigned i = 0; i < count; ++i) {
            m_engine->Cycle(m_schedular, m_save_timer);
        }
    }
    // The trigger types raised since the last call.
    std::vector<unsigned> EventTypes() {
        const std::vector<CActionManager::SEvent>& all = Actions().GetEvents();
        const size_t count = std::min(Actions().GetEventTotal() - m_events_seen, all.size());
        m_events_seen = Actions().GetEventTotal();
        std::vector<unsigned> types;
        for (auto it = all.end() - static_cast<long>(count); it != all.end(); ++it) {
            if (it->source == asPlaybackFader || it->source == asPlaybackButton) {
                types.push_back(it->type);
            }
        }
        return types;
    }

    CFixture* m_wash = nullptr;
    CSchedular m_schedular{40.0f, [] {}, [](uint32_t) {}};
    float m_save_timer = 0.0f;
    size_t m_events_seen = 0;
};
