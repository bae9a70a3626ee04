#include "shell/CommandRunner.h"

#include <fcntl.h>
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

void WriteError(int fd, int error) {
    while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

} // namespace

bool CCommandRunner::Start(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) {
        return false;
    }
    // Everything is prepared before fork: the children only make calls that
    // are safe in a copy of a threaded process.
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

    // Closed by a successful exec; an error number arrives otherwise.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The program runs in a grandchild; this child ends at once, so the
        // program is adopted by init and we wait only for this short step.
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execve(file.c_str(), arguments.data(), environ);
            WriteError(report[1], errno);
            ::_exit(127);
        }
        if (grandchild < 0) {
            WriteError(report[1], errno);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t received = 0;
    do {
        received = ::read(report[0], &error, sizeof error);
    } while (received < 0 && errno == EINTR);
    ::close(report[0]);
    return received == 0;
}
