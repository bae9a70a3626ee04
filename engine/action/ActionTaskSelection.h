#pragma once

#include "engine/action/ActionTask.h"

#include <cstdint>

class CAction;
class CEngine;
class CFixtureManager;
class CSelectionFixture;

// Selection: selects one fixture or sub-fixture and steps through the
// fixture selection. Until its family is built it does nothing on events and
// keeps the parameters as the base made them.
class CActionTaskSelection : public CActionTask {
public:
    CActionTaskSelection(CAction* action, CEngine* engine, TCmdRecepient recipient);
    // The task part, then the fixture and sub-fixture numbers.
    CActionTaskSelection& operator=(const CActionTaskSelection& other);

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

private:
    CSelectionFixture* m_selection;
    CFixtureManager* m_fixtures;
    uint16_t m_fixture = 0;
    uint16_t m_sub_fixture = 0;
};
