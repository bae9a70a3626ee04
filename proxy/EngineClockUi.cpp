#include "engine/core/Engine.h"

#include "proxy/Proxy.h"

void CEngine::OnClockUi(float /*delta*/) {
    // Without a proxy the traffic is dropped rather than kept forever.
    CProxy* proxy = m_proxy;
    if (proxy != nullptr) {
        proxy->BeginGathering();
    }
    DrainToGui([proxy](const CCmdMacro& macro) {
        if (proxy != nullptr) {
            proxy->SendToProxy(macro);
        }
    });
    if (proxy != nullptr) {
        proxy->EndGathering();
    }
}
