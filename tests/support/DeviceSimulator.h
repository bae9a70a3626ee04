#pragma once

#include "SimDevice.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The maker's network devices as tests and benchmarks meet them: any number
// of simulated devices, each on its own loopback address (127.0.0.0/8) and
// free command port, served by one thread of the simulator. Nothing leaves
// loopback. Not part of the program.
class CDeviceSimulator {
public:
    CDeviceSimulator();
    // Stops the thread, then closes every device.
    ~CDeviceSimulator();
    CDeviceSimulator(const CDeviceSimulator&) = delete;
    CDeviceSimulator& operator=(const CDeviceSimulator&) = delete;

    // A device of that type on a free port of the address; nullptr when the
    // address is not a loopback address or cannot be bound.
    CSimDevice* AddDevice(unsigned type, const std::string& address = "127.0.0.1");
    unsigned GetCount() const;
    CSimDevice* GetDevice(unsigned index) const;

private:
    void Run();
    void Wake() const;

    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<CSimDevice>> m_devices;
    int m_wake = -1;
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};
