#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/cue/BaseCueTarget.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxCuelist;

// The GUI-side mirror of one target of a cuelist: the label of the fixture
// it drives. Stream i of every cue belongs to target i. It learns its label
// by digest and re-targets by renaming. GUI thread only.
class CPrxCueTarget : public CSubject, public CBaseCueTarget, public CPrxMirroredGathered<CPrxCueTarget> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueTarget;

    explicit CPrxCueTarget(CPrxCuelist* cuelist) : m_cuelist(cuelist) {}
    CPrxCueTarget(const CPrxCueTarget&) = delete;
    CPrxCueTarget& operator=(const CPrxCueTarget&) = delete;

    // The position in the cuelist; -1 when not listed there.
    int GetIndex() const;
    CPrxCuelist* GetList() const { return m_cuelist; }

    // Recipient 49 with the cuelist's position and its own.
    void InitializeCommand(CCmdItem& item) const;
    // Always sends, also with the current label, undone to the current one.
    void SetLabel(const std::string& label);
    // The cuelist adds a target back by its label: nothing of its own.
    void AddUndos(CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): change reports other than 4 and 6
    // and a differing digest ask for the label; a label reply is stored and
    // told 1100 when it differs, one of another kind counted and dropped.
    // Items for another recipient, reports and digests.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);
    // Through the cuelist; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // The label alone: the engine target's.
    CDigest CalculateDigest() const override;
    void InvalidateDigest() override;

private:
    CPrxCuelist* m_cuelist;
};
