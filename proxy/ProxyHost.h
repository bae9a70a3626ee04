#pragma once

// What the GUI-side root asks of the application around it: the shell
// installs one at start-up. Without one (proxy tests) nothing sounds.
class CProxyHost {
public:
    virtual ~CProxyHost() = default;

    // GUI thread: plays the named user-interface sound, if sounds are on.
    virtual void PlaySound(const char* /*name*/) {}

    // The installed host, or one that does nothing; never null.
    static CProxyHost& Get();
    // Null goes back to the one that does nothing. GUI thread; the host must
    // outlive the proxies that use it.
    static void Install(CProxyHost* host);
};
