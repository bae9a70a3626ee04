#pragma once

#include "app/EnginePart.h"
#include "base/Colour8.h"
#include "engine/personality/BaseColourItem.h"

#include <string>

class CCmdItem;
class CColourLibrary;

// One named colour of a colour library. Labels may repeat within a library.
class CColourItem : public CEnginePart, public CBaseColourItem {
public:
    explicit CColourItem(CColourLibrary* library);
    ~CColourItem() override = default;
    CColourItem(const CColourItem&) = delete;
    CColourItem& operator=(const CColourItem&) = delete;

    void Receive(const CCmdItem& item) override;

    CColourLibrary* GetLibrary() const { return m_library; }
    // Position in the library; -1 when it holds no such colour.
    int GetIndex() const;
    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // A change marks the colour modified, also when silent; unless silent the
    // new value goes to the mirror.
    void SetColour(const CColour8& colour, bool silent);
    void SetLabel(const std::string& label, bool silent);

    void Notify(unsigned code);

    // The queries a labelled colour answers alike, in a library or in a
    // personality slot: its label, its colour, or both; false for any other
    // command. A library's colour answers its label and colour from its
    // rows.
    static bool AnswerQuery(const CCmdItem& item, const CColour8& colour, const std::string& label, CCmdMacro& replies);

private:
    CColourLibrary* m_library;
    bool m_modified = false;
};
