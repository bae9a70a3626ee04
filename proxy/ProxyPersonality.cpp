#include "proxy/ProxyPersonality.h"

#include "proxy/core/PrxOptions.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/personality/PrxColourManager.h"
#include "proxy/personality/PrxPersManager.h"

#include <cstdio>

void (*CProxyPersonality::i_trace)(const char* step) = nullptr;

void CProxyPersonality::Trace(const char* verb, const char* mirror) {
    if (i_trace != nullptr) {
        char step[96];
        std::snprintf(step, sizeof(step), "%s %s", verb, mirror);
        i_trace(step);
    }
}

CProxyPersonality::CProxyPersonality(CEngine* engine) : CProxy(engine) {
    Make(m_personality_manager, "PersonalityManager", this);
    Make(m_colour_manager, "ColourManager", this);
    Make(m_gobo_manager, "GoboManager", this);
    Make(m_options, "Options", this);
}

CProxyPersonality::~CProxyPersonality() {
    Drop(m_options, "Options");
    Drop(m_personality_manager, "PersonalityManager");
    Drop(m_colour_manager, "ColourManager");
    Drop(m_gobo_manager, "GoboManager");
}
