// The Bramble's general-purpose outputs and serial port against a simulated
// device: what reaches the device, the serial monitors and the Serial events.
#include "engine/device/Bramble.h"
#include "DeviceTypesTestSupport.h"
#include "engine/action/ActionManager.h"

namespace {

class BrambleTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_device = dynamic_cast<CBramble*>(m_world.Discover("Bramble2", dtBramble2, "127.0.0.60", &m_sim));
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(CDeviceTypesWorld::Until(*m_device, [&] { return m_device->GetNumberOfOutgoingCommands() == 0; }));
        m_sim->ClearReceived();
        m_world.Drain();
    }
    // The payload of the last datagram of that type the device received.
    bool Received(uint16_t type, CSimDatagram& out) {
        if (!CoreTestWaitUntil([&] { return !CoreTestReceivedOf(*m_sim, type).empty(); })) {
            return false;
        }
        out = CoreTestReceivedOf(*m_sim, type).back().datagram;
        return true;
    }
    // Monitor reports of that command and the Serial events, since the last call.
    std::vector<std::string> Monitor(TCmdCommand command) {
        std::vector<std::string> lines;
        for (const CCmdItem& item : m_world.Drain()) {
            if (item.GetCommand() == command) {
                lines.push_back(item.GetArgument1().GetString());
            }
        }
        return lines;
    }
    std::vector<std::string> SerialEvents() {
        std::vector<std::string> lines;
        const auto& events = m_world.m_engine.GetActionManager()->GetEvents();
        for (std::size_t i = m_events_seen; i < events.size(); ++i) {
            if (events[i].source == asSerial) {
                EXPECT_EQ(events[i].type, attString);
                EXPECT_EQ(events[i].flank, afChange);
                EXPECT_EQ(events[i].depth, 0u);
                EXPECT_TRUE(CIpAddress::EqualsIgnoringPort(events[i].identifier.GetIp(), m_device->GetIp()));
                EXPECT_EQ(events[i].trigger_value.GetString(), events[i].value.GetString());
                lines.push_back(events[i].value.GetString());
            }
        }
        m_events_seen = events.size();
        return lines;
    }
    void Serial(const std::vector<unsigned char>& bytes) {
        m_device->ParseIncomingData(CoreTestCommand(dcGetSerialPortData, 0, bytes));
    }

    CDeviceTypesWorld m_world;
    CSimDevice* m_sim = nullptr;
    CBramble* m_device = nullptr;
    std::size_t m_events_seen = 0;
};

TEST_F(BrambleTest, OutputPatternsReachTheDevice) {
    CSimDatagram datagram;
    m_device->SetGpoBinary("1010101");
    m_device->SetGpoBinary("101010101");
    m_device->SetGpoBinary("10xxxxx1");
    ASSERT_TRUE(Received(dcGpoSetAll, datagram));
    EXPECT_EQ(datagram.payload, (std::vector<uint8_t>{1, 2, 2, 2, 2, 2, 0, 1}));
    EXPECT_EQ(CoreTestReceivedOf(*m_sim, dcGpoSetAll).front().datagram.payload, datagram.payload);

    m_device->SetGpoPort(3, true);
    ASSERT_TRUE(Received(dcGpoSetIndividual, datagram));
    EXPECT_EQ(datagram.index1, 3);
    EXPECT_EQ(datagram.payload, (std::vector<uint8_t>{1, 0, 0, 0}));

    m_device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccSetGpo, CArg(false), CArg(), 6));
    ASSERT_TRUE(
        CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_sim, dcGpoSetIndividual).back().datagram.index1 == 6; }));
    EXPECT_EQ(CoreTestReceivedOf(*m_sim, dcGpoSetIndividual).back().datagram.payload,
              (std::vector<uint8_t>{0, 0, 0, 0}));

    m_device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccToggleGpo, CArg(), CArg(), 4));
    ASSERT_TRUE(Received(dcGpoToggle, datagram));
    EXPECT_EQ(datagram.index1, 4);
    EXPECT_TRUE(datagram.payload.empty());

    m_device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccSetGpoBinary, CArg(std::string("00000001"))));
    ASSERT_TRUE(CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_sim, dcGpoSetAll).size() >= 2; }));
    EXPECT_EQ(CoreTestReceivedOf(*m_sim, dcGpoSetAll).back().datagram.payload,
              (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));

    m_device->ParseIncomingData(CoreTestCommand(dcGpoGetAll, 0, {0x81, 0, 0, 0}));
    m_world.Drain();
    m_device->Receive(CDeviceTypesWorld::Item(TCmdCommand::ccGetGpo));
    const auto items = m_world.Drain();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetArgument1().GetUnsigned(), 0x81u);
}

TEST_F(BrambleTest, SerialTextIsCutForTheDeviceAndWholeForTheMonitor) {
    const std::string text(300, 's');
    m_device->SendSerialData(text);
    CSimDatagram datagram;
    ASSERT_TRUE(Received(dcSetSerialPortData, datagram));
    EXPECT_EQ(datagram.payload, std::vector<uint8_t>(249, 's'));
    EXPECT_EQ(Monitor(TCmdCommand::ccMonitorOut), std::vector<std::string>{text});

    m_device->SendSerialData("Hi");
    ASSERT_TRUE(CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_sim, dcSetSerialPortData).size() >= 2; }));
    EXPECT_EQ(CoreTestReceivedOf(*m_sim, dcSetSerialPortData).back().datagram.payload,
              (std::vector<uint8_t>{'H', 'i', 13, 10}));
    EXPECT_EQ(Monitor(TCmdCommand::ccMonitorOut), std::vector<std::string>{"Hi"});

    const unsigned char raw[] = {1, 2, 3};
    m_device->SendSerialData(raw, 3);
    ASSERT_TRUE(CoreTestWaitUntil([&] { return CoreTestReceivedOf(*m_sim, dcSetSerialPortData).size() >= 3; }));
    EXPECT_EQ(CoreTestReceivedOf(*m_sim, dcSetSerialPortData).back().datagram.payload, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(Monitor(TCmdCommand::ccMonitorOut).empty());
}

TEST_F(BrambleTest, SerialInputFromTheDeviceBecomesLinesAndEvents) {
    ASSERT_TRUE(CSimDeviceTypes::PushSerial(*m_sim, {'A', 'B', 13, 10, 'C', 'D'}));
    ASSERT_TRUE(CDeviceTypesWorld::Until(*m_device, [&] { return m_device->GetSerialLine() == "CD"; }));
    EXPECT_EQ(Monitor(TCmdCommand::ccMonitorIn), std::vector<std::string>{"AB"});
    EXPECT_EQ(SerialEvents(), std::vector<std::string>{"AB"});
}

TEST_F(BrambleTest, SerialLineRules) {
    struct Case {
        const char* name;
        std::vector<std::vector<unsigned char>> replies;
        std::vector<std::string> lines;
        std::string rest;
    };
    const Case cases[] = {
        {"split over replies", {{'H', 'E', 'L'}, {'L', 'O', 13}}, {"HELLO"}, ""},
        {"tab and 200 dropped", {{'A', 9, 'B', 200, 13}}, {"AB"}, ""},
        {"empty lines never", {{13, 10, 0, 10, 'x'}}, {}, "x"},
        {"NUL ends a line", {{'x', 'y', 0, 'z', 127, 31}}, {"xy"}, "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& reply : c.replies) {
            Serial(reply);
        }
        EXPECT_EQ(Monitor(TCmdCommand::ccMonitorIn), c.lines);
        EXPECT_EQ(SerialEvents(), c.lines);
        EXPECT_EQ(m_device->GetSerialLine(), c.rest);
        Serial({13});
        Monitor(TCmdCommand::ccMonitorIn);
        SerialEvents();
    }
}

TEST_F(BrambleTest, ALineWithoutEndIsReportedAtTheLimit) {
    // 249 printable bytes a reply and never a line end.
    const std::vector<unsigned char> chunk(249, 'p');
    for (unsigned i = 0; i < 40; ++i) {
        Serial(chunk);
        ASSERT_LT(m_device->GetSerialLine().size(), CBramble::c_max_serial_line);
    }
    const auto lines = SerialEvents();
    ASSERT_EQ(lines.size(), 40u * 249u / CBramble::c_max_serial_line);
    for (const std::string& line : lines) {
        EXPECT_EQ(line, std::string(CBramble::c_max_serial_line, 'p'));
    }
    EXPECT_EQ(m_device->GetSerialLine().size(), 40u * 249u % CBramble::c_max_serial_line);
    // A reply whose length byte claims more than it carries reads no further
    // than the data area.
    CCoreCommand claim = CoreTestCommand(dcGetSerialPortData);
    claim.length = 255;
    m_device->ParseIncomingData(claim);
    EXPECT_EQ(SerialEvents().size(), 1u);
}

} // namespace
