#pragma once

// The subtree pump of the mirror test kit: an engine twin under the engine
// tests' recorder and a mirror of the same place under the kit's recording
// engine double, with every item handed straight to the other side's
// Receive. It tests a lower mirror before the routing above it exists.

#include "MirrorTestSupport.h"
#include "engine/personality/PersTestSupport.h"

#include <gtest/gtest.h>

template <class TTwin, class TMirror> class CMirrorSubtreePump {
public:
    static constexpr int c_round_limit = 1000;

    CMirrorSubtreePump(CRecorder& recorder, TTwin& twin, CRecordingEngine& engine, TMirror& mirror)
        : m_recorder(recorder), m_twin(twin), m_engine(engine), m_mirror(mirror) {}

    // Rounds until one moves nothing; fails the test after c_round_limit.
    // Returns the items carried to the engine twin.
    std::vector<CCmdItem> Run() {
        std::vector<CCmdItem> carried;
        for (int round = 0; round < c_round_limit; ++round) {
            const std::vector<CCmdItem> requests = m_engine.TakeItems();
            for (const CCmdItem& item : requests) {
                carried.push_back(item);
                m_twin.Receive(item);
            }
            std::vector<CCmdItem> reports = m_recorder.items;
            for (const CCmdMacro& macro : m_recorder.macros) {
                const std::vector<CCmdItem> some = ItemsOf(macro);
                reports.insert(reports.end(), some.begin(), some.end());
            }
            m_recorder.Clear();
            for (const CCmdItem& item : reports) {
                m_mirror.Receive(item);
            }
            if (requests.empty() && reports.empty()) {
                return carried;
            }
        }
        ADD_FAILURE() << "the subtree never settled";
        return carried;
    }

private:
    CRecorder& m_recorder;
    TTwin& m_twin;
    CRecordingEngine& m_engine;
    TMirror& m_mirror;
};
