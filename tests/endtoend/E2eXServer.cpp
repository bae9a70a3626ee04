/*
 * Forks and execs Xvfb with the write end of a pipe, reads the display number back through it,
 * exports DISPLAY from that number, and on destruction terminates and reaps the child.
 */
#include "E2eXServer.h"

#include <poll.h>
#include <sys/wait.h>

CE2eXServer::CE2eXServer(int width, int height) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        return;
    }
    const std::string fd = std::to_string(pipe_fds[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    m_pid = fork();
    if (m_pid == 0) {
        close(pipe_fds[0]);
        // Only local clients: the road's program and xdotool.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its write end: only then does read() return 0 when the child dies
    // without writing, so the loop below ends at once instead of sitting out the poll timeout.
    close(pipe_fds[1]);
    if (m_pid < 0) {
        close(pipe_fds[0]);
        return;
    }
    // The number comes as one line once the server listens.
    std::string number;
    pollfd wait = {pipe_fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 30000) == 1 && read(pipe_fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipe_fds[0]);
    if (number.empty()) {
        std::printf("FAILED Xvfb names its display\n");
        return;
    }
    m_display = ":" + number;
    setenv("DISPLAY", m_display.c_str(), 1);
}

CE2eXServer::~CE2eXServer() {
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}
