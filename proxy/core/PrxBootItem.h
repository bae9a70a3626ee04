#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"

#include <string>

class CCmdMacro;
class CPrxBootManager;

// The mirror of one start-up message. GUI thread only.
class CPrxBootItem : public CSubject {
public:
    // Empty until the engine's label arrives; the parent is not owned.
    explicit CPrxBootItem(CPrxBootManager* parent);

    // A change code other than 4 and 6 asks for the label; a label that
    // differs is stored and told with 1100; a digest that differs from the
    // item's asks for the label again. Replies of the wrong type are ignored.
    void Receive(const CCmdItem& item);

    const std::string& GetLabel() const { return m_label; }
    // Position in the parent's list; -1 without a parent.
    int GetIndex() const;
    // The request for the label, addressed to this item.
    CCmdItem LabelRequest() const;

    // Marks this digest and the parent's stale.
    void InvalidateDigest() override;
    // Over the label, as the engine's.
    CDigest CalculateDigest() const override;

private:
    void Send(const CCmdMacro& macro);

    CPrxBootManager* m_parent;
    std::string m_label;
};
