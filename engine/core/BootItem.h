#pragma once

#include "app/EnginePart.h"
#include "engine/core/BaseBootItem.h"

#include <string>

class CBootManager;

// One start-up message of the boot manager. Engine thread only.
class CBootItem : public CEnginePart, public CBaseBootItem {
public:
    // The manager is the parent and is not owned.
    CBootItem(CBootManager* manager, const std::string& text);
    // Reports its release.
    ~CBootItem() override;
    CBootItem(const CBootItem&) = delete;
    CBootItem& operator=(const CBootItem&) = delete;

    // The position in the manager's list; -1 without a manager or outside
    // its list.
    int GetIndex() const;

    // A report addressed by the item's own index.
    void Notify(unsigned code);
    // Answers the label and the digest; other commands send nothing.
    void Receive(const CCmdItem& item) override;
    // Over the label.
    CDigest CalculateDigest() const override;

private:
    CBootManager* m_manager;
};
