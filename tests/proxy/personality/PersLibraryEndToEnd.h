// A real engine root with the shipped factory personalities and the Acme
// test file, and the GUI's root mirror bound to it (StartMirror), pumped by
// hand: the shared set-up of the personality library's end-to-end tests.
#pragma once

#include "TestSupport.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyEndToEnd.h"
#include "proxy/ProxyLantara.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

class CPersLibraryEndToEnd : public CProxyEndToEnd {
protected:
    void SetUp() override {
        CProxyEndToEnd::SetUp();
        if (m_shipped_gobos) {
            // The program's own resources, so that both sides read the
            // shipped gobo libraries.
            const std::filesystem::path repository =
                std::filesystem::path(TestDataPath("personalities")).parent_path().parent_path().parent_path();
            m_platform->DeterminePaths(m_home.string(), (repository / "resources" / "LantaraPro").string(),
                                       "LantaraPro");
        }
        BeforeEngine();
        ResetClocks();
        MakeEngine();
        const std::filesystem::path library = m_engine->GetPersonalityManager()->GetPath();
        ASSERT_FALSE(library.empty());
        std::filesystem::create_directories(library / "Factory");
        std::filesystem::create_directories(library / "User");
        for (const std::filesystem::directory_entry& file :
             std::filesystem::directory_iterator(TestDataPath("../../resources/personalities"))) {
            std::filesystem::copy_file(file.path(), library / "Factory" / file.path().filename());
        }
        std::filesystem::copy_file(TestDataPath("personalities/Acme.xml"), library / "Factory" / "Acme.xml");
    }
    void TearDown() override {
        CProxyEndToEnd::TearDown();
        ResetClocks();
    }
    // For paths and versions the engine reads when it is made.
    virtual void BeforeEngine() {}
    static void ResetClocks() {
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CPrxPersModel::i_poll_time = 0.0f;
    }

    // One round each way and one GUI frame; true when anything moved.
    bool Round() {
        bool moved = false;
        m_engine->DrainToEngine([&](const CCmdMacro& macro) {
            moved = true;
            for (const CCmdItem& item : ItemsOf(macro)) {
                m_to_engine.push_back(item);
            }
            CCmdMacro copy(macro);
            m_engine->HandleCommand(copy);
        });
        m_engine->GetPersonalityManager()->OnClock();
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            moved = true;
            for (const CCmdItem& item : ItemsOf(macro)) {
                m_to_gui.push_back(item);
                m_gui_after.push_back(m_to_engine.size());
            }
            m_root->SendToProxy(macro);
        });
        m_root->OnClock(c_frame);
        return moved;
    }
    // Until two seconds of frames moved nothing: longer than any poll.
    void Run() {
        int quiet = 0;
        for (int rounds = 0; quiet < 50; ++rounds) {
            ASSERT_LT(rounds, 20000) << "the mirrors never settled";
            if (Round()) {
                quiet = 0;
            } else {
                ++quiet;
                SDL_Delay(1);
            }
        }
    }
    // Load() of the mirror; rounds until the engine's loader is done.
    void Load(unsigned position) {
        Mirror()->GetItem(position)->Load();
        CPersManufacturer* twin = Engine()->GetItem(position);
        for (int i = 0; i < 20000 && twin->GetState() != pmsLoaded; ++i) {
            Round();
            SDL_Delay(1);
        }
        Run();
    }

    CPrxPersManager* Mirror() const { return m_root->GetPersonalityManager(); }
    CPersManager* Engine() const { return m_engine->GetPersonalityManager(); }

    // Set before SetUp: the shipped gobo libraries on both sides.
    bool m_shipped_gobos = false;
    std::vector<CCmdItem> m_to_engine;
    std::vector<CCmdItem> m_to_gui;
    // For each item of m_to_gui, how many items had gone to the engine
    // before it: orders the two directions against each other.
    std::vector<size_t> m_gui_after;
};
