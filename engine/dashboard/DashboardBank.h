#pragma once

#include "app/EnginePart.h"
#include "engine/cue/BasePlayback.h"

#include <string>

class CEngine;
class CPlayback;
class CPlaybackBank;

// One playback bank of the dashboard: faders or buttons. It shows one bank
// of its type at a time, its page.
class CDashboardBank : public CEnginePart {
public:
    CDashboardBank(CEngine* engine, TPlaybackType type);
    ~CDashboardBank() override;
    CDashboardBank(const CDashboardBank&) = delete;
    CDashboardBank& operator=(const CDashboardBank&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);

    // The index of the bank shown; 0 when none is.
    virtual unsigned GetPage() const { return m_page; }
    void SetPage(unsigned page) { m_page = page; }
    // Refreshes the strip of the playback; nothing for null or a slot
    // outside the strips.
    void Update(const CPlayback* playback);
    // Shows the current page again.
    void Update();
    void SetLabel(const std::string& label);
    const std::string& GetLabel() const { return m_label; }
    // A bank is going: when it was the one shown, another page is chosen.
    void Remove(const CPlaybackBank* bank);

    // What the playbacks asked so far.
    unsigned GetUpdatePlaybackCount() const { return m_update_playbacks; }
    // The slot last refreshed, -1 before any.
    int GetLastSlot() const { return m_last_slot; }
    unsigned GetUpdateCount() const { return m_updates; }
    unsigned GetLabelCount() const { return m_labels; }
    unsigned GetRemoveCount() const { return m_removes; }

private:
    CEngine* m_engine;
    TPlaybackType m_type;
    unsigned m_page = 0;
    std::string m_label;
    int m_last_slot = -1;
    unsigned m_update_playbacks = 0;
    unsigned m_updates = 0;
    unsigned m_labels = 0;
    unsigned m_removes = 0;
};
