#pragma once

#include "engine/network/TouchPanelLists.h"

class CActionManager;

// The touch-panel lists of the action manager as the touch-panel server
// reads them. Owned by the manager; reads it at each call.
class CTouchPanelActionlists : public CTouchPanelLists {
public:
    explicit CTouchPanelActionlists(const CActionManager& manager) : m_manager(manager) {}

    std::unique_lock<std::mutex> LockLists() const override;
    unsigned GetCount() const override;
    CActionlist* GetItem(unsigned index) const override;
    int IndexOf(const CActionlist* list) const override;
    SList Read(const CActionlist& list) const override;
    std::string GetPage(const CActionlist& list, unsigned page) const override;
    CDigest GetDigest(const CActionlist& list) const override;
    bool Read(const CActionlist& list, unsigned action, SAction& read) const override;
    // Receive thread.
    void Queue(CActionlist& list, unsigned action, const CActionTrigger& trigger, const CArg& value) override;

private:
    const CActionManager& m_manager;
};
