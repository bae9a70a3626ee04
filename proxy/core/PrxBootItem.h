#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/core/BaseBootItem.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CCmdMacro;
class CPrxBootManager;

// The mirror of one start-up message. GUI thread only.
class CPrxBootItem : public CSubject, public CBaseBootItem, public CPrxMirrored<CPrxBootItem> {
public:
    // Empty until the engine's label arrives; the parent is not owned.
    explicit CPrxBootItem(CPrxBootManager* parent);

    // Receive (CPrxMirrored): a change code other than 4 and 6 asks for the
    // label; a label that differs is stored and told with 1100. Replies of
    // the wrong type are counted and ignored. TakeOwn: a digest that differs
    // from the item's asks for the label again.
    bool TakeOwn(const CCmdItem& item);
    // Position in the parent's list; -1 without a parent.
    int GetIndex() const;
    // The request for the label, addressed to this item.
    CCmdItem LabelRequest() const;
    // To the engine through the parent.
    void Send(const CCmdMacro& macro);

    // Marks this digest and the parent's stale.
    void InvalidateDigest() override;
    // Over the label, as the engine's.
    CDigest CalculateDigest() const override;

private:
    CPrxBootManager* m_parent;
};
