/*
 * Reports and answers for one start-up message. Each report looks its index up in the manager's
 * list at that moment, and requests go to the mirror table before the digest.
 */
#include "engine/core/BootItem.h"

#include "base/Hash.h"
#include "engine/core/BootManager.h"

CBootItem::CBootItem(CBootManager* manager, const std::string& text)
    : CEnginePart(manager, TCmdRecepient::BootItem), CBaseBootItem(text), m_manager(manager) {}

CBootItem::~CBootItem() {
    // The index is looked up during this call, so the item must still be in the list while it is
    // being deleted.
    Notify(ncRelease);
}

int CBootItem::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

void CBootItem::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::BootItem, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CBootItem::Receive(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    switch (item.GetCommand()) {
    case TCmdCommand::ccDigest:
        SendReply(item, CArg(GetDigest()));
        break;
    default:
        break;
    }
}

CDigest CBootItem::CalculateDigest() const {
    CHash hash;
    hash.Input(m_label);
    return hash.Get();
}
