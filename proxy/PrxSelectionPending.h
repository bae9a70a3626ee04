#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "proxy/Proxy.h"

// The GUI mirror of an engine selection whose objects have no mirrors that
// the engine could name yet (the actionlists, actions and tasks): it keeps
// no list and drops what the engine sends it, while its requests reach the
// engine. T offers GetIndex(). GUI thread only.
template <class T> class CPrxSelectionPending : public CSubject {
public:
    CPrxSelectionPending(CProxy* root, TCmdRecepient recipient) : m_root(root), m_recipient(recipient) {}

    // Items of its recipient reach it; it keeps nothing of them yet.
    void Receive(const CCmdItem& /*item*/) {}

    // The local list stays empty until the object mirrors are built out.
    unsigned GetCount() const { return 0; }
    T* GetItem(unsigned /*index*/) const { return nullptr; }

    // Sends "Clear" (12) to the engine; nothing changes locally.
    void Clear() { Send(CCmdItem(m_recipient, TCmdCommand::Clear)); }
    // Sends "Remove" (28) with the object's index, whatever it is; nothing
    // for null.
    void Remove(const T* item) {
        if (item == nullptr) {
            return;
        }
        CCmdItem remove(m_recipient, TCmdCommand::Remove);
        remove.SetIndex(item->GetIndex());
        Send(remove);
    }

private:
    // Nothing without a root.
    void Send(const CCmdItem& request) const {
        if (m_root != nullptr) {
            CCmdMacro macro;
            macro.Add(request);
            m_root->SendToEngine(macro);
        }
    }

    CProxy* m_root;
    TCmdRecepient m_recipient;
};
