// The main of a fuzz target built without libFuzzer, as CI builds each one:
// every file below the folders named on the command line is fed once, in
// name order, to LLVMFuzzerTestOneInput, after LLVMFuzzerInitialize when
// the target has one. So a target never stops building, and every input
// that once found a fault replays under the test tree's sanitizers. A
// finding aborts the process as it would under libFuzzer; the file that was
// being fed is named first.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Weak: most targets have none, and its address is then null.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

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

    // The folders as given: the initialisation may put its own options in
    // front of them, which a replay has no use for.
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') {
            folders.emplace_back(argv[i]);
        }
    }
    if (folders.empty()) {
        std::fprintf(stderr, "usage: %s SEED-FOLDER...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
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
            // so that reading past them is caught; one byte for an empty file.
            std::vector<uint8_t> input(bytes.begin(), bytes.end());
            input.reserve(1);
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++fed;
        }
    }
    std::printf("%u seed files replayed\n", fed);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return 0;
}
