#include "base/Base64.h"
#include "base/Digest.h"
#include "base/sha1.h"
#include "media/Lzw.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <queue>
#include <random>
#include <string>
#include <vector>

// Every engine object and proxy hashes its state to compare digests; most
// inputs are short texts fed one after the other.
static void BM_Sha1(benchmark::State& state) {
    const std::string data(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        SHA1 sha;
        sha.Input(data.data(), static_cast<unsigned>(data.size()));
        unsigned words[5];
        sha.Result(words);
        benchmark::DoNotOptimize(words);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sha1)->Arg(64)->Arg(64 << 10);

static void BM_DigestText(benchmark::State& state) {
    const unsigned words[5] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978, 0x8796A5B4};
    CDigest digest(words);
    for (auto _ : state) {
        CDigest parsed;
        parsed.Parse(digest.GetString());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_DigestText);

// Firmware images and device recordings travel as Base64 blocks of megabytes.
static void BM_Base64Encode(benchmark::State& state) {
    const std::vector<unsigned char> data(1 << 20, 0xA5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CBase64::Encode(data));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_Base64Encode);

static void BM_Base64Decode(benchmark::State& state) {
    const std::string text = CBase64::Encode(std::vector<unsigned char>(1 << 20, 0xA5));
    std::vector<unsigned char> buffer(1 << 20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CBase64::Decode(text, buffer.data(), static_cast<unsigned>(buffer.size())));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_Base64Decode);

static void BM_Base64DecodeVector(benchmark::State& state) {
    const std::string text = CBase64::Encode(std::vector<unsigned char>(1 << 20, 0xA5));
    for (auto _ : state) {
        std::vector<unsigned char> data;
        CBase64::Decode(text, data);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_Base64DecodeVector);

// A GIF frame's pixels as the image byte stream carries them: 16-bit codes
// of a noisy picture of 255 x 255, decoded with the stream's limit.
static void BM_LzwDecode(benchmark::State& state) {
    std::mt19937 random(3);
    std::queue<unsigned char> pixels;
    for (unsigned i = 0; i < 3 * 255 * 255; ++i) {
        pixels.push(static_cast<unsigned char>(random() % 16));
    }
    std::deque<unsigned char> stream;
    CLzw writer;
    writer.Encode(pixels, stream, 16);
    for (auto _ : state) {
        std::deque<unsigned char> in = stream;
        std::queue<unsigned char> out;
        CLzw reader;
        reader.Decode(in, out, 16, 3 * 255 * 255);
        benchmark::DoNotOptimize(out.size());
    }
    state.SetBytesProcessed(state.iterations() * 3 * 255 * 255);
}
BENCHMARK(BM_LzwDecode);
