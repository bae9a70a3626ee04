#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "base/OwningList.h"
#include "engine/programmer/BaseProgrammerStream.h"

#include <string>
#include <vector>

class CArg;
class CFixtureManager;
class CFixtureSub;
class CPaletteChange;
class CProgrammer;
class CProgrammerChange;

// What the programmer holds for one fixture sub: one change per attribute.
class CProgrammerStream : public CEnginePart, public CBaseProgrammerStream {
public:
    CProgrammerStream(CProgrammer* programmer, CFixtureManager* fixtures, CFixtureSub* sub, bool blind);
    // Reports its removal, then destroys its changes from the last.
    ~CProgrammerStream() override;
    CProgrammerStream(const CProgrammerStream&) = delete;
    CProgrammerStream& operator=(const CProgrammerStream&) = delete;

    void Receive(const CCmdItem& item) override;
    // Also marks the programmer dashboard for rebuilding.
    void UpdateProxy(int index, TCmdCommand command, const CArg& argument) override;
    using CEnginePart::UpdateProxy;
    void Process(const CCmdItem& item);

    // Overwrites the attribute's change or makes one.
    CProgrammerChange* Add(TAttribute attribute, const CArg& value);
    CProgrammerChange* AddOrOverwrite(TAttribute attribute, const CArg& value) { return Add(attribute, value); }
    CProgrammerChange* SetAttribute(TAttribute attribute, const CArg& value) { return Add(attribute, value); }
    // Links the attribute's change to the palette change, or makes one.
    CProgrammerChange* Add(const CPaletteChange* change);
    // The delete-me flag then tells whether the stream is empty.
    void Remove(TAttribute attribute);
    // Empties the stream; it stays in the programmer.
    void Clear();
    // Every change linked to the palette change keeps its value as its own.
    void Release(const CPaletteChange* change);
    void SetBlind(bool blind);
    void OnClock(float delta);

    unsigned GetCount() const { return m_changes.GetCount(); }
    CProgrammerChange* GetItem(unsigned index) const;
    CProgrammerChange* GetItem(TAttribute attribute) const;
    int IndexOf(const CProgrammerChange* change) const;
    int IndexOf(TAttribute attribute) const;
    bool Contains(TAttribute attribute) const { return IndexOf(attribute) >= 0; }
    CFixtureSub* GetFixtureSub() const { return m_fixture_sub; }
    void SetFixtureSub(CFixtureSub* sub);
    bool GetDeleteMe() const { return m_delete_me; }
    // -1 without a programmer.
    int GetIndex() const;
    // Empty without a fixture sub.
    std::string GetLabel() const;

    void UpdateProgrammerInformation();
    void Notify(unsigned code);

private:
    friend class CProgrammer;

    void ReportCount();

    CProgrammer* m_programmer;
    COwningList<CProgrammerChange> m_changes;
    CFixtureSub* m_fixture_sub;
    bool m_delete_me = false;
    bool m_blind;
    // Where the programmer last found the stream; removals before it only
    // move it towards the front.
    mutable size_t m_index_hint = 0;
    // Cleared once the programmer took the stream out of its list.
    bool m_held = true;
};
