/*
 * Times how long a CFirmware takes to construct from a descriptor file, which is written once into
 * a new temporary folder before the loop and removed with it afterwards.
 */
#include "base/Base64.h"
#include "engine/device/Firmware.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// "Refresh" reads every descriptor whole, depth check and image text
// included, inside one engine cycle; a shipped descriptor is a few MiB.
static void BM_FirmwareDescriptor(benchmark::State& state) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/bench-firmware-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path path = std::filesystem::path(pattern) / "descriptor.xml";
    // Base64 writes 3 bytes as 4 characters, so the argument is the length of the image text:
    // 4,194,304 gives an image of 3,145,728 bytes.
    const size_t image_bytes = static_cast<size_t>(state.range(0)) * 3 / 4;
    std::vector<unsigned char> image(image_bytes);
    for (size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<unsigned char>(i * 131 + (i >> 8));
    }
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the loop opens it.
    std::ofstream(path, std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<firmware device=\"Vennix3\" version=\"1.10.0\" date=\"20200315\">"
        << CBase64::Encode(image) << "</firmware>\n";
    for (auto _ : state) {
        const CFirmware firmware(nullptr, path);
        benchmark::DoNotOptimize(firmware.GetVersion());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_FirmwareDescriptor)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
