// The main of the fuzz targets built without libFuzzer, as CI builds them:
// `lantara_fuzz_replays TARGET FOLDER...` feeds every file below the
// folders once, in name order, to the target's LLVMFuzzerTestOneInput,
// after its LLVMFuzzerInitialize when it has one. So a target never stops
// building, and every input that once found a fault replays under the test
// tree's sanitizers. A finding aborts the process as it would under
// libFuzzer; the file that was being fed is named first.

#include "tests/fuzz/FuzzReplay.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

const SFuzzReplayTarget* ReplayTarget(const char* name) {
    for (size_t i = 0; i < c_fuzz_replay_target_count; ++i) {
        if (std::strcmp(c_fuzz_replay_targets[i].name, name) == 0) {
            return &c_fuzz_replay_targets[i];
        }
    }
    return nullptr;
}

// The files below `folder`, or the file itself; empty when it is neither.
std::vector<std::filesystem::path> ReplayFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (std::filesystem::is_regular_file(folder, error)) {
        files.push_back(folder);
        return files;
    }
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv) {
    // Each replay gets its own empty HOME, as every test process does.
    const char* tmp = std::getenv("TMPDIR");
    std::string home = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") + "/lantara-replay-XXXXXX";
    if (mkdtemp(home.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("HOME", home.c_str(), 1);

    const SFuzzReplayTarget* target = argc > 1 ? ReplayTarget(argv[1]) : nullptr;
    // The folders as given: the initialisation may put its own options in
    // front of them, which a replay has no use for.
    std::vector<std::string> folders;
    for (int i = 2; i < argc; ++i) {
        if (argv[i][0] != '-') {
            folders.emplace_back(argv[i]);
        }
    }
    if (target == nullptr || folders.empty()) {
        std::fprintf(stderr, "usage: %s TARGET SEED-FOLDER...\n", argv[0]);
        return 2;
    }
    // The target sees its own name where libFuzzer's program name would be.
    --argc;
    ++argv;
    if (target->initialize != nullptr) {
        target->initialize(&argc, &argv);
    }
    unsigned fed = 0;
    for (const std::string& folder : folders) {
        const std::vector<std::filesystem::path> files = ReplayFiles(folder);
        if (files.empty()) {
            std::fprintf(stderr, "%s: no seed files\n", folder.c_str());
            return 1;
        }
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.eof() && in.fail()) {
                std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
                return 1;
            }
            // Until the input returns, so that a crash names its file.
            std::fprintf(stderr, "%s\n", file.c_str());
            // A buffer of exactly the file's bytes, as libFuzzer hands it over,
            // so that reading past them is caught.
            const std::unique_ptr<uint8_t[]> input(new uint8_t[bytes.size()]);
            std::copy(bytes.begin(), bytes.end(), input.get());
            target->test_one_input(input.get(), bytes.size());
            ++fed;
        }
    }
    std::printf("%u seed files replayed\n", fed);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
