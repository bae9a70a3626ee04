#pragma once

class CEngine;
class CCmdItem;

// The devices on the network.
class CCoreManager {
public:
    explicit CCoreManager(CEngine* engine);
    ~CCoreManager();
    CCoreManager(const CCoreManager&) = delete;
    CCoreManager& operator=(const CCoreManager&) = delete;

    void SetManagers();
    void ClearManagers();
    void Receive(const CCmdItem& item);
    void OnClock(float delta);

private:
    CEngine* m_engine;
};
