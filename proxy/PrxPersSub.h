#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"

class CProxyPersonality;
class CPrxPersMode;
class CPrxPersModel;

// The mirror of one sub-fixture definition: a common one of a model
// (recipient 12) or one of a mode (recipient 16). For now only its place in
// the tree and the road of its macros and stale digests up through its
// model; every item is dropped.
class CPrxPersSub : public CSubject {
public:
    // A common sub-fixture of the model; also the base of the mode mirror,
    // which then sets its own recipient.
    CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model);
    // A sub-fixture of that mode.
    CPrxPersSub(CProxyPersonality* root, CPrxPersModel* model, CPrxPersMode* mode);

    TCmdRecepient GetRecipient() const { return m_recipient; }
    CPrxPersModel* GetModel() const { return m_model; }
    CPrxPersMode* GetMode() const { return m_mode; }

    // Position in the owner's list; -1 while the owners keep no such list.
    virtual int GetIndex() const;
    // Writes the owner's levels and its own after them; returns the next
    // free level.
    virtual unsigned SetIndex(CCmdItem& item) const;
    virtual void Receive(const CCmdItem& /*item*/) {}
    // Undo items that rebuild the content once re-added; none yet.
    virtual void AddUndos(CCmdMacro& /*macro*/) const {}
    // Up through the model to the root.
    virtual void Send(const CCmdMacro& macro);
    // Marks this digest stale and the model's with it.
    void InvalidateDigest() override;

protected:
    CProxyPersonality* m_root;
    CPrxPersModel* m_model;
    CPrxPersMode* m_mode = nullptr;
    TCmdRecepient m_recipient;
};
