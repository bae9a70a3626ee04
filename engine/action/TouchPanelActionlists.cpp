/*
 * Passes questions about touch-panel lists on to the action manager, giving asPennant as the
 * source, and copies out the texts and settings of a list or an action. It caches nothing.
 * LockLists hands the manager's lock to the caller, who decides how long to hold it over the calls
 * that follow.
 */
#include "engine/action/TouchPanelActionlists.h"

#include "engine/action/ActionManager.h"

std::unique_lock<std::mutex> CTouchPanelActionlists::LockLists() const {
    return m_manager.LockLists();
}

unsigned CTouchPanelActionlists::GetCount() const {
    return m_manager.GetCount(asPennant);
}

CActionlist* CTouchPanelActionlists::GetItem(unsigned index) const {
    return m_manager.GetItem(asPennant, index);
}

int CTouchPanelActionlists::IndexOf(const CActionlist* list) const {
    return m_manager.IndexOf(asPennant, list);
}

CTouchPanelLists::SList CTouchPanelActionlists::Read(const CActionlist& list) const {
    return {list.GetLabel(), list.GetCount(), list.GetCountPages(), list.GetEnabled()};
}

std::string CTouchPanelActionlists::GetPage(const CActionlist& list, unsigned page) const {
    return list.GetPage(page);
}

CDigest CTouchPanelActionlists::GetDigest(const CActionlist& list) const {
    return list.CalculateDigest();
}

bool CTouchPanelActionlists::Read(const CActionlist& list, unsigned action, SAction& read) const {
    const CAction* held = list.GetItem(action);
    // Without an action at that number `read` stays as it was, so its fields count only after a
    // true result.
    if (held == nullptr) {
        return false;
    }
    read.label = held->GetLabel();
    read.type = CBaseAction::TouchScreenTypeToString(held->GetType());
    read.colour = held->GetColour();
    read.confirm = held->GetConfirm();
    return true;
}

void CTouchPanelActionlists::Queue(CActionlist& list, unsigned action, const CActionTrigger& trigger,
                                   const CArg& value) {
    // With no action at that number the event is dropped, and the caller is not told.
    if (CAction* held = list.GetItem(action)) {
        held->QueEvent(trigger, value);
    }
}
