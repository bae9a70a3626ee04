#pragma once

#include "DeviceSimulator.h"
#include "engine/device/Core.h"

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

// A device object that starts its link as the device types do, and stops it
// first thing in its destructor.
class CLinkedCore : public CCore {
public:
    CLinkedCore(CCoreManager* manager, CEventSink* actionManager, const CIpAddress& address, TCoreType type)
        : CCore(manager, actionManager, address, type) {
        StartLink("TestCoreThread");
    }
    ~CLinkedCore() override { StopLink(); }
    CLinkedCore(const CLinkedCore&) = delete;
    CLinkedCore& operator=(const CLinkedCore&) = delete;
};

// Generous: the link thread shares the machine with whole test runs, and a
// passing wait ends as soon as its condition holds.
constexpr std::chrono::milliseconds c_core_test_wait{10000};

// Faults with the fields the setter changes; the others as a device has them.
template <class TSet> CSimFaults CoreTestFaults(TSet&& set) {
    CSimFaults faults;
    set(faults);
    return faults;
}

// Polls the condition until it holds or the time-out passes.
inline bool CoreTestWaitUntil(const std::function<bool()>& condition,
                              std::chrono::milliseconds timeout = c_core_test_wait) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The datagrams of one command type a simulated device received.
inline std::vector<CSimReceived> CoreTestReceivedOf(const CSimDevice& device, uint16_t type) {
    std::vector<CSimReceived> found;
    for (const CSimReceived& entry : device.GetReceived()) {
        if (entry.valid && !entry.datagram.text && entry.datagram.type == type) {
            found.push_back(entry);
        }
    }
    return found;
}

inline CCoreCommand CoreTestCommand(TCoreCommand type, uint16_t index1 = 0, std::vector<unsigned char> payload = {}) {
    CCoreCommand command;
    command.type = type;
    command.index1 = index1;
    command.SetData(payload);
    return command;
}

inline std::vector<TCoreCommand> CoreTestTypes(const std::vector<CCoreCommand>& commands) {
    std::vector<TCoreCommand> types;
    for (const CCoreCommand& command : commands) {
        types.push_back(command.type);
    }
    return types;
}
