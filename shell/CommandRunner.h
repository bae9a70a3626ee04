#pragma once

#include <string>
#include <vector>

// Starts programs for the platform layer: argv[0] with the other entries as
// its arguments, never through a command interpreter. Tests replace it to see
// what would run.
class CCommandRunner {
public:
    CCommandRunner() = default;
    CCommandRunner(const CCommandRunner&) = delete;
    CCommandRunner& operator=(const CCommandRunner&) = delete;
    virtual ~CCommandRunner() = default;

    // Returns once the program has started, without waiting for it to end; it
    // is never left as a zombie of this process. False when it could not start.
    virtual bool Start(const std::vector<std::string>& argv);

private:
    // The resolved file with its argument list, null-terminated.
    static bool Launch(const char* file, char* const* arguments);
};
