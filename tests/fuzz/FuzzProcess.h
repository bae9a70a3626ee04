#pragma once

// What every fuzz target may share, engine or not: a scratch folder in
// memory and the options that suit a set-up kept across inputs.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// A fresh folder for the files a target writes, named after `name`: below
// /dev/shm when there is one, for on a disk (ext4) a file truncated or
// renamed over is written back when it is closed, which took most of a
// small input's time; else below TMPDIR or /tmp. Memory is not freed by
// itself, so the folders go at a normal exit. Aborts when it cannot be made.
inline std::filesystem::path FuzzScratchFolder(const char* name) {
    static std::vector<std::filesystem::path> made;
    std::error_code ignored;
    std::string root = "/dev/shm";
    if (!std::filesystem::is_directory(root, ignored)) {
        const char* tmp = std::getenv("TMPDIR");
        root = tmp != nullptr && *tmp != 0 ? tmp : "/tmp";
    }
    std::string pattern = root + "/" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    if (made.empty()) {
        std::atexit([] {
            for (const std::filesystem::path& folder : made) {
                std::error_code left;
                std::filesystem::remove_all(folder, left);
            }
        });
    }
    made.emplace_back(pattern);
    return pattern;
}

// For LLVMFuzzerInitialize of a target whose set-up lives across inputs:
// puts -detect_leaks=0 before the command line's own options, so that a
// later -detect_leaks=1 still wins. The engine, its pools (command items,
// the event record, queue blocks) and the toolkit's caches keep memory
// from one input to the next by design, so libFuzzer sees more allocations
// than frees after most inputs; each time it ran the input again and
// scanned the whole heap for leaks, tens of milliseconds. What no pointer
// reaches is still reported when the process ends.
inline void FuzzWithoutLeakChecksPerInput(int* argc, char*** argv) {
    static std::vector<char*> args;
    static char option[] = "-detect_leaks=0";
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + (args.empty() ? 0 : 1), option);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size() - 1);
    *argv = args.data();
}
