// The DMX output of Ombra, Bramble and Trellis as a simulated device takes
// it, and the port direction and input universes of these types.
#include "DeviceTypesTestSupport.h"
#include "engine/device/Bramble.h"
#include "engine/device/Ombra.h"
#include "engine/device/Trellis.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// One engine cycle in seconds. The cycle counts below rest on it: 40 cycles make the one second
// between refreshes.
constexpr float kDmxOutCycle = 0.025f;

// One device of the type discovery makes for the text, mastered by this computer.
class DmxOutputTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string text = GetParam();
        // The type comes from the text, so a parameter of the suite needs nothing but its name.
        const unsigned type = CCore::StringToType(text);
        m_device = m_world.Discover(text, type, "127.0.0.50", &m_sim);
        ASSERT_NE(m_device, nullptr);
        // Without a master on this computer the device sends no DMX. A failed assertion here also
        // keeps the test body from running with a half-made device.
        ASSERT_TRUE(CDeviceTypesWorld::BecomeMaster(*m_device, *m_sim));
    }
    // Runs cycles, then waits until everything they sent has arrived.
    std::vector<std::vector<uint8_t>> Cycles(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            m_device->OnClock(kDmxOutCycle);
        }
        EXPECT_TRUE(CDeviceTypesWorld::Probe(*m_device, *m_sim));
        // The list holds every DMX datagram since the device was made, not just those of these
        // cycles. Tests therefore expect running totals: a size that stays at 1 means nothing new
        // was sent.
        return CSimDeviceTypes::GetDmxDatagrams(*m_sim);
    }
    static std::vector<unsigned char> Levels(unsigned char seed) {
        std::vector<unsigned char> levels(512);
        for (unsigned i = 0; i < 512; ++i) {
            // The values wrap at 256. With seed 77, channel 0 holds 77 and channel 179 holds 0, so
            // a shifted or swapped buffer would show.
            levels[i] = static_cast<unsigned char>(seed + i);
        }
        return levels;
    }

    CDeviceTypesWorld m_world;
    CSimDevice* m_sim = nullptr;
    // Raw pointers set by SetUp(); the fixture never deletes them.
    CCore* m_device = nullptr;
};

TEST_P(DmxOutputTest, SendsAtOnceAfterAChangeThenOnceASecond) {
    m_device->SetEnableMaster(0, true);
    auto first = Levels(1);
    auto last = Levels(77);
    // Two changes in one cycle: one datagram with the last levels.
    m_device->SetUniverseOut(0, first.data());
    m_device->SetUniverseOut(0, last.data());
    auto datagrams = Cycles(1);
    ASSERT_EQ(datagrams.size(), 1u);
    // Nine bytes of head, then the 512 levels, 521 bytes in all. The last byte of the head is 1
    // for a single universe; the datagrams of a Trellis pair carry 2 there.
    std::vector<uint8_t> expected = {0x00, 0xB6, 0, 0, 0, 0, 0, 0, 1};
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(datagrams[0], expected);
    // Nothing more until the second is up.
    EXPECT_EQ(Cycles(39).size(), 1u);
    datagrams = Cycles(3);
    ASSERT_EQ(datagrams.size(), 2u);
    // No new levels were set, so the refresh repeats the last ones in full.
    EXPECT_EQ(datagrams[1], expected);
}

TEST_P(DmxOutputTest, NothingWithoutOutputZeroOrWithAnotherMaster) {
    auto levels = Levels(5);
    // Output 0 stays without a master, and for these types with a single output another number
    // starts nothing.
    m_device->SetEnableMaster(1, true);
    m_device->SetUniverseOut(0, levels.data());
    // 45 cycles are 1.125 s, long enough for a refresh to show up if one were sent.
    EXPECT_TRUE(Cycles(45).empty());
    m_device->SetEnableMaster(0, true);
    // The list of this computer's own addresses is replaced, so the master recorded in the device
    // no longer counts as this computer.
    CApp::i_list_ip_address = {CIpAddress("127.0.0.9")};
    m_device->SetUniverseOut(0, levels.data());
    EXPECT_TRUE(Cycles(45).empty());
    // The buffer kept the levels all along.
    CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
    m_device->SetUniverseOut(0, levels.data());
    ASSERT_EQ(Cycles(1).size(), 1u);
}

TEST_P(DmxOutputTest, DirectionRepliesAndInputPorts) {
    struct Case {
        const char* text;
        bool input;
    };
    // The whole word "input" or the single letter "i" means input, in upper or lower case.
    // Anything else is output, including the partial "In" and an empty text.
    const Case cases[] = {{"input", true}, {"INPUT", true}, {"i", true},    {"In", false},
                          {"I", true},     {"", false},     {"Out", false}, {"iNpUt", true}};
    m_world.Drain();
    // Follows the device's direction from case to case. A notice is due only when it flips:
    // "input" raises one, "INPUT" and "i" raise none, "In" raises the next.
    bool input = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CCoreCommand reply = CoreTestCommand(dcSettingsGetDmxDirection, 0, {});
        // The length leaves out the terminating NUL, so the parser has to find the end of the text
        // from the data it was given.
        reply.SetData(reinterpret_cast<const unsigned char*>(c.text), static_cast<unsigned>(std::strlen(c.text)));
        m_device->ParseIncomingData(reply);
        const auto notices = m_world.Notices();
        EXPECT_EQ(std::count(notices.begin(), notices.end(), 133u), c.input != input ? 1 : 0);
        input = c.input;
        m_device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccGetDmxInputPorts));
        const auto items = m_world.Drain();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].GetArgument1().GetString(), c.input ? "A" : "");
    }
    // The simulated device's own reply, 249 bytes without a NUL, is output.
    CSimDeviceTypes::SetDmxDirection(*m_sim, "Input");
    m_device->AddToOutgoingData(CoreTestCommand(dcSettingsGetDmxDirection));
    EXPECT_TRUE(CDeviceTypesWorld::Until(*m_device, [&] {
        const auto notices = m_world.Notices();
        // The last case left the direction at input, so "Input" must raise no notice. Zero notices
        // alone would be true at once; the empty queue makes the wait last until the request has
        // gone out.
        return std::count(notices.begin(), notices.end(), 133u) == 0 && m_device->GetNumberOfOutgoingCommands() == 0;
    }));
    CSimDeviceTypes::SetDmxDirection(*m_sim, std::string(249, 'I'), false);
    m_device->AddToOutgoingData(CoreTestCommand(dcSettingsGetDmxDirection));
    EXPECT_TRUE(CDeviceTypesWorld::Until(*m_device, [&] {
        const auto notices = m_world.Notices();
        // The direction goes from input to output, which gives exactly one notice. A row of 249
        // letters "I" is not the single letter.
        return std::count(notices.begin(), notices.end(), 133u) == 1;
    }));
}

TEST_P(DmxOutputTest, DmxInputFillsTheInputUniverse) {
    CCoreCommand input;
    input.type = dcDmxInputGetUniverse;
    // The length is 1 although 512 bytes are filled, and channel 511 is still expected to arrive.
    // So the length is not the number of levels.
    input.length = 1;
    std::memset(input.data, 99, 512);
    m_device->ParseIncomingData(input);
    EXPECT_EQ(m_device->GetInputUniverseBuffer(0)[511], 99);
}

// The show's universe linked to the device's output drives it, as the
// engine cycle runs the universes and then the devices.
TEST_P(DmxOutputTest, ALinkedShowUniverseDrivesTheOutput) {
    CUniverse* universe = m_world.m_engine.GetUniverseManager()->Add(false);
    ASSERT_NE(universe, nullptr);
    CConnection connection(m_sim->GetAddress());
    connection.SetUniverse(0);
    universe->SetConnection(connection, true);
    // Mastering the show's universe passes through the connection to output 0 of the device, which
    // the test does not master itself.
    universe->SetMaster(true);
    EXPECT_TRUE(m_device->GetEnableMaster(0));
    universe->SetChannel(0, 123);
    universe->SetChannel(511, 45);
    // The universe must run before the device: its cycle hands the levels over, and the device's
    // cycle sends them.
    universe->OnClock(kDmxOutCycle);
    const auto datagrams = Cycles(1);
    ASSERT_EQ(datagrams.size(), 1u);
    ASSERT_EQ(datagrams[0].size(), 521u);
    // A channel sits nine bytes further on than its number: channel 0 at index 9, channel 511 at
    // index 520.
    EXPECT_EQ(datagrams[0][9], 123);
    EXPECT_EQ(datagrams[0][520], 45);
    // Unlinked: the output is no longer mastered and nothing more goes out.
    universe->SetMaster(false);
    EXPECT_FALSE(m_device->GetEnableMaster(0));
    universe->SetChannel(0, 1);
    universe->OnClock(kDmxOutCycle);
    // The one datagram is the earlier one. After 45 cycles not even a refresh has been added.
    EXPECT_EQ(Cycles(45).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(DeviceTypes, DmxOutputTest, ::testing::Values("Ombra", "Bramble1", "Bramble2"));

// A Trellis sends its four outputs in pairs, 0 with 1 and 2 with 3. One datagram carries both
// universes of a pair.
class TrellisOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_device = m_world.Discover("Trellis", dtTrellis, "127.0.0.51", &m_sim);
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(CDeviceTypesWorld::BecomeMaster(*m_device, *m_sim));
    }
    std::vector<std::vector<uint8_t>> Cycles(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            m_device->OnClock(kDmxOutCycle);
        }
        EXPECT_TRUE(CDeviceTypesWorld::Probe(*m_device, *m_sim));
        // As above, the list grows over the whole test.
        return CSimDeviceTypes::GetDmxDatagrams(*m_sim);
    }

    CDeviceTypesWorld m_world;
    CSimDevice* m_sim = nullptr;
    CCore* m_device = nullptr;
};

TEST_F(TrellisOutputTest, OnlyOutputThreeMasteredSendsPairB) {
    unsigned char three[512];
    std::memset(three, 33, sizeof three);
    m_device->SetEnableMaster(3, true);
    m_device->SetUniverseOut(3, three);
    const auto datagrams = Cycles(1);
    ASSERT_EQ(datagrams.size(), 1u);
    const std::vector<uint8_t>& pair = datagrams[0];
    // 9 bytes of head and two universes of 512 make 1033. Mastering one output is enough to send
    // its whole pair.
    ASSERT_EQ(pair.size(), 1033u);
    EXPECT_EQ(std::vector<uint8_t>(pair.begin(), pair.begin() + 9),
              (std::vector<uint8_t>{0x00, 0xB6, 2, 0, 0, 0, 0, 0, 2}));
    // Output 2 was never set: zeros, then output 3.
    EXPECT_TRUE(std::all_of(pair.begin() + 9, pair.begin() + 521, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(pair.begin() + 521, pair.end(), [](uint8_t b) { return b == 33; }));
}

TEST_F(TrellisOutputTest, TwoActivePairsAlternateWhichGoesFirst) {
    unsigned char levels[512] = {};
    // Outputs 1 and 2 lie in different pairs, so both pairs are active.
    m_device->SetEnableMaster(1, true);
    m_device->SetEnableMaster(2, true);
    m_device->SetUniverseOut(1, levels);
    auto datagrams = Cycles(1);
    // Only output 1 was set, but both pairs go out. The third byte tells them apart: 0 for the
    // first pair, 2 for the second.
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_EQ(datagrams[0][2], 0);
    EXPECT_EQ(datagrams[1][2], 2);
    m_device->SetUniverseOut(2, levels);
    datagrams = Cycles(1);
    ASSERT_EQ(datagrams.size(), 4u);
    // Indices 2 and 3 are the second round, as the first two datagrams are still in the list. This
    // time the second pair leads.
    EXPECT_EQ(datagrams[2][2], 2);
    EXPECT_EQ(datagrams[3][2], 0);
}

TEST_F(TrellisOutputTest, OutputFourOrMoreChangesNothing) {
    unsigned char levels[512];
    std::memset(levels, 7, sizeof levels);
    m_device->SetEnableMaster(0, true);
    m_device->SetUniverseOut(0, levels);
    ASSERT_EQ(Cycles(1).size(), 1u);
    std::memset(levels, 8, sizeof levels);
    m_device->SetUniverseOut(4, levels);
    // A number far out of range must be dropped just like 4, the first one past the end.
    m_device->SetUniverseOut(70000, levels);
    // Not even the timer: nothing until the refresh, which carries the old levels.
    EXPECT_EQ(Cycles(20).size(), 1u);
    // 45 cycles have now passed since the first datagram, so the refresh has gone out. Its first
    // level is 7; an 8 would mean that a refused call had written into output 0.
    const auto datagrams = Cycles(25);
    ASSERT_EQ(datagrams.size(), 2u);
    EXPECT_EQ(datagrams[1][9], 7);
}

TEST_F(TrellisOutputTest, InputUniversesOneToThreeHaveBuffersOfTheirOwn) {
    EXPECT_EQ(m_device->GetNumberOfInputUniverses(), 4u);
    // A set of the pointers drops duplicates, so its size of 4 proves that no two universes share
    // a buffer.
    std::set<unsigned char*> buffers;
    for (unsigned universe = 0; universe < 4; ++universe) {
        ASSERT_NE(m_device->GetInputUniverseBuffer(universe), nullptr);
        buffers.insert(m_device->GetInputUniverseBuffer(universe));
    }
    EXPECT_EQ(buffers.size(), 4u);
    EXPECT_EQ(m_device->GetInputUniverseBuffer(4), nullptr);
    CCoreCommand input;
    input.type = dcDmxInputGetUniverse;
    // The first index selects the input universe. Its neighbours must stay at zero.
    input.index1 = 2;
    input.length = 1;
    std::memset(input.data, 42, 512);
    m_device->ParseIncomingData(input);
    EXPECT_EQ(m_device->GetInputUniverseBuffer(2)[0], 42);
    EXPECT_EQ(m_device->GetInputUniverseBuffer(1)[0], 0);
    EXPECT_EQ(m_device->GetInputUniverseBuffer(0)[0], 0);
}

} // namespace
