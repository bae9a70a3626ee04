#include "engine/core/Engine.h"

#include "proxy/Proxy.h"

void CEngine::OnClockUi(float /*delta*/) {
    // Without a proxy the traffic is dropped rather than kept forever.
    DrainToGui([this](const CCmdMacro& macro) {
        if (m_proxy != nullptr) {
            m_proxy->SendToProxy(macro);
        }
    });
}
