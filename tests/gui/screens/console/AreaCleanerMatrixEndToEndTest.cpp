// Matrix members linked to their fixtures, with the engine thread running
// and the main screen's selection cleaner in place: six fixtures patched
// from the GUI, added to the matrix by their mirrors and arranged, then one
// of them deleted. The GUI pumps its frames, bounded in time; the member
// mirrors' places are the engine's replies, since a mirror changes only
// when the engine reports.

#include "gui/toolkit/WidgetTestSupport.h"

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "base/Clock.h"
#include "engine/core/Engine.h"
#include "engine/device/CoreNetSettings.h"
#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "proxy/MatrixArranger.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersModel.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace area_cleaner_matrix_end_to_end_test {

namespace fs = std::filesystem;

// A model of four cells, each with red, green and blue, laid out as one row.
const char* const c_cells_file =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<personalities><manufacturer label=\"Cells\" "
    "revision=\"1\"><model label=\"Quad\" matrix_width=\"4\" matrix_mapping=\"hlvt\">"
    "<sub><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"0\">0,255</range><range function=\"Green\" "
    "offset=\"1\">0,255</range><range function=\"Blue\" offset=\"2\">0,255</range></part></sub>"
    "<sub><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"3\">0,255</range><range function=\"Green\" "
    "offset=\"4\">0,255</range><range function=\"Blue\" offset=\"5\">0,255</range></part></sub>"
    "<sub><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"6\">0,255</range><range function=\"Green\" "
    "offset=\"7\">0,255</range><range function=\"Blue\" offset=\"8\">0,255</range></part></sub>"
    "<sub><part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"9\">0,255</range><range function=\"Green\" "
    "offset=\"10\">0,255</range><range function=\"Blue\" offset=\"11\">0,255</range></part></sub>"
    "</model></manufacturer></personalities>\n";

// Gives the test its own home directory, platform, clock and network settings. The platform and
// the settings are process-wide, so SetUp keeps the previous ones in the members and TearDown puts
// them back.
class AreaCleanerMatrixEndToEnd : public CWidgetTest {
protected:
    void SetUp() override {
        CWidgetTest::SetUp();
        // mkdtemp replaces the six X characters in place, which is why it gets the string's own
        // writable buffer and m_home is taken from it afterwards.
        std::string pattern = std::string(std::getenv("HOME")) + "/cleaner-matrix-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        auto platform = std::make_unique<CFakePlatform>();
        platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        m_platform_before = std::move(CApp::i_platform);
        CApp::i_platform = std::move(platform);
        CApp::i_clock = std::make_unique<CClock>();
        CApp::RefreshClock();
        // Nothing the engine sends leaves loopback, and nobody listens there.
        m_net_before = CCoreNetSettings::i_settings;
        // A reference to the global settings, so the writes below act on them directly. The copy
        // in m_net_before has to be taken before the first write.
        CCoreNetSettings& net = CCoreNetSettings::i_settings;
        net.discovery_port = 9;
        net.discovery_destinations = {CIpAddress::c_local_host};
        net.discovery_local_broadcasts = false;
        net.broadcast_address = CIpAddress::c_local_host;
        net.broadcast_port = 9;
        const fs::path user = CApp::GetPathCommonData() / "Personalities" / "User";
        // An output stream creates no directories, so the path must exist before the file is
        // opened.
        fs::create_directories(user);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the test body starts the engine.
        std::ofstream(user / "Cells.xml", std::ios::binary) << c_cells_file;
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CPrxPersModel::i_poll_time = 0.0f;
    }
    // Runs after the test body has destroyed its cleaner, engine and root proxy, so the clock and
    // the platform are not taken away beneath them.
    void TearDown() override {
        CCoreNetSettings::i_settings = m_net_before;
        CApp::i_logger.reset();
        CApp::i_clock.reset();
        CApp::i_platform = std::move(m_platform_before);
        std::error_code ignored;
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        fs::remove_all(m_home, ignored);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        CWidgetTest::TearDown();
    }

    fs::path m_home;
    std::unique_ptr<CPlatform> m_platform_before;
    CCoreNetSettings m_net_before;
};

// Positions are compared as text so that a failed check prints them readably; 4 and 0 give
// "(4,0)".
std::string PointText(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

TEST_F(AreaCleanerMatrixEndToEnd, ArrangedMembersStandWhereTheirCellsLieAndADeletedFixtureUnlinksItsMember) {
    constexpr float c_frame = 0.04f;
    auto engine = std::make_unique<CEngine>(0, nullptr);
    {
        CProxyLantara root(engine.get());
        engine->SetProxy(&root);
        auto cleaner = std::make_unique<CAreaCleanerLantaraPro>(m_root.get(), &root);
        // Until `done`, then a few more frames for the replies.
        auto pump_until = [&](const std::function<bool()>& done) {
            // The steady clock does not follow changes of the system time, so the limit stays
            // twenty seconds of real waiting.
            const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // The condition is tested before the first frame; if it already holds, only the fixed
            // run of frames below is spent.
            while (!done() && std::chrono::steady_clock::now() < give_up) {
                engine->OnClockUi(c_frame);
                root.OnClock(c_frame);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Fifty frames of 0.04 report two seconds of GUI time to both sides, while the sleeps
            // leave the engine thread at least 100 ms of real time.
            for (int i = 0; i < 50; ++i) {
                engine->OnClockUi(c_frame);
                root.OnClock(c_frame);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Asked again after the extra frames, so a state that was reached and then lost counts
            // as a failure.
            return done();
        };
        CPrxPersManager* library = root.GetPersonalityManager();
        // Looked up afresh on each call, since the result is null until the library mirror lists
        // the manufacturer.
        auto cells = [&] { return library->GetItem("Cells", true); };
        ASSERT_TRUE(pump_until([&] { return cells() != nullptr; }));
        cells()->Load();
        auto quad = [&] { return cells()->GetItem(std::string("Quad")); };
        // The null test must come first because the model may not be listed yet. Four is the
        // number of sub elements in c_cells_file.
        ASSERT_TRUE(pump_until([&] { return quad() != nullptr && quad()->GetCountSub(nullptr) == 4; }));

        CPrxFixtureManager* patch = root.GetFixtureManager();
        // The patch need not be empty: the new fixtures are those from this index on, and later
        // counts are relative to it.
        const unsigned before = patch->GetCount(false);
        patch->Add(CPrxPersonality(cells(), quad(), nullptr), 6, -1);
        auto patched = [&] {
            std::vector<CPrxFixture*> fixtures;
            for (unsigned i = before; i < patch->GetCount(false); ++i) {
                CPrxFixture* fixture = patch->GetItem(i, false);
                // A listed fixture can still lack its cells or its label, so it counts only once
                // both have arrived.
                if (fixture->GetCount() == 4 && !fixture->GetLabel().empty()) {
                    fixtures.push_back(fixture);
                }
            }
            return fixtures;
        };
        ASSERT_TRUE(pump_until([&] { return patched().size() == 6; }));
        const std::vector<CPrxFixture*> fixtures = patched();

        CPrxMatrix* matrix = root.GetMatrix();
        matrix->Add(fixtures);
        auto linked = [&] {
            unsigned count = 0;
            for (unsigned i = 0; i < matrix->GetCountMember(); ++i) {
                count += matrix->GetItemMember(i)->GetFixtureSub() != nullptr ? 1 : 0;
            }
            return count;
        };
        // Both conditions are needed: the members can be listed before their links are made, and
        // six links alone would not rule out a seventh member.
        ASSERT_TRUE(pump_until([&] { return matrix->GetCountMember() == 6 && linked() == 6; }));
        for (unsigned i = 0; i < 6; ++i) {
            EXPECT_EQ(matrix->GetItemMember(i)->GetFixtureSub(), fixtures[i]) << i;
        }
        matrix->SetWidth(20);
        matrix->SetHeight(10);
        // The arranger below works on the mirror, so the new size must have come back from the
        // engine first.
        ASSERT_TRUE(pump_until([&] { return matrix->GetWidth() == 20 && matrix->GetHeight() == 10; }));

        CMatrixArranger(matrix).Arrange(maHLTV);
        // Each member is four cells wide and one high, so a row of 20 holds five, at x 0, 4, 8, 12
        // and 16. The sixth would start at 20 and wraps to (0,1).
        const std::vector<std::string> places = {PointText(0, 0),  PointText(4, 0),  PointText(8, 0),
                                                 PointText(12, 0), PointText(16, 0), PointText(0, 1)};
        auto mirrored = [&] {
            std::vector<std::string> texts;
            for (unsigned i = 0; i < matrix->GetCountMember(); ++i) {
                texts.push_back(PointText(matrix->GetItemMember(i)->GetX(), matrix->GetItemMember(i)->GetY()));
            }
            return texts;
        };
        // Comparing whole vectors also fixes the number and the order of the members.
        ASSERT_TRUE(pump_until([&] { return mirrored() == places; })) << ::testing::PrintToString(mirrored());
        // Member 1 covers x 4 to 7 of row 0, so (5,0) is its second cell and (4,0) its corner.
        // Member 5 covers x 0 to 3 of row 1, so it alone holds (3,1).
        EXPECT_EQ(matrix->GetFirstMember(CPoint(5, 0)), matrix->GetItemMember(1));
        EXPECT_TRUE(matrix->GetItemMember(1)->IsTopLeft(CPoint(4, 0)));
        EXPECT_EQ(matrix->GetCountMember(CPoint(3, 1)), 1u);

        // The third fixture goes in the engine: the cleaner unlinks its
        // member, which the engine still lists.
        CPrxMatrixMember* third = matrix->GetItemMember(2);
        CRecordingObserver screen;
        // Attached before the removal, so that the notification of the lost link is recorded.
        screen.AddSubject(third);
        patch->Remove(fixtures[2]);
        ASSERT_TRUE(pump_until([&] { return patch->GetCount(false) == before + 5; }));
        EXPECT_EQ(matrix->GetCountMember(), 6u);
        EXPECT_EQ(matrix->GetItemMember(2), third);
        EXPECT_EQ(third->GetFixtureSub(), nullptr);
        const std::vector<unsigned> codes = screen.Codes();
        // Searched for rather than compared with a full list, as the member may send other codes
        // as well.
        EXPECT_NE(std::find(codes.begin(), codes.end(), ncFixtureLink), codes.end());
        // Without a fixture the member covers none of the 200 points, though it keeps its place in
        // the member list.
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 10; ++y) {
                EXPECT_FALSE(third->Occupies(CPoint(x, y))) << PointText(x, y);
            }
        }
        EXPECT_EQ(matrix->GetFirstMember(CPoint(8, 0)), nullptr);
        // The others stand for their fixtures again once the patch mirror's
        // positions have caught up with the engine's list.
        for (unsigned i : {0u, 1u, 3u, 4u, 5u}) {
            // Checked by label and not against the pointers in fixtures, so the test does not
            // depend on which mirror object carries the label after the removal.
            const CPrxFixtureSub* sub = matrix->GetItemMember(i)->GetFixtureSub();
            ASSERT_NE(sub, nullptr) << i;
            EXPECT_EQ(sub->GetLabel(), matrix->GetItemMember(i)->GetLabel()) << i;
        }
        // All six places are unchanged: the unlinked member still reports (8,0), although it no
        // longer occupies that point.
        EXPECT_EQ(mirrored(), places);
        screen.RemoveAllSubjects();
        // The order matters: the cleaner goes while root is alive, then the engine drops its
        // pointer to root, then the engine is destroyed. The root proxy itself goes last, at the
        // end of the block.
        cleaner.reset();
        engine->SetProxy(nullptr);
        engine.reset();
    }
}

} // namespace area_cleaner_matrix_end_to_end_test
