#pragma once

#include "base/Colour8.h"
#include "base/Digest.h"

#include <mutex>
#include <string>

class CActionTrigger;
class CActionlist;
class CArg;

// The actionlists of source "Pennant" as the touch-panel server reads them,
// by their place among those lists; the lists themselves stay opaque here.
// The action area fills it in, so that the server needs nothing of that
// area. The server reads it while it holds LockLists, the engine thread at
// any time.
class CTouchPanelLists {
public:
    // One list as a panel reads it.
    struct SList {
        std::string label;
        unsigned actions = 0;
        unsigned pages = 0;
        bool enabled = true;
    };
    // One action of a list as a panel reads it.
    struct SAction {
        std::string label;
        // The name of its touch type.
        std::string type;
        CColour8 colour;
        bool confirm = false;
    };

    // Held by the engine thread while it changes what a panel reads (lists,
    // actions, labels, pages, touch types, colours, confirmations, triggers)
    // and by the server's receive thread while it answers a request.
    virtual std::unique_lock<std::mutex> LockLists() const = 0;
    virtual unsigned GetCount() const = 0;
    // Null past the count.
    virtual CActionlist* GetItem(unsigned index) const = 0;
    // The place of a list among them; -1 for a list of another source.
    virtual int IndexOf(const CActionlist* list) const = 0;
    virtual SList Read(const CActionlist& list) const = 0;
    // Empty past the page count.
    virtual std::string GetPage(const CActionlist& list, unsigned page) const = 0;
    virtual CDigest GetDigest(const CActionlist& list) const = 0;
    // False past the list's count.
    virtual bool Read(const CActionlist& list, unsigned action, SAction& read) const = 0;
    // Receive thread: queues the value at the action for the engine thread,
    // as an event of that trigger; nothing past the list's count.
    virtual void Queue(CActionlist& list, unsigned action, const CActionTrigger& trigger, const CArg& value) = 0;

protected:
    ~CTouchPanelLists() = default;
};
