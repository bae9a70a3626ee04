/*
 * Sets up an engine and its proxy on a home folder of their own, settles them, and on destruction
 * takes everything down and deletes the folder.
 */
#include "BenchConsole.h"

#include "BenchScreenSetup.h"

#include "engine/core/Engine.h"
#include "proxy/ProxyLantara.h"
#include "shell/App2.h"

#include <system_error>

namespace {

// The engine's own constructor leaves the thread out for tests and
// benchmarks that drain the queues by hand.
class CBenchConsoleEngine : public CEngine {
public:
    CBenchConsoleEngine() = default;
};

} // namespace

CBenchConsole::CBenchConsole(const char* name, int settle_rounds) : m_settle_rounds(settle_rounds) {
    BenchScreenResources();
    CApp2::i_idevice = idDesktop;
    m_home = BenchScreenHome(name);
    BenchLoopbackNetwork();
    m_engine = std::make_unique<CBenchConsoleEngine>();
    m_proxy = std::make_unique<CProxyLantara>(m_engine.get());
    m_engine->SetProxy(m_proxy.get());
    // Comes last, as settling dereferences both the engine and the proxy.
    Settle();
}

CBenchConsole::~CBenchConsole() {
    // Detached first, so the engine doesn't keep a pointer to the destroyed proxy.
    m_engine->SetProxy(nullptr);
    m_proxy.reset();
    m_engine.reset();
    CApp2::i_idevice = idUnknown;
    std::error_code ignored;
    // With the error code, a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(m_home, ignored);
}

void CBenchConsole::Settle() {
    BenchSettle(*m_engine, *m_proxy, m_settle_rounds);
}
