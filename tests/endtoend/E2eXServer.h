#pragma once

#include <string>
#include <sys/types.h>

// An X server of the road's own (Xvfb), on a display number it picks itself
// (-displayfd), so that roads run side by side never race for a number as
// xvfb-run -a does. DISPLAY names it while it runs.
class CE2eXServer {
public:
    // Starts Xvfb with one screen of `width` x `height` and waits, bounded,
    // for it to name its display; GetDisplay() is empty when it did not.
    CE2eXServer(int width, int height);
    // Ends the server this started, by its PID.
    ~CE2eXServer();
    CE2eXServer(const CE2eXServer&) = delete;
    CE2eXServer& operator=(const CE2eXServer&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& GetDisplay() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
