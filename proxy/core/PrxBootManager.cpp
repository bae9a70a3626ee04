#include "proxy/core/PrxBootManager.h"

#include "app/CmdMacro.h"
#include "base/Hash.h"
#include "proxy/Proxy.h"

#include <cstdint>
#include <memory>

CPrxBootManager::CPrxBootManager(CProxy* root) : m_root(root) {}

void CPrxBootManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::BootManager) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::BootItem && item.GetIndex() >= 0) {
        if (CPrxBootItem* boot_item = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            boot_item->Receive(item);
        }
    }
}

void CPrxBootManager::Process(const CCmdItem& item) {
    const CArg& value = item.GetArgument1();
    CCmdMacro requests;
    CCmdItem request(item);
    request.ClearArguments();
    switch (item.GetCommand()) {
    case TCmdCommand::Notify:
        if (value.GetType() != arUnsigned || value.GetUnsigned() == ncModified || value.GetUnsigned() == ncRelease) {
            break;
        }
        if (value.GetUnsigned() != ncValue) {
            request.SetCommand(TCmdCommand::GetCount);
            requests.Add(request);
        }
        if (value.GetUnsigned() != ncList) {
            request.SetCommand(TCmdCommand::GetValue);
            requests.Add(request);
        }
        break;
    case TCmdCommand::GetCount:
        if (value.GetType() == arUnsigned) {
            Resize(value.GetUnsigned(), requests);
        }
        break;
    case TCmdCommand::GetValue:
        if (value.GetType() == arBool && static_cast<bool>(value) != m_finished) {
            m_finished = static_cast<bool>(value);
            Notify(ncValue);
        }
        break;
    case TCmdCommand::ccDigest:
        if (value.GetType() == arDigest && static_cast<CDigest>(value) != GetDigest()) {
            AskForEverything(request, requests);
        }
        break;
    default:
        break;
    }
    Send(requests);
}

void CPrxBootManager::AskForEverything(const CCmdItem& item, CCmdMacro& requests) {
    CCmdItem request(item);
    request.SetCommand(TCmdCommand::GetCount);
    requests.Add(request);
    request.SetCommand(TCmdCommand::GetValue);
    requests.Add(request);
    for (CPrxBootItem* boot_item : m_items) {
        requests.Add(boot_item->LabelRequest());
    }
}

void CPrxBootManager::Resize(unsigned count, CCmdMacro& requests) {
    if (static_cast<int32_t>(count) < 0) {
        count = 0;
    }
    const unsigned before = m_items.GetCount();
    m_items.Truncate(count);
    while (m_items.GetCount() < count) {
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
