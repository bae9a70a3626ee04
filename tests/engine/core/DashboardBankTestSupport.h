#pragma once

#include "engine/common/Options.h"
#include "engine/core/DashboardGridTestSupport.h"
#include "engine/cue/PlaybackBank.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/dashboard/CommandLine.h"
#include "engine/dashboard/DashboardBank.h"
#include "engine/dashboard/DashboardPlayback.h"
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"

#include "base/ActionTypes.h"

#include <tinyxml.h>

#include <string>
#include <vector>

// The grid test patch with one wash, a new show (one bank of each type), the
// two dashboard banks and the two playback grids.
class DashboardBankTest : public DashboardGridTest {
protected:
    void SetUp() override {
        DashboardGridTest::SetUp();
        m_wash = AddWash(0, 1);
        Playbacks().Clear();
        Reports();
    }

    CPlaybackManager& Playbacks() { return *m_engine->GetPlaybackManager(); }
    CDashboardBank& FaderBank() { return *m_engine->GetDashboardBankFader(); }
    CDashboardBank& ButtonBank() { return *m_engine->GetDashboardBankButton(); }
    CDashboardBank& Bank(TPlaybackType type) { return type == ptFader ? FaderBank() : ButtonBank(); }
    CDashboardPlaybackButtonGrid& ButtonGrid() { return *m_engine->GetDashboardPlaybackButtonGrid(); }
    CDashboardPlaybackFaderGrid& FaderGrid() { return *m_engine->GetDashboardPlaybackFaderGrid(); }
    CCommandLine& CommandLine() { return *m_engine->GetCommandLine(); }

    // Banks of the type up to `count`, labelled by their letter from "A".
    void Banks(TPlaybackType type, unsigned count) {
        while (Playbacks().GetCount(type) < count) {
            Playbacks().Add(type, -1, false);
        }
        for (unsigned i = 0; i < count; ++i) {
            Playbacks().GetItem(type, i)->SetLabel(std::string(1, static_cast<char>('A' + i)));
        }
        Reports();
    }
    CPlayback& PlaybackOf(TPlaybackType type, unsigned number) { return *Playbacks().GetItemPlayback(type, number); }
    // A cuelist of `cues` cues taking the wash's dimmer to 0.1, 0.2, ...,
    // released at once by the next run of the playbacks.
    CCuelist* Cuelist(const std::string& label, unsigned cues) {
        CCuelist* list = m_engine->GetCueManager()->Add(label, -1, true);
        for (unsigned i = 0; i < cues; ++i) {
            Set(list->AddCue(i, false, true), m_wash, atDimmer, CArg(0.1f * static_cast<float>(i + 1)));
        }
        list->SetReleaseTime(CTime(0.0), true);
        return list;
    }
    // One run of the playbacks: a release under way ends.
    void Run() { Playbacks().OnClock(0.025, false); }
    // The playback runs a new cuelist of that many cues.
    CCuelist* Assigned(CPlayback& playback, unsigned cues, const std::string& label = "Song") {
        CCuelist* list = Cuelist(label, cues);
        playback.Assign(list);
        Reports();
        return list;
    }
    void ProgrammerValue(float dimmer = 0.6f) { Programmer().GetOrAdd(m_wash)->Add(atDimmer, CArg(dimmer)); }

    // The change codes of that recipient in the reports (of that first index
    // unless -2).
    static std::vector<unsigned> Codes(const std::vector<CCmdItem>& reports, TCmdRecepient recipient, int index = -2) {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : reports) {
            if (item.GetRecepient() == recipient && item.GetCommand() == TCmdCommand::Notify &&
                (index == -2 || item.GetIndex() == index)) {
                codes.push_back(static_cast<unsigned>(item.GetArgument1()));
            }
        }
        return codes;
    }
    // The reports of that recipient and command.
    static std::vector<CCmdItem> Items(const std::vector<CCmdItem>& reports, TCmdRecepient recipient,
                                       TCmdCommand command) {
        std::vector<CCmdItem> items;
        for (const CCmdItem& item : reports) {
            if (item.GetRecepient() == recipient && item.GetCommand() == command) {
                items.push_back(item);
            }
        }
        return items;
    }
    // The events of one source.
    static std::vector<CActionManager::SEvent> From(const std::vector<CActionManager::SEvent>& events,
                                                    TActionSource source) {
        std::vector<CActionManager::SEvent> from;
        for (const CActionManager::SEvent& event : events) {
            if (event.source == source) {
                from.push_back(event);
            }
        }
        return from;
    }
    // The display's rename requests as (word, number, index).
    struct SBankRename {
        std::string word;
        int number;
        int index;
        bool operator==(const SBankRename&) const = default;
    };
    static std::vector<SBankRename> Renames(const std::vector<CCmdItem>& reports) {
        std::vector<SBankRename> renames;
        for (const CCmdItem& item : Items(reports, TCmdRecepient::DashboardDisplay, TCmdCommand::ccRename)) {
            renames.push_back({item.GetArgument1().GetString(), item.GetIndex(), item.GetIndexSub()});
        }
        return renames;
    }
    // The command line's input so far.
    std::string Typed() { return CommandLine().GetItem(0); }
    CPlayback* SelectedPlayback() { return m_engine->GetSelectionPlayback()->GetItem(0); }

    CFixture* m_wash = nullptr;
};
