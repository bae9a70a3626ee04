#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/Date.h"
#include "base/Time.h"
#include "engine/personality/BasePersChange.h"
#include "proxy/PrxMirrored.h"

#include <string>

class CPrxPersModel;

// The mirror of one entry of a model's change log (recipient 15): who changed
// the model, on which day and at what time, and with what notes. Read-only:
// it sends no edits, only the requests that bring it up to date. The day is
// a CDate like the engine's, since the file format allows days with unknown
// parts. GUI thread only.
class CPrxPersChange : public CSubject, public CBasePersChange, public CPrxMirrored<CPrxPersChange> {
public:
    explicit CPrxPersChange(CPrxPersModel* model);

    CPrxPersModel* GetModel() const { return m_model; }

    // Position in the model's change log; -1 without a model.
    int GetIndex() const;
    // The model's levels, then the own position; returns the next level.
    // Without a model: -1 at level 0, returns 1.
    unsigned SetIndex(CCmdItem& item) const;
    // Up through the model; dropped without one.
    void Send(const CCmdMacro& macro);
    // Marks this digest stale and the model's with it.
    void InvalidateDigest() override;
    // User, notes, day, time: the engine twin's order.
    CDigest CalculateDigest() const override;
    // An entry is never re-created field by field: nothing to add.
    void AddUndos(CCmdMacro& /*macro*/) const {}
    // Receive (CPrxMirrored): every item it is given is its own, whatever
    // its recipient. Beside the rows: the codes that ask for no row (4 and 6
    // nothing, any other the full refresh), the day and time at once (values
    // of another type read as the type's default) and the digest check, a
    // digest of another type counted and dropped. Every change invalidates
    // the digest; the notes are told as 1100.
    bool TakeOwn(const CCmdItem& item);

private:
    // User, notes, then day and time in one reply.
    void AskForAll(const CCmdItem& report);
    void Changed(unsigned code);

    CPrxPersModel* m_model;
};
