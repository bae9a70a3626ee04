// Feeds arbitrary bytes to the GIF reader, through a file as the program
// reads it, and to the fixed-width LZW decoder at a width taken from the
// first byte, with the largest limit the image byte stream passes.

#include "media/Gif.h"
#include "media/Lzw.h"

#include "tests/fuzz/FuzzProcess.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <queue>
#include <string>

namespace {

constexpr std::size_t c_fuzz_lzw_limit = 3 * 255 * 255;

std::filesystem::path* g_fuzz_file = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_fuzz_file = new std::filesystem::path(FuzzScratchFolder("fuzz-gif") / "input.gif");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(*g_fuzz_file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CGif gif(nullptr, 10, 10);
    gif.Load(*g_fuzz_file);
    if (gif.GetCount() > CGif::c_max_frames) {
        std::abort();
    }

    if (size > 0) {
        const auto width = static_cast<unsigned char>(9 + data[0] % 8);
        std::deque<unsigned char> in(data + 1, data + size);
        std::queue<unsigned char> out;
        CLzw coder;
        coder.Decode(in, out, width, c_fuzz_lzw_limit);
        if (out.size() > c_fuzz_lzw_limit) {
            std::abort();
        }
    }
    return 0;
}
