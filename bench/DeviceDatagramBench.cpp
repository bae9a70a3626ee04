/*
 * Times packing a command record into a datagram and reading it back, for five payload shapes.
 * Both benchmarks take their range argument as an index into the same table of cases and put that
 * case's label on the result. The decode run encodes its record once before the timed loop, so it
 * reads what the encoder wrote.
 */
#include "engine/device/CoreCommand.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Every command to a device and every reply from it passes the datagram codec
// on the link threads; DMX output sends a 1033-byte datagram per universe and
// firmware and backup transfers stream extended datagrams.

namespace {

struct CDeviceBenchCase {
    const char* label;
    CCoreCommand record;
};

// Typical commands and replies, one of each payload form.
std::vector<CDeviceBenchCase> DeviceBenchCases() {
    // The DenseRange(0, 4) of both benchmarks must match this size: an index of 5 would read past
    // the end.
    std::vector<CDeviceBenchCase> cases(5);
    cases[0].label = "get, no payload";
    cases[0].record.type = dcGetVersionProtocol;

    cases[1].label = "label text";
    cases[1].record.type = dcGetLabel;
    const std::string label = "Stage left rig";
    cases[1].record.SetData(std::vector<unsigned char>(label.begin(), label.end()));

    cases[2].label = "32-bit switch";
    cases[2].record.type = dcActionListSetEnable;
    cases[2].record.index1 = 3;
    cases[2].record.SetUnsigned(1);

    cases[3].label = "DMX sector";
    cases[3].record.type = dcDmxOutputSetUniverse;
    std::vector<unsigned char> levels(CCoreCommand::c_sector_size);
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i] = static_cast<unsigned char>(i);
    }
    // No length goes with the pointer, so the buffer is sized by c_sector_size.
    cases[3].record.SetSector(levels.data());

    cases[4].label = "extended 1074";
    cases[4].record.type = dcBackupUpload;
    cases[4].record.index1 = 12;
    cases[4].record.SetExtendLengthData(std::vector<unsigned char>(CCoreCommand::c_max_extended, 0x5A));
    return cases;
}

} // namespace

static void BM_DeviceDatagramEncode(benchmark::State& state) {
    // A copy, since the vector is a temporary that is gone after this statement.
    const CDeviceBenchCase c = DeviceBenchCases()[static_cast<size_t>(state.range(0))];
    unsigned char datagram[CCoreCommand::c_max_datagram_size];
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.record.ToDatagram(datagram));
        // Makes the compiler treat the buffer as read, so the encoder's writes are not optimized
        // away.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(c.label);
}
BENCHMARK(BM_DeviceDatagramEncode)->DenseRange(0, 4);

static void BM_DeviceDatagramDecode(benchmark::State& state) {
    const CDeviceBenchCase c = DeviceBenchCases()[static_cast<size_t>(state.range(0))];
    unsigned char datagram[CCoreCommand::c_max_datagram_size];
    const unsigned size = c.record.ToDatagram(datagram);
    // Reused by every iteration, which keeps its construction out of the timing.
    CCoreCommand record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.FromDatagram(datagram, size));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(c.label);
}
BENCHMARK(BM_DeviceDatagramDecode)->DenseRange(0, 4);
