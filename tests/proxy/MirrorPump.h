#pragma once

// The mirror pump of the test kit: a real engine root without its thread and
// the real root proxy bound to it, stepped by hand until both sides are
// quiet. Each round carries what the GUI sent to the engine, lets the
// engine's library take over finished loader threads, carries the engine's
// reports to the mirrors and gives the mirrors one GUI frame.

#include "engine/TestEngine.h"
#include "engine/personality/PersManager.h"
#include "proxy/ProxyLantara.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

class CMirrorPump {
public:
    // The mirrors' frame; the engine's cycle has the same length.
    static constexpr float c_frame = 0.04f;
    static constexpr int c_round_limit = 1000;
    // Quiet rounds before the pump stops: two seconds of frames, longer
    // than any mirror's timed poll, so a poll that is due still goes out.
    static constexpr int c_quiet_rounds = 50;

    CMirrorPump(CTestEngine& engine, CProxyLantara& root) : m_engine(engine), m_root(root) {}

    // One round; true when a macro moved either way.
    bool Round() {
        bool moved = false;
        m_engine.DrainToEngine([&](const CCmdMacro& macro) {
            moved = true;
            if (on_to_engine) {
                on_to_engine(macro);
            }
            CCmdMacro copy(macro);
            m_engine.HandleCommand(copy);
        });
        if (CPersManager* library = m_engine.GetPersonalityManager()) {
            library->OnClock();
        }
        // As the GUI's frame does: the library mirrors' requests of one drain
        // travel together.
        m_root.BeginGathering();
        m_engine.DrainToGui([&](const CCmdMacro& macro) {
            moved = true;
            m_root.SendToProxy(macro);
        });
        m_root.EndGathering();
        m_root.OnClock(c_frame);
        return moved;
    }

    // Rounds until c_quiet_rounds in a row moved nothing; a quiet round
    // sleeps a millisecond so that a loader thread gets on. Fails the test
    // after c_round_limit rounds; returns the rounds run.
    int Run() {
        int quiet = 0;
        int rounds = 0;
        while (quiet < c_quiet_rounds) {
            if (rounds == c_round_limit) {
                ADD_FAILURE() << "the mirrors never settled";
                break;
            }
            ++rounds;
            if (Round()) {
                quiet = 0;
            } else {
                ++quiet;
                SDL_Delay(1);
            }
        }
        return rounds;
    }

    // Told every GUI-to-engine macro before the engine handles it.
    std::function<void(const CCmdMacro&)> on_to_engine;

private:
    CTestEngine& m_engine;
    CProxyLantara& m_root;
};
