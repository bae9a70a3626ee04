#pragma once

// What the engine asks of the application around it: the shell installs one
// at start-up. Without one (engine tests, tools) each request does nothing,
// so the engine runs the same with no window, screen or sound output.
class CEngineHost {
public:
    virtual ~CEngineHost() = default;

    // Engine thread: ends the application as the user's quit would.
    virtual void ExitApplication() {}
    // Engine thread: the screen is built again at the resolution the
    // settings now name.
    virtual void RestartScreen() {}
    // Engine thread: the settings' sounds switch reaches the sound output.
    virtual void SetAudioOutEnabled(bool /*enabled*/) {}
    // Any thread: reports for the GUI were queued; a GUI that waits for
    // work wakes.
    virtual void WakeGui() {}

    // The installed host, or one that does nothing; never null.
    static CEngineHost& Get();
    // Null goes back to the one that does nothing. Before the engine starts
    // and after it stopped; the host must outlive the engine.
    static void Install(CEngineHost* host);
};
