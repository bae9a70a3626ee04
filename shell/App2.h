#pragma once

#include "app/App.h"

#include <memory>
#include <string>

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

    CEngine* GetEngine() const { return m_engine.get(); }

private:
    void Init();

    std::unique_ptr<CEngine> m_engine;
    bool m_sdl = false;
    bool m_sdl_net = false;
};
