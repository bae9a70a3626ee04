#pragma once

#include "engine/action/ActionTask.h"

#include <cstdint>

class CAction;
struct SActionContext;
class CFixtureManager;
class CFixtureSub;
class CSelectionFixture;

// Selection: selects one fixture or sub-fixture, named by parameter 1 as
// "fixture.cell", and steps through the fixture selection. "Odd", "Even"
// and "Invert" are offered but change nothing. Engine thread.
class CActionTaskSelection : public CActionTask {
public:
    CActionTaskSelection(CAction* action, const SActionContext* context, TCmdRecepient recipient);
    // The task part, then the fixture and sub-fixture numbers.
    CActionTaskSelection& operator=(const CActionTaskSelection& other);

    // The text before the first '.' is the fixture (1..512, else 1), the
    // text after it the cell (0..512, else 0), both read as sscanf reads
    // "%d" and "%u". The text is stored as "fixture.cell"; the kind stays.
    void SetParameter1(const CArg& parameter) override;
    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

    // Counted from 1; 0 until parameter 1 names one.
    uint16_t GetFixture() const { return m_fixture; }
    // 0 the fixture itself, n its extra cell n.
    uint16_t GetSubFixture() const { return m_sub_fixture; }
    // What parameter 1 names.
    void SetFixture(uint16_t fixture, uint16_t sub_fixture) {
        m_fixture = fixture;
        m_sub_fixture = sub_fixture;
    }
    // The fixture at the number's place in the patch list (layers first) or
    // its cell; null when either is missing.
    CFixtureSub* GetFixtureSub() const;

private:
    // "Select": adds, removes or toggles the named fixture or cell.
    void OnEventSelect(const CArg& value);

    CSelectionFixture* m_selection;
    CFixtureManager* m_fixtures;
    uint16_t m_fixture = 0;
    uint16_t m_sub_fixture = 0;
};
