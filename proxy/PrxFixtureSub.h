#pragma once

#include "app/AttributeValue.h"
#include "app/CmdItem.h"
#include "app/Subject.h"
#include "proxy/PrxPersonality.h"

#include <string>
#include <vector>

class CCmdMacro;
class CPrxFixture;
class CPrxPersManager;
class CPrxPersMode;
class CPrxPersModel;
class CPrxPersSub;

// The GUI-side mirror of one cell of a patched fixture (recipient 21): the
// cell's personality reference, which its fixture hands it, and the
// attribute values the engine reports for it. A fixture is its own first
// cell, so the fixture mirror derives this class and overrides the virtual
// operations. Its fixture owns it. GUI thread only.
class CPrxFixtureSub : public CSubject {
public:
    // Sends nothing; no values and an empty reference until the fixture and
    // the engine fill them.
    CPrxFixtureSub(CPrxFixture* parent, CPrxPersManager* library);
    ~CPrxFixtureSub() override;
    CPrxFixtureSub(const CPrxFixtureSub&) = delete;
    CPrxFixtureSub& operator=(const CPrxFixtureSub&) = delete;

    // The label under which a fixture labelled `fixture` holds the cell at
    // `position` (0 for the first further cell): "L - [01]" and so on.
    static std::string CellLabel(const std::string& fixture, int position);

    // A cell processes every item itself: change reports ask for attribute
    // values, 58 replies store one, a digest reply asks for all of them.
    virtual void Receive(const CCmdItem& item);
    // Position in the fixture's cell list; -1 without a fixture.
    virtual int GetIndex() const;
    virtual int GetIndexFiltered() const { return GetIndex(); }
    // CellLabel of the fixture's label and this position.
    virtual std::string GetLabel() const;
    // Colour RGB without a Dimmer of its own.
    virtual bool SupportsVirtualDimmer() const;
    // Tells 32; the fixture rebuilds its cells instead.
    virtual void RefreshPersonality();
    // The fixture's switch; false without a fixture.
    virtual bool GetVirtualDimmer() const;

    CPrxFixture* GetParent() const { return m_parent; }
    // The fixture that owns the cell: the parent, or this for a fixture;
    // null for a cell made without a fixture.
    CPrxFixture* GetFixtureHandle();
    const CPrxFixture* GetFixtureHandle() const;
    CPrxPersManager* GetLibrary() const { return m_library; }

    // Dimmer and Intensity FX through the virtual dimmer when the switch is
    // on and the cell has Colour RGB but not that attribute; otherwise the
    // reference's answer.
    bool SupportsAttribute(TAttribute attribute) const;
    bool SupportsColourRgb() const { return m_personality.SupportsColourRgb(); }
    bool SupportsColourWhite() const { return m_personality.SupportsColourWhite(); }
    CPrxPersonality GetPersonality() const { return m_personality; }
    unsigned GetPersonalityCountSub() const { return m_personality.GetCountSub(); }
    unsigned GetPersonalityMatrixWidth() const { return m_personality.GetMatrixWidth(); }
    unsigned GetPersonalityMatrixHeight() const { return m_personality.GetMatrixHeight(); }
    // Stores a different reference and calls RefreshPersonality.
    void SetPersonality(const CPrxPersonality& personality);
    // Late binding after the library mirror reloaded an item: a changed
    // model rebuilds through RefreshPersonality, a changed mode or
    // sub-fixture tells 32.
    void Refresh(CPrxPersModel* model);
    void Refresh(CPrxPersMode* mode);
    void Refresh(CPrxPersSub* sub);

    // The reported value; the reference's default before any report.
    CArg GetAttribute(TAttribute attribute) const;
    // Position among the reported values; -1 when none came.
    int IndexOf(TAttribute attribute) const;
    // Overwrites or appends, then tells 500 + attribute, equal or not.
    void SetAttribute(TAttribute attribute, const CArg& value);

protected:
    // Tells the observers 6 and lets them go, so that they hear it while the
    // whole mirror still answers; the base finds nobody left to tell.
    void ReleaseObservers();
    // Up through the fixture; nothing without one.
    void SendUp(const CCmdMacro& macro);
    // The change report table of a cell: code 0 asks for every value (173),
    // codes from 500 one value; requests are copies of `item` with the
    // command replaced.
    void AskFor(const CCmdItem& item, unsigned code, CCmdMacro& requests) const;

    CPrxPersonality m_personality;

private:
    std::vector<CAttributeValue> m_values;
    // Where IndexOf found a value last; values are only ever appended.
    mutable size_t m_found = 0;
    CPrxPersManager* m_library;
    CPrxFixture* m_parent;
};
