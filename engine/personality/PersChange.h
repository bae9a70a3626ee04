#pragma once

#include "app/EnginePart.h"
#include "base/Date.h"
#include "base/Time.h"
#include "engine/personality/BasePersChange.h"

#include <string>

class CPersModel;
class TiXmlElement;
class TiXmlNode;

// One entry of a model's change log: who changed the model, when, and why.
class CPersChange : public CEnginePart, public CBasePersChange {
public:
    // Empty texts and the default date and time, for the file reader.
    explicit CPersChange(CPersModel* model);
    CPersChange(CPersModel* model, const std::string& user, const std::string& notes,
                const boost::gregorian::date& date, const CTime& time);
    CPersChange(const CPersChange&) = delete;
    CPersChange& operator=(const CPersChange&) = delete;

    void Receive(const CCmdItem& item) override;
    CDigest CalculateDigest() const override;

    bool GetModified() const { return m_modified; }
    CPersModel* GetModel() const { return m_model; }
    // Position in the model's log, -1 without a model.
    int GetIndex() const;

    // Entries with the same user and notes are equal whatever their dates.
    bool operator==(const CPersChange& other) const;
    bool operator!=(const CPersChange& other) const { return !(*this == other); }

    // Unless silent: marked modified (the model learns it at the first
    // change) and announced.
    void SetUserName(const std::string& user, bool silent);
    void SetNotes(const std::string& notes, bool silent);
    void SetDate(const CDate& date, bool silent);
    void SetTime(const CTime& time, bool silent);
    void SetModified(bool modified);

    // The "change" element of a personality file; reading announces nothing
    // and marks nothing modified.
    void Load(TiXmlNode* node);
    void Save(TiXmlElement* parent) const;

    void Notify(unsigned code);
    void SendDigest();

private:
    CPersModel* m_model;
    bool m_modified = false;
};
