#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

#include <string>

class CCmdMacro;
class CPrxCuelist;

// The GUI-side mirror of one target of a cuelist: the label of the fixture
// it drives. Stream i of every cue belongs to target i. It learns its label
// by digest and re-targets by renaming. GUI thread only.
class CPrxCueTarget : public CSubject {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::CueTarget;

    explicit CPrxCueTarget(CPrxCuelist* cuelist) : m_cuelist(cuelist) {}
    CPrxCueTarget(const CPrxCueTarget&) = delete;
    CPrxCueTarget& operator=(const CPrxCueTarget&) = delete;

    const std::string& GetLabel() const { return m_label; }
    // The position in the cuelist; -1 when not listed there.
    int GetIndex() const;
    CPrxCuelist* GetList() const { return m_cuelist; }

    // Recipient 49 with the cuelist's position and its own.
    void InitializeCommand(CCmdItem& item) const;
    // Always sends, also with the current label, undone to the current one.
    void SetLabel(const std::string& label);
    // The cuelist adds a target back by its label: nothing of its own.
    void AddUndos(CCmdMacro& macro) const;

    // Change reports other than 4 and 6 and a differing digest ask for the
    // label; a label reply is stored and told 1100 when it differs.
    void Receive(const CCmdItem& item);
    void Receive(const CCmdItem& item, CCmdMacro& requests);

    // The label alone: the engine target's.
    CDigest CalculateDigest() const override;
    void InvalidateDigest() override;

private:
    std::string m_label;
    CPrxCuelist* m_cuelist;
};
