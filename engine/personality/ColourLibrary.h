#pragma once

#include "app/EnginePart.h"
#include "base/Colour8.h"
#include "base/OwningList.h"
#include "engine/personality/BaseColourLibrary.h"

#include <string>
#include <vector>

class CCmdItem;
class CColourItem;
class CColourManager;

// One family of named colours, or a palette when flagged so. Labels are
// compared without regard to letter case.
class CColourLibrary : public CEnginePart, public CBaseColourLibrary {
public:
    CColourLibrary(CColourManager* manager, const std::string& label);
    ~CColourLibrary() override;
    CColourLibrary(const CColourLibrary&) = delete;
    CColourLibrary& operator=(const CColourLibrary&) = delete;

    void Receive(const CCmdItem& item) override;

    // An equal label does nothing; a change marks the library modified, and
    // unless silent goes to the mirror as a label reply, as a colour's does.
    void SetLabel(const std::string& label, bool silent);
    CColourManager* GetManager() const { return m_manager; }
    unsigned GetCount() const { return m_colours.GetCount(); }
    CColourItem* GetItem(unsigned index) const;
    // The first colour with that label, or with those four bytes.
    CColourItem* GetItem(const std::string& label) const;
    CColourItem* GetItem(const CColour8& colour) const;
    int IndexOf(const CColourItem* colour) const;
    // Position among the manager's ordinary libraries; -1 for a palette.
    int GetIndex() const;

    // An empty label becomes the next free "Colour NN".
    CColourItem* Add(const std::string& label, const CColour8& colour, bool silent);
    // A colour of another library, or none, changes nothing.
    void Remove(CColourItem* colour);
    // One place at a time, stopping at either end.
    void Move(const CColourItem* colour, int steps);
    // To that position, the last when beyond the end.
    void MoveTo(const CColourItem* colour, unsigned position);
    std::string CreateUniqueLabel() const;

    bool GetPalette() const { return m_palette; }
    void SetPalette(bool palette);

    bool GetModified() const;
    void SetModified(bool modified);

    // Libraries name no colours of their own: always empty.
    std::string ColourToString(const CColour8& colour) const;

    // Fewer colours sorts first.
    bool operator<(const CColourLibrary& other) const { return GetCount() < other.GetCount(); }
    static bool SortLT(const CColourLibrary* a, const CColourLibrary* b) { return *a < *b; }

    void Notify(unsigned code);

private:
    // Without the manager's lock.
    CColourItem* FindLabel(const std::string& label) const;
    void Process(const CCmdItem& item);

    CColourManager* m_manager;
    COwningList<CColourItem, olgNamed> m_colours;
    bool m_modified = true;
    bool m_palette = false;
};
