#pragma once

#include "proxy/Proxy.h"

#include <memory>

class CPrxColourManager;
class CPrxGoboManager;
class CPrxOptions;
class CPrxPersManager;

// The first layer of the show's mirror root: the mirrors of the fixture-type,
// colour and gobo libraries and of the application settings. Each mirror is
// made by the constructor and lives exactly as long as the root, so screens
// may keep the pointers the getters return. Only the full root,
// CProxyLantara, is ever built. GUI thread only.
class CProxyPersonality : public CProxy {
public:
    // Set by tests only: told every mirror the root makes, deletes, clocks
    // and routes an item to, as "<verb> <mirror>".
    static void (*i_trace)(const char* step);
    static void Trace(const char* verb, const char* mirror);

    // The engine is only stored.
    explicit CProxyPersonality(CEngine* engine);
    // Deletes the mirrors; each tells its observers code 6.
    ~CProxyPersonality() override;

    CPrxPersManager* GetPersonalityManager() const { return m_personality_manager.get(); }
    CPrxColourManager* GetColourManager() const { return m_colour_manager.get(); }
    CPrxGoboManager* GetGoboManager() const { return m_gobo_manager.get(); }
    CPrxOptions* GetOptions() const { return m_options.get(); }

protected:
    // One mirror into its slot. Should a constructor throw, the slots filled
    // so far are emptied by the members' own destructors.
    template <class TMirror, class TDeleter, class... TArgs>
    static void Make(std::unique_ptr<TMirror, TDeleter>& slot, const char* name, TArgs... args) {
        slot.reset(new TMirror(args...));
        Trace("create", name);
    }
    template <class TMirror, class TDeleter>
    static void Drop(std::unique_ptr<TMirror, TDeleter>& slot, const char* name) {
        slot.reset();
        Trace("delete", name);
    }

private:
    std::unique_ptr<CPrxPersManager> m_personality_manager;
    std::unique_ptr<CPrxColourManager> m_colour_manager;
    std::unique_ptr<CPrxGoboManager> m_gobo_manager;
    std::unique_ptr<CPrxOptions> m_options;
};
