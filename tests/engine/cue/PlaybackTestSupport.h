#pragma once

#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/dashboard/DashboardBank.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

// An engine without its thread whose playback manager holds a new show: one
// fader bank and one button bank.
class PlaybackTest : public testing::Test {
protected:
    void SetUp() override {
        Manager().Clear();
        Reports();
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

    // The events raised since the last call.
    std::vector<CActionManager::SEvent> Events() {
        const std::vector<CActionManager::SEvent>& all = Actions().GetEvents();
        const size_t count = std::min(Actions().GetEventTotal() - m_events_seen, all.size());
        m_events_seen = Actions().GetEventTotal();
        return std::vector<CActionManager::SEvent>(all.end() - static_cast<long>(count), all.end());
    }
    // The trigger types of the events raised since the last call.
    std::vector<unsigned> EventTypes() {
        std::vector<unsigned> types;
        for (const CActionManager::SEvent& event : Events()) {
            types.push_back(event.type);
        }
        return types;
    }

    // An item for a playback by bank and slot, or for a bank when slot is -1.
    static CCmdItem Item(TCmdRecepient recipient, int command, int bank, int slot = -1, const CArg& argument1 = CArg(),
                         const CArg& argument2 = CArg()) {
        CCmdItem item(recipient, static_cast<TCmdCommand>(command));
        item.SetIndex(bank);
        item.SetIndexSub(slot);
        item.SetArgument1(argument1);
        item.SetArgument2(argument2);
        return item;
    }

    CTestEngine m_engine;
    size_t m_events_seen = 0;
};
