// Device names are the system's text and samples the sound card's: a
// scripted fake of the audio library lists the devices the input names,
// whose entry texts are asked for, then blocks of any size and any float
// values reach the stream callback, and each is transformed and drawn on
// an image of the size the input gives.
//
// Input: a byte n (0 to 7 devices), then n lines ended by '\n', each a byte
// of input channels followed by the device's name; then the image's width
// (0 to 100) and height (0 to 64) as one byte each; then blocks, each a
// 16-bit little-endian frame count (0 to 4,096) and as many interleaved
// stereo frames of raw floats as the input still holds.

#include "engine/input/AudioInManager.h"
#include "engine/input/InputContext.h"

#include "base/OrvelImage.h"
#include "tests/fuzz/FuzzEngine.h"
#include "tests/support/FakeAudioBackend.h"
#include "tests/support/FakeMidiBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

CFuzzEngine* g_audio_engine = nullptr;

struct SAudioReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool More() const { return at < size; }
    unsigned Byte() { return at < size ? data[at++] : 0u; }
};

std::vector<CFakeAudioBackend::SDevice> ReadDevices(SAudioReader& in) {
    std::vector<CFakeAudioBackend::SDevice> devices(in.Byte() % 8);
    for (CFakeAudioBackend::SDevice& device : devices) {
        device.inputs = static_cast<int>(in.Byte() % 5);
        while (in.More() && in.data[in.at] != '\n') {
            device.name += static_cast<char>(in.Byte());
        }
        in.Byte();
    }
    return devices;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The engine and its queues live across inputs: the per-input leak scan
    // of the whole heap took three quarters of the time.
    FuzzWithoutLeakChecksPerInput(argc, argv);
    FuzzPrepareProcess("audio_spectrum");
    // Neither library reaches the computer's devices.
    CAudioBackend::SetFactory(&CFakeAudioBackend::Create);
    CMidiBackend::SetFactory(&CFakeMidiBackend::Create);
    g_audio_engine = new CFuzzEngine;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SAudioReader in{data, size};
    CFakeAudioBackend::Reset(ReadDevices(in));
    // What the engine hands its audio input.
    const SInputContext context{.root = g_audio_engine, .options = g_audio_engine->GetOptions()};
    CAudioInManager audio(context);
    for (unsigned entry = 0; entry <= audio.GetEntries().size(); ++entry) {
        CCmdItem item(TCmdRecepient::AudioInManager, TCmdCommand::GetLabel);
        item.SetIndex(static_cast<int>(entry));
        audio.Receive(item);
    }
    audio.SetDevice(0);
    audio.SetEnabled(true);
    const unsigned width = in.Byte() % 101;
    const unsigned height = in.Byte() % 65;
    COrvelImage image(width, height, CColour8(0, 0, 0, 255));
    std::vector<float> samples;
    while (in.More()) {
        const unsigned low = in.Byte();
        const unsigned frames = (low | (in.Byte() << 8)) % 4097;
        const size_t floats = std::min<size_t>(2u * frames, (in.size - in.at) / sizeof(float));
        samples.resize(floats);
        if (floats != 0) {
            std::memcpy(samples.data(), in.data + in.at, floats * sizeof(float));
        }
        in.at += floats * sizeof(float);
        CAudioInManager::Callback(samples.data(), static_cast<unsigned long>(floats / 2), &audio);
        audio.OnClock(0.025f);
        audio.GetSpectrum(image);
    }
    audio.SetEnabled(false);
    g_audio_engine->DrainToGui([](const CCmdMacro&) {});
    return 0;
}
