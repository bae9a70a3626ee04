/*
 * Checks the dashboard master, which scales intensity and can black out the output. The first test
 * calls Apply directly on a master without an engine. The second patches a fixture with one cell
 * into a test engine and reads the DMX bytes after each change of the master. Blackout is a toggle
 * on the press, so pressing and releasing once leaves it on.
 */
#include "engine/dashboard/DashboardMaster.h"

#include "engine/TestEngine.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/fixture/FixtureTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

TEST(DashboardMaster, AppliesLevelAndBlackout) {
    CDashboardMaster master(nullptr);
    float level = 0.8f;
    bool closed = false;
    // A fresh master has to leave both values alone: full level and no blackout.
    master.Apply(nullptr, level);
    master.Apply(nullptr, closed);
    EXPECT_EQ(level, 0.8f);
    EXPECT_FALSE(closed);

    master.SetLevel(dmlIntensity, 0.5f);
    master.SetLevel(static_cast<TDashMasterLevel>(1), 0.1f);
    // NaN is refused and the stored 0.5 stays; otherwise it would spread into every level
    // multiplied by it.
    master.SetLevel(dmlIntensity, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(master.GetLevel(dmlIntensity), 0.5f);
    EXPECT_EQ(master.GetLevel(static_cast<TDashMasterLevel>(1)), 0.0f);
    master.Apply(nullptr, level);
    // 0.8 times the master's 0.5.
    EXPECT_EQ(level, 0.4f);

    // Above 1 is stored and leaves levels alone.
    master.SetLevel(dmlIntensity, 1.3f);
    EXPECT_EQ(master.GetLevel(dmlIntensity), 1.3f);
    master.Apply(nullptr, level);
    EXPECT_EQ(level, 0.4f);

    // A press toggles blackout, a release changes nothing.
    master.SetDown(dmbBlackout, true);
    master.SetDown(dmbBlackout, false);
    EXPECT_TRUE(master.GetOn(dmbBlackout));
    master.SetDown(static_cast<TDashMasterButton>(1), true);
    EXPECT_FALSE(master.GetDown(static_cast<TDashMasterButton>(1)));
    // Blackout wins over the stored level of 1.3: the level drops to 0 and the bool overload sets
    // closed to true.
    master.Apply(nullptr, level);
    master.Apply(nullptr, closed);
    EXPECT_EQ(level, 0.0f);
    EXPECT_TRUE(closed);
    master.SetDown(dmbBlackout, true);
    EXPECT_FALSE(master.GetOn(dmbBlackout));
}

class DashboardMasterPatch : public FixtureLibrary {};

TEST_F(DashboardMasterPatch, ChangesReachEveryFixtureAndCell) {
    // Two dimmers on separate channels: the model's own at offset 0 and the cell's at offset 1, so
    // m_dmx[0] and m_dmx[1] show them separately.
    const CPersonality cells = Personality(R"(
        <model label="Cells" class="Led">
            <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
            <sub><part attribute="Dimmer"><range function="Control" offset="1">0,255</range></part></sub>
        </model>)",
                                           "Cells");
    // Declared before the fixture, so it is destroyed after it and the master pointer handed to
    // the fixture stays valid.
    CTestEngine engine;
    CDashboardMaster* master = engine.GetDashboardMaster();
    // The raw pointer keeps the fixture reachable after the unique_ptr has been passed to Append.
    auto* fixture = new CTestFixture(cells, "Wash", master);
    std::unique_ptr<CFixture> handed(fixture);
    ASSERT_TRUE(engine.GetFixtureManager()->Append(handed));
    fixture->Load();
    fixture->SendPipe(&engine, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
    fixture->GetItem(0)->SendPipe(&engine, atDimmer, CArg(1.0f), CArg(1.0f), prLtp);
    // The one clock tick of this test. The bytes checked after it change through the master's
    // calls alone.
    fixture->OnClock(0.025);
    EXPECT_EQ(fixture->m_dmx[0], 255);
    EXPECT_EQ(fixture->m_dmx[1], 255);

    master->SetLevel(dmlIntensity, 0.5f);
    // Half of 255 is 127.5, which is cut to 127.
    EXPECT_EQ(fixture->m_dmx[0], 127);
    EXPECT_EQ(fixture->m_dmx[1], 127);
    master->SetDown(dmbBlackout, true);
    EXPECT_EQ(fixture->m_dmx[0], 0);
    EXPECT_EQ(fixture->m_dmx[1], 0);
    master->SetDown(dmbBlackout, false);
    // A second press lifts the blackout, so the full level set next reaches the bytes again.
    master->SetDown(dmbBlackout, true);
    master->SetLevel(dmlIntensity, 1.0f);
    EXPECT_EQ(fixture->m_dmx[0], 255);
    EXPECT_EQ(fixture->m_dmx[1], 255);
}

} // namespace
