#pragma once

#include "TestSupport.h"
#include "app/App.h"
#include "app/Platform.h"
#include "base/Colour16.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/TestEngine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/MatrixMember.h"
#include "engine/matrix/PatternManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// An engine without its thread, started on a fresh data folder so that the
// factory library (and with it the layers' type) is there, with the default
// pattern page: the kinds in their order, Static Fill first.
class MatrixTest : public testing::Test {
protected:
    void SetUp() override {
        // A data folder of its own, and the shipped resources as the
        // program's: the factory library is copied at the first start.
        std::string pattern = (CEngineTestEnvironment::GetHome() / "matrix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        const std::filesystem::path repository =
            std::filesystem::path(TestDataPath("matrix")).parent_path().parent_path().parent_path();
        // Without LANTARA_TEST_DATA (a test program started by hand, not
        // through ctest) the data path is relative to the working folder.
        // A factory library not found there leaves every layer without a
        // type, which would only show later as a black picture.
        const std::filesystem::path program = repository / "resources" / "LantaraPro";
        ASSERT_TRUE(std::filesystem::is_directory(program.parent_path() / "personalities"))
            << "no shipped personalities beside \"" << program.string()
            << "\": run the tests through ctest, or set LANTARA_TEST_DATA to the tests' data folder";
        CApp::i_platform->DeterminePaths(m_home.string(), program.string(), "LantaraPro");
        // Newer than the (missing) version file, so the library is copied.
        CApp::i_version = CVersion(1, 0, 0);
        m_engine = std::make_unique<CTestEngine>();
        m_engine->StartUp();
        m_engine->GetPatternManager()->New();
        Reports();
    }
    void TearDown() override {
        m_engine.reset();
        CApp::i_version = CVersion();
        const std::filesystem::path home = CEngineTestEnvironment::GetHome();
        CApp::i_platform->DeterminePaths(home.string(), (home / "bin" / "LantaraPro").string(), "LantaraPro");
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }

    CMatrix& Matrix() { return *m_engine->GetMatrix(); }

    std::vector<CCmdItem> Reports() {
        std::vector<CCmdItem> items;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // "recipient:command:argument" of every report whose argument is a
    // number, in order.
    static std::vector<std::string> Trace(const std::vector<CCmdItem>& items) {
        std::vector<std::string> trace;
        for (const CCmdItem& item : items) {
            if (item.GetArgument1().GetType() == arUnsigned) {
                trace.push_back(std::to_string(static_cast<int>(item.GetRecepient())) + ":" +
                                std::to_string(static_cast<int>(item.GetCommand())) + ":" +
                                std::to_string(item.GetArgument1().GetUnsigned()));
            }
        }
        return trace;
    }
    static CCmdItem Command(TCmdRecepient recipient, TCmdCommand command, const CArg& argument = CArg(),
                            int index = -1) {
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetArgument1(argument);
        return item;
    }

    // Values as the programmer would give them; they arrive with the next
    // clock.
    void Give(CMatrixLayer* layer, TAttribute attribute, const CArg& value) {
        layer->SendPipe(this, attribute, value, CArg(), attribute == atDimmer ? prHtp : prLtp);
    }
    // Full, open, unzoomed, in that colour, showing Static Fill.
    void Light(CMatrixLayer* layer, const CColour16& colour) {
        Give(layer, atDimmer, CArg(1.0f));
        Give(layer, atShutter, CArg(false));
        Give(layer, atColourRgb, CArg(colour));
        Give(layer, atZoom, CArg(0.5f));
        Give(layer, atGobo1, CArg(0u));
        Give(layer, atGobo2, CArg(0u));
    }

    std::filesystem::path m_home;
    std::unique_ptr<CTestEngine> m_engine;
};
