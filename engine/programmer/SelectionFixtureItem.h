#pragma once

#include "app/EnginePart.h"

#include <string>

class CFixtureManager;
class CFixtureSub;
class CSelectionFixture;

// One selected fixture sub, mirrored by the GUI one by one. It never owns
// its fixture sub.
class CSelectionFixtureItem : public CEnginePart {
public:
    CSelectionFixtureItem(CSelectionFixture* selection, CFixtureManager* fixtures);
    ~CSelectionFixtureItem() override;
    CSelectionFixtureItem(const CSelectionFixtureItem&) = delete;
    CSelectionFixtureItem& operator=(const CSelectionFixtureItem&) = delete;

    void Receive(const CCmdItem& item) override;
    // Of the label only.
    CDigest CalculateDigest() const override;

    CFixtureSub* GetFixtureSub() const { return m_sub; }
    // Reports code 0 unless quiet; nothing when the fixture sub is the same.
    void SetFixtureSub(CFixtureSub* sub, bool quiet);
    // Empty without a fixture sub.
    std::string GetLabel() const;
    // In the selection's combined numbering; -1 without a selection.
    int GetIndex() const;
    // The fixture sub's label may have changed.
    void Refresh();
    void Notify(unsigned code);

private:
    CSelectionFixture* m_selection;
    CFixtureSub* m_sub = nullptr;
};
