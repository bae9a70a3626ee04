#include "shell/CommandRunner.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace {

bool IsExecutableFile(const std::string& file) {
    struct stat state {};
    return ::stat(file.c_str(), &state) == 0 && S_ISREG(state.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

// A name without a slash is looked up in PATH, as a command interpreter would.
std::string ResolveProgram(const std::string& name) {
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* variable = std::getenv("PATH");
    const std::string path = variable != nullptr && *variable != '\0' ? variable : "/usr/local/bin:/usr/bin:/bin";
    std::string::size_type begin = 0;
    while (begin <= path.size()) {
        std::string::size_type end = path.find(':', begin);
        if (end == std::string::npos) {
            end = path.size();
        }
        const std::string folder = end > begin ? path.substr(begin, end - begin) : ".";
        const std::string candidate = folder + "/" + name;
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
        begin = end + 1;
    }
    return std::string();
}

} // namespace

bool CCommandRunner::Start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        return false;
    }
    // Everything is prepared before the step: it only spawns and exits.
    const std::string file = ResolveProgram(argv[0]);
    if (file.empty()) {
        return false;
    }
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const std::string& argument : argv) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);

    return Launch(file.c_str(), arguments.data());
}

bool CCommandRunner::Launch(const char* file, char* const* arguments) {
    // The program starts from a short-lived step that shares our memory
    // (vfork), so no page tables are copied however large this process is;
    // the step ends at once and the program is adopted by init, never left
    // as our zombie. The step only spawns and exits.
    volatile int error = 0;
    const pid_t step = ::vfork();
    if (step == 0) {
        pid_t program = 0;
        const int spawned = ::posix_spawn(&program, file, nullptr, nullptr, arguments, environ);
        error = spawned;
        ::_exit(0);
    }
    if (step < 0) {
        return false;
    }
    int status = 0;
    while (::waitpid(step, &status, 0) < 0 && errno == EINTR) {
    }
    return error == 0;
}
