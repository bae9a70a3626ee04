#pragma once

#include "engine/input/AudioBackend.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The audio library as a test scripts it: devices with names, channel
// counts and latencies, a failing start and a negative count on demand; an
// open asking more input channels than the device has is refused, as the
// library refuses it. It records every open with its parameters, starts
// and closes under a lock, and while a stream is started its own thread
// calls the stream callback with the scripted block at the given period.
// One state for the whole process; each test resets it.
class CFakeAudioBackend : public CAudioBackend {
public:
    struct SDevice {
        std::string name;
        int inputs = 2;
        int outputs = 0;
        double latency = 0.01;
    };
    struct SOpen {
        SStreamParameters parameters;
        TStream stream = nullptr;
    };
    struct SRecord {
        std::vector<SDevice> devices;
        int initialise_error = 0;
        int count_error = 0;
        std::vector<SOpen> opens;
        // "initialise", "terminate", "open N", "start N", "close N".
        std::vector<std::string> calls;
        unsigned open_now = 0;
        unsigned open_most = 0;
        std::intptr_t next_stream = 1;
        // Interleaved stereo frames the stream thread hands the callback.
        std::vector<float> block;
        std::chrono::microseconds period{1450};
    };
    static constexpr int c_error = -9999;
    static constexpr int c_bad_channels = -9998;

    static std::unique_ptr<CAudioBackend> Create() { return std::make_unique<CFakeAudioBackend>(); }

    static void Reset(std::vector<SDevice> devices = {}) {
        StopFeeding();
        std::lock_guard lock(State().mutex);
        State().record = SRecord();
        State().record.devices = std::move(devices);
        State().fed = 0;
    }
    static void FailInitialise(int error) {
        Edit([&](SRecord& record) { record.initialise_error = error; });
    }
    static void FailCount(int count) {
        Edit([&](SRecord& record) { record.count_error = count; });
    }
    // What the stream thread hands the callback from the next start on.
    static void SetBlock(std::vector<float> block, std::chrono::microseconds period) {
        Edit([&](SRecord& record) {
            record.block = std::move(block);
            record.period = period;
        });
    }
    static SRecord Snapshot() {
        std::lock_guard lock(State().mutex);
        return State().record;
    }
    // Calls the open stream's callback at once, on the caller's thread;
    // false when none is started.
    static bool Feed(const float* input, unsigned long frames) {
        TCallback callback = nullptr;
        void* user = nullptr;
        {
            std::lock_guard lock(State().mutex);
            callback = State().callback;
            user = State().user;
        }
        if (callback == nullptr) {
            return false;
        }
        callback(input, frames, user);
        return true;
    }
    // How many blocks the stream thread handed over since the last start.
    static unsigned FedBlocks() {
        std::lock_guard lock(State().mutex);
        return State().fed;
    }

    int Initialise() override {
        std::lock_guard lock(State().mutex);
        State().record.calls.emplace_back("initialise");
        return State().record.initialise_error;
    }
    int Terminate() override {
        Edit([](SRecord& record) { record.calls.emplace_back("terminate"); });
        return 0;
    }
    int GetVersion() override { return 1246720; }
    std::string GetVersionText() override { return "fake"; }
    int GetDeviceCount() override {
        std::lock_guard lock(State().mutex);
        const SRecord& record = State().record;
        return record.count_error != 0 ? record.count_error : static_cast<int>(record.devices.size());
    }
    bool GetDeviceInfo(int device, SDeviceInfo& info) override {
        std::lock_guard lock(State().mutex);
        const std::vector<SDevice>& devices = State().record.devices;
        if (device < 0 || static_cast<size_t>(device) >= devices.size()) {
            return false;
        }
        const SDevice& scripted = devices[static_cast<size_t>(device)];
        info = {scripted.name, scripted.inputs, scripted.outputs, scripted.latency};
        return true;
    }
    int OpenStream(TStream& stream, const SStreamParameters& parameters, TCallback callback, void* user) override {
        std::lock_guard lock(State().mutex);
        SRecord& record = State().record;
        stream = nullptr;
        record.calls.push_back("open " + std::to_string(parameters.device));
        const int device = parameters.device;
        if (device < 0 || static_cast<size_t>(device) >= record.devices.size()) {
            return c_error;
        }
        if (parameters.channels > record.devices[static_cast<size_t>(device)].inputs) {
            return c_bad_channels;
        }
        stream = reinterpret_cast<TStream>(record.next_stream++);
        record.opens.push_back({parameters, stream});
        record.open_most = std::max(record.open_most, ++record.open_now);
        State().pending_callback = callback;
        State().pending_user = user;
        return 0;
    }
    int StartStream(TStream stream) override {
        // A second start feeds from one thread still.
        StopFeeding();
        {
            std::lock_guard lock(State().mutex);
            State().record.calls.push_back("start " + DeviceOf(stream));
            State().callback = State().pending_callback;
            State().user = State().pending_user;
            State().fed = 0;
            if (State().record.block.empty()) {
                return 0;
            }
            State().feeding = true;
        }
        State().thread = std::thread(&CFakeAudioBackend::FeedLoop);
        return 0;
    }
    int CloseStream(TStream stream) override {
        StopFeeding();
        std::lock_guard lock(State().mutex);
        State().record.calls.push_back("close " + DeviceOf(stream));
        State().callback = nullptr;
        State().user = nullptr;
        --State().record.open_now;
        return 0;
    }
    std::string GetErrorText(int error) override { return "fake error " + std::to_string(error); }

private:
    struct SState {
        std::mutex mutex;
        std::condition_variable wake;
        SRecord record;
        TCallback pending_callback = nullptr;
        void* pending_user = nullptr;
        TCallback callback = nullptr;
        void* user = nullptr;
        bool feeding = false;
        unsigned fed = 0;
        std::thread thread;
    };
    static SState& State() {
        static SState state;
        return state;
    }
    template <class TEdit> static void Edit(TEdit edit) {
        std::lock_guard lock(State().mutex);
        edit(State().record);
    }
    // With the lock held.
    static std::string DeviceOf(TStream stream) {
        for (const SOpen& open : State().record.opens) {
            if (open.stream == stream) {
                return std::to_string(open.parameters.device);
            }
        }
        return "?";
    }
    static void StopFeeding() {
        {
            std::lock_guard lock(State().mutex);
            State().feeding = false;
        }
        State().wake.notify_all();
        if (State().thread.joinable()) {
            State().thread.join();
        }
    }
    // The library's own thread: the callback runs outside the lock, and a
    // close waits for the call under way to end.
    static void FeedLoop() {
        std::unique_lock lock(State().mutex);
        const std::vector<float> block = State().record.block;
        const auto frames = static_cast<unsigned long>(block.size() / 2);
        while (State().feeding) {
            TCallback callback = State().callback;
            void* user = State().user;
            lock.unlock();
            callback(block.data(), frames, user);
            lock.lock();
            ++State().fed;
            State().wake.wait_for(lock, State().record.period, [] { return !State().feeding; });
        }
    }
};
