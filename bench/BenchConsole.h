#pragma once

// The console a screen benchmark drives: an engine without its thread and
// its root proxy joined both ways, laid out for the desktop in a temporary
// home, with the shipped screen resources and the network on loopback. The
// benchmark carries the queues itself (Settle).

#include <filesystem>
#include <memory>

class CEngine;
class CProxyLantara;

class CBenchConsole {
public:
    // BenchScreenResources, the desktop layout, a fresh home "<name>-XXXXXX"
    // (BenchScreenHome), loopback settings, then the engine and its proxy
    // joined and settled. `settle_rounds` bounds every Settle.
    explicit CBenchConsole(const char* name, int settle_rounds = 100);
    // Unjoins them, deletes the proxy, then the engine; the layout goes back
    // to unknown and the home is removed. Areas on the proxy must be gone.
    ~CBenchConsole();
    CBenchConsole(const CBenchConsole&) = delete;
    CBenchConsole& operator=(const CBenchConsole&) = delete;

    // Carries items both ways until a round carries none (BenchSettle).
    void Settle();

    CEngine& GetEngine() const { return *m_engine; }
    CProxyLantara& GetProxy() const { return *m_proxy; }
    const std::filesystem::path& GetHome() const { return m_home; }

private:
    std::filesystem::path m_home;
    std::unique_ptr<CEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_proxy;
    int m_settle_rounds;
};
