#pragma once

#include "app/EnginePart.h"

#include <vector>

class CCue;
class CCuelist;
class CFixture;
class CFixtureSub;
class CMatrixLayer;
class CPlaybackBank;

// The engine's root as the parts below it see it: the end of every parent
// chain, and the few services that only the owner of every part can give.
// The root in engine/core fills it in; a part holds it as its parent.
class CEngineRoot : public CEnginePart {
public:
    CEngineRoot() : CEnginePart(nullptr, TCmdRecepient::Engine) {}

    // Called while an object is deleted: every other part lets it go. Parts
    // already deleted are skipped.
    virtual void RemoveFromSystem(const CFixture* fixture) = 0;
    // The same for many fixtures at once: each part goes through what it
    // holds once, whatever the number of fixtures.
    virtual void RemoveFromSystem(const std::vector<const CFixture*>& fixtures) = 0;
    virtual void RemoveFromSystemSub(const CFixtureSub* sub) = 0;
    virtual void RemoveFromSystem(const CCue* cue) = 0;
    virtual void RemoveFromSystem(const CCuelist* cuelist) = 0;
    virtual void RemoveFromSystem(const CMatrixLayer* layer) = 0;
    // The bank's playbacks leave the playback selection.
    virtual void RemoveFromSystem(const CPlaybackBank* bank) = 0;

    // Around a manager's deletion of everything it holds: the removal reports
    // of its objects that carry no index are not queued (no mirror could
    // route them; the GUI learns of the clear from the manager). Nests.
    void BeginBulkRemoval() { ++m_bulk_removal; }
    void EndBulkRemoval() { --m_bulk_removal; }

    // The console's sounds, as items for the GUI.
    virtual void BeepSuccess() = 0;
    virtual void BeepFailure() = 0;
    virtual void BeepPositive() = 0;
    virtual void BeepNegative() = 0;
    // Asks the application around the engine to quit.
    virtual void ExitApplication() = 0;
    // Any thread: an input handed the engine thread work (a receiver's
    // thread queued a message). Ends a rest of the engine, so that the work
    // is done in the next cycle instead of after the cycles it would sleep
    // through; without a thread of its own nothing happens.
    virtual void WakeForInput() {}
    // Makes at most one grid dashboard universal: 120 fixtures, 117 groups,
    // 118 palettes; any other value switches all three off.
    virtual void SetUniversalGrid(TCmdRecepient grid) = 0;

protected:
    ~CEngineRoot() override = default;

    int m_bulk_removal = 0;
};
