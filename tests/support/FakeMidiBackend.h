#pragma once

#include "engine/input/MidiBackend.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The MIDI library as a test scripts it: ports with raw name bytes, their
// directions, absent descriptions and failing opens. It records what was
// asked of it, under a lock, as an engine thread calls it while the test
// scripts and reads. One state for the whole process; each test resets it.
class CFakeMidiBackend : public CMidiBackend {
public:
    struct SPort {
        std::string name;
        bool input = false;
        bool output = false;
        bool null_name = false;
        bool described = true;
        bool fails = false;
    };
    struct SOpen {
        int id = -1;
        bool input = false;
        int buffer = 0;
        int latency = -1;
        TStream stream = nullptr;
    };
    // One scripted read result of an input: an event, or an error the read
    // returns in its place.
    struct SScripted {
        int32_t message = 0;
        int error = 0;
    };
    // A word written to an output port.
    struct SWritten {
        int id = -1;
        int32_t message = 0;
        bool operator==(const SWritten&) const = default;
    };
    // What was asked, in order: "initialise", "terminate", "open N", "close N".
    struct SRecord {
        std::vector<SPort> ports;
        std::map<int, std::deque<SScripted>> scripted;
        std::vector<SWritten> written;
        std::vector<SOpen> opens;
        std::vector<std::string> calls;
        std::vector<TStream> open_streams;
        std::intptr_t next_stream = 1;
    };

    static std::unique_ptr<CMidiBackend> Create() { return std::make_unique<CFakeMidiBackend>(); }

    static void Reset(std::vector<SPort> ports = {}) {
        std::lock_guard lock(Mutex());
        Record() = SRecord();
        Record().ports = std::move(ports);
    }
    static void SetPorts(std::vector<SPort> ports) {
        std::lock_guard lock(Mutex());
        Record().ports = std::move(ports);
    }
    // Events the input port `id` delivers, the status in the low byte; kept
    // across opens of that port.
    static void Script(int id, const std::vector<int32_t>& messages) {
        std::lock_guard lock(Mutex());
        for (int32_t message : messages) {
            Record().scripted[id].push_back({message, 0});
        }
    }
    // The next read of port `id` after the events scripted so far fails so.
    static void ScriptError(int id, int error) {
        std::lock_guard lock(Mutex());
        Record().scripted[id].push_back({0, error});
    }
    // Drops the past from the record: the calls, the written words and the
    // opens of streams since closed; the open streams stay known. For runs
    // that keep one state across many inputs.
    static void Forget() {
        std::lock_guard lock(Mutex());
        SRecord& record = Record();
        record.calls.clear();
        record.written.clear();
        std::erase_if(record.opens, [&record](const SOpen& open) {
            return std::find(record.open_streams.begin(), record.open_streams.end(), open.stream) ==
                   record.open_streams.end();
        });
    }
    static std::vector<SWritten> Written() {
        std::lock_guard lock(Mutex());
        return Record().written;
    }
    static SRecord Snapshot() {
        std::lock_guard lock(Mutex());
        return Record();
    }
    // The port ids of the streams open now, in the order they opened.
    static std::vector<int> OpenPorts(bool input) {
        std::lock_guard lock(Mutex());
        std::vector<int> ids;
        for (const SOpen& open : Record().opens) {
            for (TStream stream : Record().open_streams) {
                if (stream == open.stream && open.input == input) {
                    ids.push_back(open.id);
                }
            }
        }
        return ids;
    }
    static unsigned CountCalls(const std::string& call) {
        std::lock_guard lock(Mutex());
        unsigned count = 0;
        for (const std::string& made : Record().calls) {
            count += made == call ? 1 : 0;
        }
        return count;
    }

    int Initialise() override { return Note("initialise"); }
    int Terminate() override { return Note("terminate"); }
    int CountDevices() override {
        std::lock_guard lock(Mutex());
        return static_cast<int>(Record().ports.size());
    }
    bool GetDeviceInfo(int id, SPortInfo& info) override {
        std::lock_guard lock(Mutex());
        if (id < 0 || static_cast<std::size_t>(id) >= Record().ports.size()) {
            return false;
        }
        const SPort& port = Record().ports[static_cast<std::size_t>(id)];
        if (!port.described) {
            return false;
        }
        m_name = port.name;
        info.name = port.null_name ? nullptr : m_name.c_str();
        info.input = port.input;
        info.output = port.output;
        return true;
    }
    int OpenInput(TStream& stream, int id, int buffer_size) override { return Open(stream, id, true, buffer_size, -1); }
    int OpenOutput(TStream& stream, int id, int buffer_size, int latency) override {
        return Open(stream, id, false, buffer_size, latency);
    }
    int Close(TStream stream) override {
        std::lock_guard lock(Mutex());
        std::vector<TStream>& open = Record().open_streams;
        for (auto at = open.begin(); at != open.end(); ++at) {
            if (*at == stream) {
                open.erase(at);
                Record().calls.push_back("close " + std::to_string(IdOf(stream)));
                return 0;
            }
        }
        Record().calls.push_back("close unknown");
        return c_bad_stream;
    }
    int Poll(TStream stream) override {
        std::lock_guard lock(Mutex());
        const auto found = Record().scripted.find(IdOf(stream));
        return found != Record().scripted.end() && !found->second.empty() ? 1 : 0;
    }
    // Events up to the next scripted error, which a read of its own returns.
    int Read(TStream stream, SEvent* events, int length) override {
        std::lock_guard lock(Mutex());
        const auto found = Record().scripted.find(IdOf(stream));
        if (found == Record().scripted.end()) {
            return 0;
        }
        std::deque<SScripted>& queue = found->second;
        if (!queue.empty() && queue.front().error != 0) {
            const int error = queue.front().error;
            queue.pop_front();
            return error;
        }
        int count = 0;
        while (count < length && !queue.empty() && queue.front().error == 0) {
            events[count++] = {queue.front().message, 0};
            queue.pop_front();
        }
        return count;
    }
    int WriteShort(TStream stream, int32_t /*when*/, int32_t message) override {
        std::lock_guard lock(Mutex());
        Record().written.push_back({IdOf(stream), message});
        return 0;
    }
    std::string GetErrorText(int error) override { return "fake error " + std::to_string(error); }

private:
    static constexpr int c_invalid_port = -9999;
    static constexpr int c_bad_stream = -9995;

    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static SRecord& Record() {
        static SRecord record;
        return record;
    }
    static int IdOf(TStream stream) {
        for (const SOpen& open : Record().opens) {
            if (open.stream == stream) {
                return open.id;
            }
        }
        return -1;
    }
    static int Note(const std::string& call) {
        std::lock_guard lock(Mutex());
        Record().calls.push_back(call);
        return 0;
    }
    static int Open(TStream& stream, int id, bool input, int buffer, int latency) {
        std::lock_guard lock(Mutex());
        stream = nullptr;
        SRecord& record = Record();
        if (id < 0 || static_cast<std::size_t>(id) >= record.ports.size() ||
            record.ports[static_cast<std::size_t>(id)].fails) {
            return c_invalid_port;
        }
        // Each port opens once, as the library's ALSA ports do.
        for (TStream open : record.open_streams) {
            if (IdOf(open) == id) {
                return c_invalid_port;
            }
        }
        stream = reinterpret_cast<TStream>(record.next_stream++);
        record.opens.push_back({id, input, buffer, latency, stream});
        record.open_streams.push_back(stream);
        record.calls.push_back("open " + std::to_string(id));
        return 0;
    }

    std::string m_name;
};
