#pragma once

#include "engine/programmer/BaseSelection.h"

class CPlayback;
class CPlaybackBank;
class CPlaybackManager;
struct SCueContext;

// The selected playbacks. It has no container to step through.
class CSelectionPlayback : public CBaseSelection<CPlayback> {
public:
    static constexpr uint32_t c_max_items = 512;

    explicit CSelectionPlayback(const SCueContext& context);
    ~CSelectionPlayback() override;
    CSelectionPlayback(const CSelectionPlayback&) = delete;
    CSelectionPlayback& operator=(const CSelectionPlayback&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    using CBaseSelection<CPlayback>::Remove;
    // Every playback of a bank about to be destroyed leaves; the count is
    // announced once when any did.
    void Remove(const CPlaybackBank* bank);

private:
    // By type at level 0 and the number within the type at level 1.
    CPlayback* NamedFlat(const CCmdItem& item) const;
    // By type at level 0, bank at level 1 and position at level 2.
    CPlayback* NamedInBank(const CCmdItem& item) const;

    CPlaybackManager* m_manager = nullptr;
    const SCueContext* m_context;
};
