#pragma once

// The shared set-up of the proxy's end-to-end tests, on a data folder of the
// test's own: the engine root without its thread and the GUI's root mirror
// bound to it, stepped by the mirror pump or drained by hand; or the
// program's engine root with its thread running, its mirror pumped by GUI
// frames. Whatever a test made is taken down in order at its end.

#include "app/AppTestSupport.h"
#include "base/Clock.h"
#include "engine/TestEngine.h"
#include "engine/core/Engine.h"
#include "proxy/MirrorPump.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// The element in xmllint's canonical form, so that two saves compare
// whatever the order and quoting of their attributes.
inline std::string CanonicalXml(const TiXmlElement& element) {
    TiXmlPrinter printer;
    element.Accept(&printer);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lantara-canonical-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file) << printer.CStr();
    std::string canonical;
    if (FILE* pipe = ::popen(("xmllint --c14n " + file.string()).c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            canonical.append(buffer, n);
        }
        EXPECT_EQ(::pclose(pipe), 0) << "xmllint";
    }
    std::filesystem::remove(file);
    return canonical;
}

class CProxyEndToEnd : public CAppEnvironment {
protected:
    static constexpr float c_frame = CMirrorPump::c_frame;

    void TearDown() override {
        StopEngineThread();
        m_thread_root.reset();
        ReleaseEngine();
        CAppEnvironment::TearDown();
    }

    // --- the engine root without its thread ---

    // Made in the test's data folder; what the engine reads at its start
    // (library files) goes there before StartPump.
    void MakeEngine() { m_engine = std::make_unique<CTestEngine>(); }
    // The root mirror, bound to the engine so that the engine's frames
    // would reach it.
    void StartMirror() {
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
    }
    // The engine's start (libraries, the last show), and the pump over both.
    void StartPump() {
        m_engine->StartUp();
        m_pump = std::make_unique<CMirrorPump>(*m_engine, *m_root);
    }
    // The three at once, for a test that puts nothing there first.
    void StartPumped() {
        MakeEngine();
        StartMirror();
        StartPump();
    }
    void Run() { m_pump->Run(); }
    // Unbound, then the pump, the mirror and the engine go, in that order.
    void ReleaseEngine() {
        if (m_engine != nullptr) {
            m_engine->SetProxy(nullptr);
        }
        m_pump.reset();
        m_root.reset();
        m_engine.reset();
    }

    // --- the program's engine root, its thread running ---

    // On a fresh clock, with a root mirror bound to it.
    CProxyLantara& StartEngineThread() {
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        m_thread_engine = std::make_unique<CEngine>(0, nullptr);
        m_thread_root = std::make_unique<CProxyLantara>(m_thread_engine.get());
        m_thread_engine->SetProxy(m_thread_root.get());
        return *m_thread_root;
    }
    // GUI frames until `done`, bounded in time, and then two seconds more
    // of frames, so that every reply of what was sent is in; whether `done`
    // holds then.
    bool PumpFrames(const std::function<bool()>& done, int seconds = 20) {
        const auto frame = [this] {
            m_thread_engine->OnClockUi(c_frame);
            m_thread_root->OnClock(c_frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < give_up) {
            frame();
        }
        for (int i = 0; i < 50; ++i) {
            frame();
        }
        return done();
    }
    // Unbound, the engine goes, its thread joined and its files written.
    // The mirror stays to the test's end: what the test holds of it may
    // still point into it.
    void StopEngineThread() {
        if (m_thread_engine != nullptr) {
            m_thread_engine->SetProxy(nullptr);
        }
        m_thread_engine.reset();
    }

    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CMirrorPump> m_pump;
    std::unique_ptr<CEngine> m_thread_engine;
    std::unique_ptr<CProxyLantara> m_thread_root;
};
