#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/programmer/BaseGroupMember.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxGroup;

// The GUI-side mirror of one member of a group: the label of the fixture or
// cell at its position in the group. It changes only when the engine
// reports. GUI thread only.
class CPrxGroupMember : public CSubject, public CBaseGroupMember, public CPrxMirroredGathered<CPrxGroupMember> {
public:
    static constexpr TCmdRecepient c_recipient = TCmdRecepient::GroupMember;

    // Empty label until the engine's reply.
    explicit CPrxGroupMember(CPrxGroup* group);
    CPrxGroupMember(const CPrxGroupMember&) = delete;
    CPrxGroupMember& operator=(const CPrxGroupMember&) = delete;

    CPrxGroup* GetGroup() const { return m_group; }
    // The position in the group; -1 without one or once taken out.
    int GetIndex() const;

    // Recipient 43 with the group's slot and its own position.
    void InitializeCommand(CCmdItem& item) const;
    // Through the group; nothing without one.
    void Send(const CCmdMacro& macro) const;

    // Receive (CPrxMirroredGathered): change reports: 4 asks for nothing,
    // 6 only tells the observers 6, any other code asks for the label; a
    // label reply is stored and told (1100) when it differs, one of another
    // kind counted and dropped. Everything else, digests included, is
    // ignored. The request is sent at once, or gathered by the second form.
    // Items for another recipient and reports.
    bool TakeOwn(const CCmdItem& item, CCmdMacro& requests);

private:
    CPrxGroup* m_group;
};
