#pragma once

#include "app/App.h"
#include "device/CoreTypes.h"

#include <memory>
#include <string>

class CAudioOutManager;
class CEngine;

// The application shell: builds the environment, then the language manager
// and the engine, and checks for an update last. No window yet.
class CApp2 : public CApp {
public:
    CApp2(const CVersion& version, int argc, char** argv);
    // The same with a platform layer of the caller's making.
    CApp2(const CVersion& version, int argc, char** argv, const TPlatformFactory& makePlatform);
    // Deletes the engine and shuts SDL down before the environment goes.
    ~CApp2() override;

    static CVersion GetUpdateVersion() { return i_update_version; }
    static std::string GetUpdateUrl() { return i_update_url; }

    // The one engine root; null before it exists and after it is deleted.
    static CEngine* i_engine;
    static CEngine* GetEngine() { return i_engine; }
    // Asks the main loop to quit; any thread.
    static void ExitApplication();
    // The player of the interface sounds; null while there is none.
    static CAudioOutManager* GetAudioOutManager() { return nullptr; }
    // The brand family of the running application variant.
    static TOem GetOemApplication();

private:
    void Init(int argc, char** argv);

    std::unique_ptr<CEngine> m_engine;
    bool m_sdl = false;
    bool m_sdl_net = false;
};
