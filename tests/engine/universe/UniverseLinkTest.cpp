/*
 * Checks that universes take their occupancy from a patch and send their levels to a device, with
 * small fakes on both sides. The fixture puts the fakes' addresses into a context, from which the
 * universe manager reaches them. One test fills the patch, refreshes and compares the counts; the
 * other connects a universe, sets a level, clocks it and reads what the device recorded. The fakes
 * only look up, count or record, so expected values can be worked out by hand.
 */
#include "engine/universe/Universe.h"

#include "base/Connection.h"
#include "engine/universe/UniverseDevice.h"
#include "engine/universe/UniverseDevices.h"
#include "engine/universe/UniverseManager.h"
#include "engine/universe/UniversePatch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The universes meet their devices and their patch only through the
// universe area's own interfaces: these stand-ins are all they need.
namespace {

class CFakeDevice : public CUniverseDevice {
public:
    // Keeps just the first level of the block, so a test sees a level only if it sets channel 0.
    void SetUniverseOut(unsigned output, unsigned char* levels) override { outs.emplace_back(output, levels[0]); }
    void SetEnableMaster(unsigned output, bool master) override { masters.emplace_back(output, master); }

    std::vector<std::pair<unsigned, unsigned char>> outs;
    std::vector<std::pair<unsigned, bool>> masters;
};

class CFakeDevices : public CUniverseDevices {
public:
    // An address that was not entered gives null, which is how a test gets a universe without a
    // device.
    CUniverseDevice* FindUniverseDevice(const CIpAddress& address) const override {
        const auto at = devices.find(address.GetV4());
        return at != devices.end() ? at->second : nullptr;
    }

    std::map<std::string, CUniverseDevice*> devices;
};

// Each fixture of universe u takes the channels [first, first + width).
class CFakePatch : public CUniversePatch {
public:
    struct SFixture {
        unsigned universe;
        unsigned first;
        unsigned width;
    };

    unsigned CountInUniverse(unsigned u) const override {
        unsigned count = 0;
        for (const SFixture& fixture : fixtures) {
            count += fixture.universe == u ? 1 : 0;
        }
        return count;
    }
    void CountOccupied(unsigned u, std::span<unsigned char> counts) const override {
        for (const SFixture& fixture : fixtures) {
            // The universe is tested in the loop condition, so a fixture of another universe adds
            // nothing. Overlapping fixtures add up, and `counts` must reach to first + width.
            for (unsigned j = fixture.first; fixture.universe == u && j < fixture.first + fixture.width; ++j) {
                ++counts[j];
            }
        }
    }

    std::vector<SFixture> fixtures;
};

class UniverseLink : public testing::Test {
protected:
    UniverseLink() {
        m_context.devices = &m_devices;
        m_context.patch = &m_patch;
        // The manager is constructed before this body runs, so both pointers have to be set before
        // this call.
        m_universes.SetManagers();
    }

    // Outlives the universes, which give it up as they go.
    CFakeDevice m_device;
    CFakeDevices m_devices;
    CFakePatch m_patch;
    SUniverseContext m_context;
    // Declared last, so it is built after the context it takes and destroyed before the fakes.
    CUniverseManager m_universes{m_context};
};

TEST_F(UniverseLink, TheOccupancyAndTheSpaceAreThePatchs) {
    // In universe 0 the fixtures take channels 0-1 and 1-3, so channel 1 counts 2; universe 1 has
    // channel 5 alone.
    m_patch.fixtures = {{0, 0, 2}, {0, 1, 3}, {1, 5, 1}};
    CUniverse* first = m_universes.Add(false);
    CUniverse* second = m_universes.Add(false);
    m_universes.RefreshOccupied(-1);
    struct SCase {
        const CUniverse* universe;
        std::vector<unsigned char> occupied;
        unsigned fixtures;
    };
    for (const SCase& c : std::vector<SCase>{{first, {1, 2, 1, 1, 0, 0}, 2}, {second, {0, 0, 0, 0, 0, 1}, 1}}) {
        const std::vector<unsigned char> occupied(c.universe->GetOccupied(), c.universe->GetOccupied() + 6);
        EXPECT_EQ(occupied, c.occupied) << c.universe->GetLabel();
        EXPECT_EQ(c.universe->GetCountFixtures(), c.fixtures) << c.universe->GetLabel();
        EXPECT_EQ(c.universe->GetFixtureSpace(), CBaseUniverseManager::c_max_fixtures - c.fixtures);
    }
}

TEST_F(UniverseLink, TheLevelsGoToTheDeviceItsConnectionNames) {
    CFakeDevice& device = m_device;
    m_devices.devices["10.0.0.1"] = &device;
    using TOuts = std::vector<std::pair<unsigned, unsigned char>>;
    using TMasters = std::vector<std::pair<unsigned, bool>>;
    struct SCase {
        const char* address;
        CUniverseDevice* linked;
        TOuts outs;
        TMasters masters;
    };
    for (const SCase& c :
         std::vector<SCase>{{"10.0.0.1", &device, {{3, 9}}, {{3, true}}}, {"10.0.0.2", nullptr, {}, {}}}) {
        // Both cases share the device: without clearing, the second would find the first one's
        // calls where it expects none.
        device.outs.clear();
        device.masters.clear();
        CUniverse* universe = m_universes.Add(false);
        CConnection connection{CIpAddress(c.address)};
        // The output expected at the device is this 3, not the universe's place in the manager.
        connection.SetUniverse(3);
        universe->SetConnection(connection, true);
        universe->SetChannel(0, 9);
        universe->OnClock(0.025f);
        EXPECT_EQ(universe->GetCore(), c.linked) << c.address;
        EXPECT_EQ(device.outs, c.outs) << c.address;
        EXPECT_EQ(device.masters, c.masters) << c.address;
    }
}

} // namespace
