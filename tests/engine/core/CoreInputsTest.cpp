#include "SimNetSettingsScope.h"
#include "engine/ActionEventSupport.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionManager.h"
#include "engine/device/Core.h"
#include "engine/device/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr float kInputsTestDelta = 0.025f;

// One event as the test compares it.
struct InputsTestEvent {
    TActionSource source;
    TActionTriggerType type;
    TActionFlank flank;
    CArg trigger_value;
    CArg value;

    bool operator==(const InputsTestEvent& other) const {
        return source == other.source && type == other.type && flank == other.flank &&
               trigger_value == other.trigger_value && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& out, const InputsTestEvent& event) {
    return out << "{source " << event.source << ", type " << event.type << ", flank " << event.flank << "}";
}

class CoreInputsTest : public ::testing::Test {
protected:
    CoreInputsTest() : m_core(std::make_unique<CCore>(nullptr, Actions(), CIpAddress("10.0.0.9:5000"), dtVennix1)) {}

    CActionManager* Actions() { return m_engine.GetActionManager(); }

    // The events since the last call, leaving out the bit pattern unless asked.
    std::vector<InputsTestEvent> Events(bool withBinary = false) {
        std::vector<InputsTestEvent> events;
        const auto all = NonGridEvents(*Actions());
        for (std::size_t i = m_seen; i < all.size(); ++i) {
            const CActionManager::SEvent& e = all[i];
            if (withBinary || e.type != attBinary) {
                events.push_back({e.source, e.type, e.flank, e.trigger_value, e.value});
            }
            m_last_identifier = e.identifier;
        }
        m_seen = all.size();
        return events;
    }

    void Gpi(std::vector<uint8_t> bytes) { m_core->ParseIncomingData(CoreTestCommand(dcGpiGetAll, 0, bytes)); }

    void Run(float seconds) {
        for (float t = 0.0f; t + kInputsTestDelta / 2 < seconds; t += kInputsTestDelta) {
            m_core->OnClock(kInputsTestDelta);
        }
    }

    CTestEngine m_engine;
    std::unique_ptr<CCore> m_core;
    std::size_t m_seen = 0;
    CArg m_last_identifier;
};

TEST_F(CoreInputsTest, AShortGpiBlockChecksOnlyTheInputsItCarries) {
    Gpi({0, 0, 0, 0, 0, 0, 0, 5});
    Events();
    Gpi({0, 1, 0, 0});
    EXPECT_EQ(m_core->GetGpiValue(0), 1u);
    EXPECT_EQ(m_core->GetGpiValue(1), 0u);
    EXPECT_EQ(m_core->GetGpiValue(3), 5u);
}

TEST_F(CoreInputsTest, ShortAndLongPresses) {
    m_core->ClearOutgoingData();
    Gpi({0, 1});
    const CArg one(1u);
    EXPECT_EQ(Events(), (std::vector<InputsTestEvent>{{asGpi, attChannel, afChange, one, CArg(true)},
                                                      {asGpi, attChannel, afDown, one, CArg(true)}}));
    EXPECT_EQ(m_last_identifier, CArg(CIpAddress("10.0.0.9:5000")));
    Run(0.4f);
    Gpi({0, 0});
    EXPECT_EQ(Events(), (std::vector<InputsTestEvent>{{asGpi, attChannel, afChange, one, CArg(false)},
                                                      {asGpi, attChannel, afUp, one, CArg(false)},
                                                      {asGpi, attShortDown, afChange, one, CArg(true)}}));

    Gpi({0, 1});
    Events();
    Run(0.95f);
    EXPECT_TRUE(Events().empty());
    Run(0.55f);
    EXPECT_EQ(Events(), (std::vector<InputsTestEvent>{{asGpi, attLongDown, afChange, one, CArg(true)}}));
    Gpi({0, 0});
    EXPECT_EQ(Events(), (std::vector<InputsTestEvent>{{asGpi, attChannel, afChange, one, CArg(false)},
                                                      {asGpi, attChannel, afUp, one, CArg(false)}}));
}

TEST_F(CoreInputsTest, AnalogInputsAndTheDigitalBitPattern) {
    m_core->SetGpiMode(2, "ANALOG");
    EXPECT_EQ(m_core->GetGpiMode().substr(0, 4), "DDAD");
    Gpi({0, 0, 0, 0, 0xFF, 0xFF});
    const std::vector<InputsTestEvent> analog = Events(true);
    ASSERT_EQ(analog.size(), 2u);
    EXPECT_EQ(analog[0], (InputsTestEvent{asGpi, attChannel, afChange, CArg(3u), CArg(1.0f)}));
    EXPECT_EQ(analog[1], (InputsTestEvent{asGpi, attBinary, afChange, CArg(0u), CArg(0u)}));

    Gpi({0, 1, 0, 0, 0x12, 0x34, 0, 1});
    const std::vector<InputsTestEvent> events = Events(true);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (InputsTestEvent{asGpi, attBinary, afChange, CArg(0x9u), CArg(0x9u)}));
}

TEST_F(CoreInputsTest, DmxInputRaisesChannelsAndReceiving) {
    CCoreCommand reply = CoreTestCommand(dcDmxInputGetUniverse, 3);
    std::vector<unsigned char> sector(CCoreCommand::c_sector_size, 0);
    sector[0] = 255;
    sector[9] = 51;
    reply.SetSector(sector.data());
    m_core->ProcessIncomingUniverse(reply);
    const CArg identifier = CArg(CIpAddress("10.0.0.9:0"));
    EXPECT_EQ(Events(), (std::vector<InputsTestEvent>{
                            {asDmxInput, attChannel, afDown, CArg(1u), CArg(1.0f)},
                            {asDmxInput, attChannel, afChange, CArg(1u), CArg(1.0f)},
                            {asDmxInput, attChannel, afDown, CArg(10u), CArg(0.2f)},
                            {asDmxInput, attChannel, afChange, CArg(10u), CArg(0.2f)},
                            {asDmxInput, attReceiving, afChange, CArg(true), CArg(true)},
                            {asDmxInput, attReceiving, afDown, CArg(true), CArg(true)},
                        }));
    // Universe 3 of a one-universe device lands in universe 0.
    EXPECT_EQ(m_last_identifier, identifier);
    EXPECT_EQ(m_core->GetInputUniverseBuffer(0)[9], 51u);

    // The same levels again raise nothing; input that keeps coming is still
    // one reception.
    Run(0.5f);
    m_core->ProcessIncomingUniverse(reply);
    EXPECT_TRUE(Events().empty());
    Run(1.1f);
    EXPECT_EQ(Events(), (std::vector<InputsTestEvent>{{asDmxInput, attReceiving, afChange, CArg(false), CArg(false)},
                                                      {asDmxInput, attReceiving, afUp, CArg(false), CArg(false)}}));
    sector[0] = 0;
    reply.SetSector(sector.data());
    m_core->ProcessIncomingUniverse(reply);
    const std::vector<InputsTestEvent> again = Events();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0], (InputsTestEvent{asDmxInput, attChannel, afUp, CArg(1u), CArg(0.0f)}));
    EXPECT_EQ(again[3], (InputsTestEvent{asDmxInput, attReceiving, afDown, CArg(true), CArg(true)}));
}

TEST(CoreInputsQuiet, WithoutAnActionManagerOnlyTheBuffersChange) {
    CCore core(nullptr, nullptr, CIpAddress("10.0.0.9:5000"), dtVennix1);
    core.ParseIncomingData(CoreTestCommand(dcGpiGetAll, 0, {0, 1}));
    EXPECT_EQ(core.GetGpiValue(0), 1u);
    CCoreCommand reply = CoreTestCommand(dcDmxInputGetUniverse);
    std::vector<unsigned char> sector(CCoreCommand::c_sector_size, 7);
    reply.SetSector(sector.data());
    core.ProcessIncomingUniverse(reply);
    EXPECT_EQ(core.GetInputUniverseBuffer(0)[511], 7u);
    EXPECT_EQ(core.GetInputUniverseBuffer(1), nullptr);
    core.OnClock(2.0f);
}

TEST(CoreInputsLink, PushedRepliesReachTheActions) {
    CTestEngine engine;
    CDeviceSimulator sim;
    CSimDevice* device = sim.AddDevice(dtVennix1);
    CSimNetSettingsScope scope(*device);
    CLinkedCore core(nullptr, engine.GetActionManager(), device->GetAddress(), dtVennix1);
    ASSERT_TRUE(device->WaitForReceived(1, c_core_test_wait));
    ASSERT_TRUE(device->Push(CSimDatagram::Plain(dcGpiGetAll, 0, 0, 0, CSimPayload::Gpi({0, 1, 0, 0}).bytes)));
    std::vector<uint8_t> levels(1024, 0);
    levels[4] = 200;
    ASSERT_TRUE(device->Push(CSimDatagram::Sector(dcDmxInputGetUniverse, 0, levels)));
    // The device types hand 220 to the input path; the base parses the GPIs.
    ASSERT_TRUE(CoreTestWaitUntil([&] {
        core.ReadIncomingData();
        return core.GetGpiValue(1) == 1u;
    }));
    bool sawGpi = false;
    for (const CActionManager::SEvent& event : engine.GetActionManager()->GetEvents()) {
        sawGpi = sawGpi || (event.source == asGpi && event.trigger_value == CArg(2u) && event.flank == afDown);
    }
    EXPECT_TRUE(sawGpi);
}

} // namespace
