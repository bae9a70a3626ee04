#pragma once

#include "app/App.h"
#include "device/CoreTypes.h"

#include <atomic>
#include <memory>
#include <string>

class CAudioOutManager;
class CEngine;
class CFontManager;
class CProxyLantara;

// The application shell: builds the environment, then the language manager,
// the UI sound player, the engine and the root of the GUI-side mirror tree,
// and checks for an update last. No window yet.
class CApp2 : public CApp {
public:
    CApp2(const CVersion& version, int argc, char** argv);
    // The same with a platform layer of the caller's making.
    CApp2(const CVersion& version, int argc, char** argv, const TPlatformFactory& makePlatform);
    // Deletes the engine, then the mirror root, and shuts SDL down before the
    // environment goes.
    ~CApp2() override;

    static CVersion GetUpdateVersion() { return i_update_version; }
    static std::string GetUpdateUrl() { return i_update_url; }

    // The one engine root; null before it exists and after it is deleted.
    static CEngine* i_engine;
    static CEngine* GetEngine() { return i_engine; }
    // Asks the main loop to quit; any thread.
    static void ExitApplication();
    // The brand family of the running application variant.
    static TOem GetOemApplication();

    // The user-interface sound player, owned; null while there is none.
    static CAudioOutManager* i_audio_man;
    static CAudioOutManager* GetAudioOutManager() { return i_audio_man; }

    // The fonts of the process, shared with the engine thread's text
    // patterns; listed once the engine exists.
    static CFontManager i_font_man;

    // Set from the engine thread; the frame loop rebuilds the window when it
    // finds it set.
    static std::atomic<bool> i_restart_screen_resolution;
    static void RestartScreenResolution() { i_restart_screen_resolution = true; }

private:
    void Init(int argc, char** argv);

    std::unique_ptr<CEngine> m_engine;
    // Made after the engine, deleted after it: the engine hands it its
    // reports until it is told otherwise.
    std::unique_ptr<CProxyLantara> m_proxy;
    bool m_sdl = false;
    bool m_sdl_net = false;
};
