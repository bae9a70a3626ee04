#pragma once

// A small show in a real engine root without its thread, and the root proxy
// whose mirrors follow it: cuelists "A" (four cues, three targets), "B" (two
// cues, one target) and "Empty", and two fader banks. The selection tests
// run it by hand: SettleMirrors carries both queues, TakeItems takes what the
// mirrors sent without handing it to the engine.

#include "MirrorTestSupport.h"
#include "engine/core/FileManager.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/cue/SelectionPlayback.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlaybackBank.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class PrxSelectionShowTest : public testing::Test {
protected:
    PrxSelectionShowTest() : m_root(&m_engine) {
        m_engine.GetFileManager()->WaitForDocument();
        Settle();
        CCuelist* a = Cues().Add("A", -1, false);
        for (unsigned i = 0; i < 4; ++i) {
            a->AddCue(i, false, false)->SetLabel("A" + std::to_string(i));
        }
        a->AddTarget("T0", false);
        a->AddTarget("T1", false);
        a->AddTarget("T2", false);
        CCuelist* b = Cues().Add("B", -1, false);
        b->AddCue(0, false, false);
        b->AddCue(1, false, false);
        b->AddTarget("U0", false);
        Cues().Add("Empty", -1, false);
        Playbacks().Clear();
        Playbacks().Add(ptFader, -1, false);
        Settle();
        // Whatever the engine selected on the way is gone.
        m_engine.GetSelectionCue()->Clear();
        m_engine.GetSelectionCuelist()->Clear();
        m_engine.GetSelectionPlayback()->Clear();
        Settle();
    }

    void Settle() { SettleMirrors(m_engine, m_root, 400); }
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }
    // Hands what the mirrors sent to the engine, once, without its replies.
    void HandOver() {
        m_engine.DrainToEngine([this](const CCmdMacro& macro) {
            CCmdMacro copy(macro);
            m_engine.HandleCommand(copy);
        });
    }

    CCueManager& Cues() const { return *m_engine.GetCueManager(); }
    CPlaybackManager& Playbacks() const { return *m_engine.GetPlaybackManager(); }
    CPrxCueManager& CueMirror() const { return *m_root.GetCueManager(); }
    CPrxCuelist& List(unsigned index) const { return *CueMirror().GetItem(index); }
    CPrxCue* Cue(unsigned list, unsigned index) const { return List(list).GetItemCue(index); }
    CPrxPlayback* Playback(TPlaybackType type, unsigned bank, unsigned index) const {
        return m_root.GetPlaybackManager()->GetItem(type, bank)->GetItem(index);
    }

    static std::string Text(TCmdRecepient recipient, TCmdCommand command, std::initializer_list<int> path = {}) {
        return ItemText(KitItem(recipient, command, path));
    }

    CRecordingEngine m_engine;
    CProxyLantara m_root;
};
