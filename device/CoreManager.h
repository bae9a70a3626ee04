#pragma once

#include "base/OwningList.h"

#include <memory>
#include <mutex>

class CEngine;
class CCmdItem;
class CCmdMacro;
class CCore;
class CIpAddress;

// The devices on the network.
class CCoreManager {
public:
    explicit CCoreManager(CEngine* engine);
    // Deletes every device, the last one first; nothing is reported.
    ~CCoreManager();
    CCoreManager(const CCoreManager&) = delete;
    CCoreManager& operator=(const CCoreManager&) = delete;

    void SetManagers();
    void ClearManagers();
    void Receive(const CCmdItem& item);
    void OnClock(float delta);

    // Any thread: the list is guarded by the manager's own lock. A device
    // returned stays valid only while the engine thread keeps it.
    unsigned GetCount() const;
    CCore* GetItem(unsigned index) const;
    // The first device whose IPv4 address equals the given one; the port is
    // not compared.
    CCore* GetItem(const CIpAddress& address) const;
    // Engine thread only.
    int IndexOf(const CCore* device) const;

    // Takes over a found device and keeps the list sorted by address, devices
    // of equal address in the order they came. Discovery feeds this.
    void Add(std::unique_ptr<CCore> device);
    // Clear and Notify reach the engine and are defined beside it, in
    // engine/core/CoreManagerEngine.cpp.
    // Universes let go of every device, then the devices are deleted, the
    // last one first; reports the changed list (code 3).
    void Clear();

    void Notify(unsigned code);
    // The devices' reports and answers on their way to the GUI; nothing
    // without an engine.
    void NotifyUpwards(const CCmdItem& item);
    void Send(const CCmdMacro& macro);
    // A transfer that was to end the program has ended.
    void ExitApplication();

private:
    CEngine* m_engine;
    mutable std::mutex m_lock;
    COwningList<CCore> m_devices;
};
