#pragma once

class CEngine;

// The tempo of the show.
class CBeatSynthesiser {
public:
    explicit CBeatSynthesiser(CEngine* engine);
    ~CBeatSynthesiser();
    CBeatSynthesiser(const CBeatSynthesiser&) = delete;
    CBeatSynthesiser& operator=(const CBeatSynthesiser&) = delete;

    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);
    // True while the tempo is halted.
    bool GetBreak() const;
    void SetBreak(bool on);

private:
    CEngine* m_engine;
    bool m_break = false;
};
