#pragma once

#include "app/EnginePart.h"

#include <vector>

class CEngine;
class CCue;
class CFixtureManager;
class CFixtureSub;
class CPlayback;
class CProgrammerStream;
class CSelectionFixture;

// What the operator sets by hand: one stream per fixture sub touched.
class CProgrammer : public CEnginePart {
public:
    CProgrammer(CEngine* engine, CFixtureManager* fixtures, CSelectionFixture* selection);
    ~CProgrammer() override;
    CProgrammer(const CProgrammer&) = delete;
    CProgrammer& operator=(const CProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    void Release(const CFixtureSub* sub);
    void Load(const CCue* cue);
    void Record(CPlayback* playback);
    void Delete(CPlayback* playback);
    void Reset();

    unsigned GetCount() const { return static_cast<unsigned>(m_streams.size()); }
    CProgrammerStream* GetItem(unsigned index) const;
    CProgrammerStream* GetItem(const CFixtureSub* sub) const;
    // A new stream for the fixture sub, appended.
    CProgrammerStream* Add(CFixtureSub* sub);
    // The fixture sub's stream, or a new one.
    CProgrammerStream* GetOrAdd(CFixtureSub* sub);

private:
    CFixtureManager* m_fixtures;
    std::vector<CProgrammerStream*> m_streams;
    bool m_blind = false;
};
