/*
 * Keeps the list of start-up message mirrors as long as the engine's and routes reports to them.
 * TakeOwn passes item reports down by index; for its own count and digest reports it collects the
 * requests in one macro and sends it at the end. The items send through this class and mark its
 * digest stale, since that digest is built from theirs.
 */
#include "proxy/core/PrxBootManager.h"

#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "proxy/Proxy.h"

#include <cstdint>
#include <memory>

CPrxBootManager::CPrxBootManager(CProxy* root) : m_root(root) {}

bool CPrxBootManager::TakeOwn(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::BootItem) {
        if (CPrxBootItem* boot_item =
                item.GetIndex() >= 0 ? GetItem(static_cast<unsigned>(item.GetIndex())) : nullptr) {
            boot_item->Receive(item);
        }
        return true;
    }
    if (item.GetRecepient() != TCmdRecepient::BootManager) {
        return true;
    }
    const CArg& value = item.GetArgument1();
    const TCmdCommand command = item.GetCommand();
    if (command == TCmdCommand::Notify) {
        // Its own adding and going ask nothing.
        return value.GetType() == arUnsigned && (value.GetUnsigned() == ncModified || value.GetUnsigned() == ncRelease);
    }
    if (command != TCmdCommand::GetCount && command != TCmdCommand::ccDigest) {
        return false;
    }
    CCmdMacro requests;
    if (value.GetType() != (command == TCmdCommand::GetCount ? arUnsigned : arDigest)) {
        ++m_counters.wrong_kind;
    } else if (command == TCmdCommand::GetCount) {
        Resize(value.GetUnsigned(), requests);
    } else if (static_cast<CDigest>(value) != GetDigest()) {
        AskForEverything(item, requests);
    }
    Send(requests);
    return true;
}

void CPrxBootManager::AskForEverything(const CCmdItem& item, CCmdMacro& requests) {
    MirrorTable().AddRequests(ncAll, item, requests);
    for (CPrxBootItem* boot_item : m_items) {
        requests.Add(boot_item->LabelRequest());
    }
}

void CPrxBootManager::Resize(unsigned count, CCmdMacro& requests) {
    // A count with the top bit set, such as 4294967295, reads as -1 and empties the list; the loop
    // below would otherwise try to add that many items.
    if (static_cast<int32_t>(count) < 0) {
        count = 0;
    }
    const unsigned before = m_items.GetCount();
    m_items.Truncate(count);
    while (m_items.GetCount() < count) {
        // The item must be in the list before LabelRequest() runs, because its index comes from
        // IndexOf. With 3 items and a count of 5, the requests carry indexes 3 and 4.
        requests.Add(m_items.Add(std::make_unique<CPrxBootItem>(this))->LabelRequest());
    }
    if (m_items.GetCount() != before) {
        Notify(ncList);
    }
}

void CPrxBootManager::Send(const CCmdMacro& macro) {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

CDigest CPrxBootManager::CalculateDigest() const {
    CHash hash;
    for (CPrxBootItem* boot_item : m_items) {
        hash.Input(boot_item->GetDigest());
    }
    return hash.Get();
}
