/*
 * Keeps the start-up messages in order and passes requests to itself or to the item they name.
 * Changes are made first and reported afterwards, so a request that follows a report finds the new
 * state.
 */
#include "engine/core/BootManager.h"

#include "base/Hash.h"
#include "engine/core/Engine.h"

#include <memory>

CBootManager::CBootManager(CEngine* engine) : CEnginePart(engine, TCmdRecepient::BootManager) {}

CBootManager::~CBootManager() {
    Notify(ncRelease);
    // Emptied here, while the manager is still whole: each item asks it for its index when it
    // reports its release.
    m_items.Clear();
}

void CBootManager::Add(const std::string& text) {
    m_items.Add(std::make_unique<CBootItem>(this, text));
    Notify(ncList);
}

void CBootManager::SetFinished() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    Add("Please wait.");
    Notify(ncValue);
}

void CBootManager::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::BootManager, TCmdCommand::Notify);
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CBootManager::Receive(const CCmdItem& item) {
    if (item.GetRecepient() == TCmdRecepient::BootManager) {
        Process(item);
    } else if (item.GetRecepient() == TCmdRecepient::BootItem && item.GetIndex() >= 0) {
        if (CBootItem* boot_item = GetItem(static_cast<unsigned>(item.GetIndex()))) {
            boot_item->Receive(item);
        }
    }
}

void CBootManager::Process(const CCmdItem& item) {
    CCmdItem reply;
    if (MirrorTable().Answer(*this, item, reply)) {
        SendItem(reply);
        return;
    }
    switch (item.GetCommand()) {
    // The table's count row has no accessor, so the count is answered here from the list.
    case TCmdCommand::GetCount:
        SendReply(item, CArg(GetCount()));
        break;
    case TCmdCommand::ccDigest:
        SendReply(item, CArg(GetDigest()));
        break;
    default:
        break;
    }
}

CDigest CBootManager::CalculateDigest() const {
    CHash hash;
    for (CBootItem* item : m_items) {
        hash.Input(item->GetDigest());
    }
    return hash.Get();
}
