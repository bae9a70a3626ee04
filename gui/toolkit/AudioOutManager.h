#pragma once

#include <atomic>

// The player of the user-interface sounds.
class CAudioOutManager {
public:
    explicit CAudioOutManager(bool enabled) : m_enabled(enabled) {}
    CAudioOutManager(const CAudioOutManager&) = delete;
    CAudioOutManager& operator=(const CAudioOutManager&) = delete;

    // The engine thread switches it through the settings while the GUI
    // thread plays.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool GetEnabled() const { return m_enabled; }

private:
    std::atomic<bool> m_enabled;
};
