#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "base/NotifyCode.h"
#include "engine/cue/BasePlayback.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CProxyCue;
class CPrxCueManager;
class CPrxCuelist;
class CPrxPlaybackBank;

// The GUI-side mirror of one playback of a bank: the label of its cuelist,
// play state, step, levels and settings. It stands for the position it has
// in its bank, so it names its cuelist by label only and finds the cuelist
// mirror through the cuelist manager mirror. GUI thread only.
class CPrxPlayback : public CSubject, public CBasePlayback, public CPrxMirroredGathered<CPrxPlayback> {
public:
    // The base's defaults, state Unknown, step 0 of 0, until the engine
    // reports; the cuelist manager mirror is taken from the root.
    CPrxPlayback(CPrxPlaybackBank* bank, CProxyCue* root, TPlaybackType type);
    // Observers hear 6.
    ~CPrxPlayback() override;
    CPrxPlayback(const CPrxPlayback&) = delete;
    CPrxPlayback& operator=(const CPrxPlayback&) = delete;

    // The position in the bank; -1 without one or when not listed.
    int GetIndex() const;
    // 64 for a fader, 65 for a button, 66 for any other type.
    TCmdRecepient GetRecepient() const;
    CPrxPlaybackBank* GetBank() const { return m_bank; }
    // The cuelist mirror bearing the label, case aside; null for none.
    CPrxCuelist* GetCuelist() const;
    bool GetValidLabel() const { return GetCuelist() != nullptr; }

    // Its recipient, the bank's position and its own.
    void InitializeCommand(CCmdItem& item) const;
    // Through the bank; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): change reports and replies from the
    // rows. Requests are sent at once, or gathered by the second form.
    // Reports with codes 4, 6 and 266 (the cue number, which the mirror
    // does not keep) ask nothing; 92, the engine's step code, asks for the
    // step only; the button functions' code, which two rows share, asks for
    // everything. A reply of another kind is read as its row's kind and
    // stored like any other.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

    // Nothing when the value is the mirrored one; undoable.
    void SetFaderStart(bool on);
    void SetFunctionButtonPrimair(TPlaybackFunction function);
    void SetFunctionButtonSecundair(TPlaybackFunction function);
    void SetBackground(bool on);
    void SetBundle(unsigned bundle);
    // Always sent, undone by assigning the current label again; the engine
    // assigns the cuelist bearing the text, or none.
    void Assign(const std::string& label);
    // The cuelist's label; a null cuelist unassigns.
    void Assign(const CPrxCuelist* cuelist);
    // Unassigns and resets bundle, fader start and background; undo
    // assigns the same cuelist again.
    void Clear();
    // Clear's item and its undo, for a macro built elsewhere.
    void AddClear(CCmdMacro& macro) const;
    // The undo item that assigns the current cuelist again.
    void AddUndos(CCmdMacro& macro) const;

private:
    // What a change report asks for, added to `requests`.
    void AskFor(const CCmdItem& report, CCmdMacro& requests) const;
    void SendSet(TCmdCommand command, const CArg& value, const CArg& current) const;

    CPrxPlaybackBank* m_bank;
    CPrxCueManager* m_cue_manager;
};
