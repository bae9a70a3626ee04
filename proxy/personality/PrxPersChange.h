#pragma once

#include "app/CmdItem.h"
#include "app/CmdMacro.h"
#include "app/Subject.h"
#include "base/Date.h"
#include "base/Time.h"

#include <string>

class CPrxPersModel;

// The mirror of one entry of a model's change log (recipient 15): who changed
// the model, on which day and at what time, and with what notes. Read-only:
// it sends no edits, only the requests that bring it up to date. The day is
// a CDate like the engine's, since the file format allows days with unknown
// parts. GUI thread only.
class CPrxPersChange : public CSubject {
public:
    explicit CPrxPersChange(CPrxPersModel* model);

    CPrxPersModel* GetModel() const { return m_model; }
    const std::string& GetUserName() const { return m_user; }
    const std::string& GetNotes() const { return m_notes; }
    const CDate& GetDate() const { return m_date; }
    const CTime& GetTime() const { return m_time; }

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
    // Every item it is given is its own, whatever its recipient.
    void Receive(const CCmdItem& item);

private:
    // The requests one change code of the engine entry calls for.
    static void AskFor(unsigned code, const CCmdItem& copy, CCmdMacro& requests);
    void SetUserName(const std::string& user);
    void SetNotes(const std::string& notes);
    void SetDate(const CDate& date);
    void SetTime(const CTime& time);

    std::string m_user;
    std::string m_notes;
    CDate m_date;
    CTime m_time;
    CPrxPersModel* m_model;
};
