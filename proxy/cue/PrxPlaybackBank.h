#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/cue/BasePlaybackBank.h"
#include "proxy/PrxMirrored.h"
#include "proxy/cue/PrxPlayback.h"

#include <string>
#include <vector>

class CCmdMacro;
class CProxyCue;
class CPrxPlaybackManager;

// The GUI-side mirror of one fader or button bank: its label and its eight
// playback mirrors, which it owns and never adds to or takes from. It stands
// for the position it has in its manager's list. GUI thread only.
class CPrxPlaybackBank : public CSubject, public CBasePlaybackBank, public CPrxMirroredGathered<CPrxPlaybackBank> {
public:
    // Eight playbacks of the bank's type; empty label until the engine
    // replies.
    CPrxPlaybackBank(CPrxPlaybackManager* manager, CProxyCue* root, TPlaybackType type);
    // Observers hear 6 once, then the playbacks go last first.
    ~CPrxPlaybackBank() override;
    CPrxPlaybackBank(const CPrxPlaybackBank&) = delete;
    CPrxPlaybackBank& operator=(const CPrxPlaybackBank&) = delete;

    unsigned GetCount() const { return m_playbacks.GetCount(); }
    // Null at or beyond the count.
    CPrxPlayback* GetItem(unsigned index) const { return m_playbacks.GetItem(index); }
    int IndexOf(const CPrxPlayback* playback) const { return m_playbacks.IndexOf(playback); }
    // The position in the manager's list of its type; -1 without one.
    int GetIndex() const;
    // 61 for a fader bank, 62 otherwise.
    TCmdRecepient GetRecepient() const;
    // True when one of its playbacks has exactly this bundle.
    bool IsBundleInUse(unsigned bundle) const;

    // Its recipient and position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the manager; nothing without one or without items.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): bank items (61, 62) from the row, but
    // reports with codes 4 and 6, which ask nothing. Requests are sent at
    // once, or gathered by the second form.
    // Playback items (64 to 66) to the playback at the second index; items
    // of other recipients are dropped.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // Nothing for the current label; undone by the current label.
    void SetLabel(const std::string& label);
    // The undo item that gives the bank its current label again, at its
    // position or, by the second form, at `index`.
    void AddUndos(CCmdMacro& macro) const;
    void AddUndos(CCmdMacro& macro, int index) const;
    // One macro clearing each playback, in list order, each with its undo.
    // Nothing for an empty list; strangers are skipped.
    void Clear(const std::vector<CPrxPlayback*>& playbacks);
    void Clear();
    // Asks nothing of the engine: kept for the screens that call it.
    void BankSafe(CPrxPlayback* /*playback*/) {}

private:
    COwningList<CPrxPlayback> m_playbacks;
    CPrxPlaybackManager* m_manager;
    CProxyCue* m_root;
};
