#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/OwningList.h"
#include "engine/cue/BasePlaybackManager.h"
#include "proxy/cue/PrxPlaybackBank.h"

#include <vector>

class CCmdMacro;
class CObserver;
class CProxyCue;
template <class T> class CSubjectList;

// The GUI-side mirror of the playback manager: the fader banks and the
// button banks, each list in the engine's order, each bank standing for
// whatever bank is at its position. It routes the playback family's items
// down and offers the edits of the lists. Types other than fader and button
// have no list here. GUI thread only.
class CPrxPlaybackManager : public CSubject, public CBasePlaybackManager {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::PlaybackManager;

    // No bank until the engine reports its counts: a bank shown before that
    // would stand for none, and a bank added meanwhile would seem lost.
    explicit CPrxPlaybackManager(CProxyCue* root);
    // Observers hear 6 once, then the fader banks go, then the button
    // banks, each list last first.
    ~CPrxPlaybackManager() override;
    CPrxPlaybackManager(const CPrxPlaybackManager&) = delete;
    CPrxPlaybackManager& operator=(const CPrxPlaybackManager&) = delete;

    // 0 for another type.
    unsigned GetCount(TPlaybackType type) const;
    // Null out of range or for another type.
    CPrxPlaybackBank* GetItem(TPlaybackType type, unsigned index) const;
    // Playback `number` counted over the whole list of the type, eight to
    // a bank; null when its bank does not exist.
    CPrxPlayback* GetItemPlayback(TPlaybackType type, unsigned number) const;
    // -1 when absent or for another type.
    int IndexOf(TPlaybackType type, const CPrxPlaybackBank* bank) const;
    // Fader banks first, then button banks.
    bool IsBundleInUse(unsigned bundle) const;
    // The fader banks, then the button banks.
    void SubjectListBuild(CObserver* observer, CSubjectList<CPrxPlaybackBank>* list) const;
    // Kept for the screens that call them; they do nothing.
    void SubjectListBuild(CObserver* /*observer*/, CSubjectList<CPrxPlayback>* /*list*/) const {}
    void SubjectListBuildButton(CObserver* /*observer*/, CSubjectList<CPrxPlayback>* /*list*/) const {}
    void BankSafe(CPrxPlayback* /*playback*/) {}
    void Swap(TPlaybackType /*type*/, CPrxPlayback* /*first*/, CPrxPlayback* /*second*/) {}

    // To the engine through the root; nothing without one or without items.
    void Send(const CCmdMacro& macro) const;
    // Recipient 60 to Process; 61 and 64 to the fader bank at the first
    // index, 62 and 65 to the button bank there; anything else is dropped.
    void Receive(const CCmdItem& item);
    // Change reports (4 and 6 ask nothing, any other both counts) and count
    // replies, which delete from the front and make every bank ask for its
    // label.
    void Process(const CCmdItem& item);

    // A bank after the last; undone by removing it there. Nothing for a
    // type without a list.
    void Add(TPlaybackType type);
    // Removed highest position first, all as the type of the last bank
    // given; undo brings them back lowest first with their labels. Nulls
    // and strangers are skipped.
    void Remove(const std::vector<CPrxPlaybackBank*>& banks);
    // By `steps` positions, stopping at either end; nothing for a null bank
    // or a move that goes nowhere. Undo moves it back.
    void Move(const CPrxPlaybackBank* bank, int steps);
    // Every playback of every bank of the type (any type but fader: the
    // buttons), or of the banks given, each with its undo, then the bank's
    // label undo. Nothing for no bank.
    void Clear(TPlaybackType type);
    void Clear(const std::vector<CPrxPlaybackBank*>& banks);

private:
    using TBanks = COwningList<CPrxPlaybackBank>;

    // The list of a type; null for one that has none.
    const TBanks* List(TPlaybackType type) const;
    TBanks* List(TPlaybackType type);
    // Resizes the list to the count, then refreshes every bank's label,
    // and every playback's values when banks were deleted.
    void ProcessGetCount(unsigned count, TPlaybackType type, TBanks& list, CCmdMacro& requests);

    TBanks m_faders;
    TBanks m_buttons;
    CProxyCue* m_root;
};
