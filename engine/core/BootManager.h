#pragma once

#include "app/EnginePart.h"
#include "base/OwningList.h"
#include "engine/core/BaseBootManager.h"
#include "engine/core/BootItem.h"

#include <string>

class CEngine;

// The start-up messages and a finished flag, for the GUI's boot mirror. The
// engine root neither makes one nor routes its kinds to it: whoever makes one
// hands it the mirror's requests. Engine thread only.
class CBootManager : public CEnginePart, public CBaseBootManager {
public:
    // Empty and not finished; the engine is the parent the reports go to.
    explicit CBootManager(CEngine* engine);
    // Reports its release, then each item its own.
    ~CBootManager() override;
    CBootManager(const CBootManager&) = delete;
    CBootManager& operator=(const CBootManager&) = delete;

    // Appends a message and reports the list.
    void Add(const std::string& text);
    // The first call appends "Please wait.", reports the list and then the
    // end of the start-up; later calls do nothing.
    void SetFinished();

    unsigned GetCount() const { return m_items.GetCount(); }
    // Null beyond the list.
    CBootItem* GetItem(unsigned index) const { return m_items.GetItem(index); }
    // -1 for an item not in the list.
    int IndexOf(const CBootItem* item) const { return m_items.IndexOf(item); }

    void Notify(unsigned code);
    // Its own kind to Process, an item's kind to the item at index level 0;
    // anything else, or an index outside the list, is ignored.
    void Receive(const CCmdItem& item) override;
    // Answers the table's rows, the count and the digest; other commands
    // send nothing.
    void Process(const CCmdItem& item);
    // Over the items' digests, in list order.
    CDigest CalculateDigest() const override;

private:
    // Named while it goes, so that its release report carries its index.
    COwningList<CBootItem, olgNamed> m_items;
};
