#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"

#include <string>
#include <vector>

class CArg;
class CFixtureManager;
class CFixtureSub;
class CPaletteChange;
class CProgrammer;
class CProgrammerChange;

// What the programmer holds for one fixture sub: one change per attribute.
class CProgrammerStream : public CEnginePart {
public:
    CProgrammerStream(CProgrammer* programmer, CFixtureManager* fixtures, CFixtureSub* sub, bool blind);
    ~CProgrammerStream() override;
    CProgrammerStream(const CProgrammerStream&) = delete;
    CProgrammerStream& operator=(const CProgrammerStream&) = delete;

    void Receive(const CCmdItem& item) override;

    // Overwrites the attribute's change or makes one.
    CProgrammerChange* Add(TAttribute attribute, const CArg& value);
    // Links the attribute's change to the palette change, or makes one.
    CProgrammerChange* Add(const CPaletteChange* change);

    unsigned GetCount() const { return static_cast<unsigned>(m_changes.size()); }
    CProgrammerChange* GetItem(unsigned index) const;
    CProgrammerChange* GetItem(TAttribute attribute) const;
    CFixtureSub* GetFixtureSub() const { return m_fixture_sub; }
    // Empty without a fixture sub.
    std::string GetLabel() const;

private:
    CProgrammerChange* GetOrMake(TAttribute attribute);

    CProgrammer* m_programmer;
    CFixtureManager* m_fixtures;
    std::vector<CProgrammerChange*> m_changes;
    CFixtureSub* m_fixture_sub;
    bool m_blind;
};
