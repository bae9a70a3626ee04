/*
 * Talks to simulated devices over real UDP on loopback, with a plain socket and the program's
 * codec taking the program's place. A datagram goes out through the test's socket, the simulator
 * logs it and answers from its property table or a handler, and the answer is received and decoded
 * back into a record. The fixture builds a fresh socket, simulator and device for each test.
 * Replies queue in the socket until they are read, so a test has to take them in order; an unread
 * one would be mistaken for the answer to a later request.
 */
#include "DeviceSimulator.h"
#include "SimNetSettingsScope.h"
#include "engine/EngineTestEnvironment.h"
#include "engine/device/CoreCommand.h"
#include "engine/device/CoreTypes.h"

#include <SDL_net.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

// An upper limit, not a delay: a wait ends when its datagram arrives, so the three seconds are
// spent in full just when one is missing.
constexpr std::chrono::milliseconds c_sim_test_wait{3000};

// The program's side of the conversation: an SDL_net UDP socket on a free
// port, sending the program's datagrams and decoding what comes back with
// the program's codec.
class CSimTestProgram {
public:
    // Failures are kept, not reported, because gtest's fatal assertions cannot be used in a
    // constructor. The packet and the set are allocated even if no socket could be opened; Ready()
    // tells the outcome.
    CSimTestProgram() {
        m_ready = SDLNet_Init() == 0;
        // Port 0 lets the system choose a free port, so test runs side by side do not collide;
        // GetAddress() reads the chosen port back.
        m_socket = m_ready ? SDLNet_UDP_Open(0) : nullptr;
        m_packet = SDLNet_AllocPacket(4096);
        // SDLNet_UDP_Recv does not block, so the socket also goes into a set of one, on which
        // SDLNet_CheckSockets can wait with a time-out.
        m_set = SDLNet_AllocSocketSet(1);
        if (m_socket != nullptr && m_set != nullptr) {
            SDLNet_UDP_AddSocket(m_set, m_socket);
        }
    }
    // The set refers to the socket, so it is freed before the socket is closed, and SDL_net is
    // shut down last. The packet and socket calls accept null, which covers a constructor that got
    // only part of the way.
    ~CSimTestProgram() {
        if (m_set != nullptr) {
            SDLNet_FreeSocketSet(m_set);
        }
        SDLNet_FreePacket(m_packet);
        SDLNet_UDP_Close(m_socket);
        if (m_ready) {
            SDLNet_Quit();
        }
    }
    CSimTestProgram(const CSimTestProgram&) = delete;
    CSimTestProgram& operator=(const CSimTestProgram&) = delete;

    // Has to hold before any other method is called, as they use the socket, packet and set
    // without checking them. SetUp() asserts it.
    bool Ready() const { return m_socket != nullptr && m_packet != nullptr && m_set != nullptr; }

    // The address a device answers to.
    CIpAddress GetAddress() const {
        CIpAddress address("127.0.0.1");
        // Channel -1 asks for the socket's own local address. Its port is in network byte order,
        // which SDLNet_Read16 turns into the host's. The socket is not bound to one interface, so
        // the loopback IP is supplied by hand.
        address.SetPort(SDLNet_Read16(&SDLNet_UDP_GetPeerAddress(m_socket, -1)->port));
        return address;
    }

    // Sends the bytes as they are, which lets a test send datagrams the codec would not build.
    // They must fit the 4096 bytes the packet was allocated with.
    bool SendBytes(const CIpAddress& to, const std::vector<uint8_t>& bytes) {
        IPaddress address;
        // Takes the port in host order and stores it in network order, as the packet's address
        // needs it.
        if (SDLNet_ResolveHost(&address, to.GetV4().c_str(), to.GetPort()) != 0) {
            return false;
        }
        std::memcpy(m_packet->data, bytes.data(), bytes.size());
        m_packet->len = static_cast<int>(bytes.size());
        m_packet->address = address;
        // Channel -1 sends to the packet's own address instead of a bound channel. The result
        // counts the destinations reached, so 1 is success.
        return SDLNet_UDP_Send(m_socket, -1, m_packet) == 1;
    }

    bool Send(const CIpAddress& to, const CCoreCommand& record) {
        // The buffer starts at the codec's maximum because the size is known only after encoding;
        // ToDatagram() returns the bytes written, and the rest is cut off so that it is not sent.
        std::vector<uint8_t> datagram(CCoreCommand::c_max_datagram_size);
        datagram.resize(record.ToDatagram(datagram.data()));
        return SendBytes(to, datagram);
    }

    // The next datagram within the time, with its sender.
    bool ReceiveBytes(std::vector<uint8_t>& bytes, CIpAddress& from,
                      std::chrono::milliseconds timeout = c_sim_test_wait) {
        // The deadline is fixed once, so waking up without a datagram does not extend the wait.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (true) {
            // Receiving is tried before the clock is looked at, so a datagram already queued is
            // returned even with a time-out of 0. No datagram (0) and an error (-1) both fall
            // through to the wait.
            if (SDLNet_UDP_Recv(m_socket, m_packet) == 1) {
                bytes.assign(m_packet->data, m_packet->data + m_packet->len);
                // The sender's address arrives in network byte order; the SDLNet_Read calls give
                // the host-order values the setters take.
                from.SetIp(SDLNet_Read32(&m_packet->address.host));
                from.SetPort(SDLNet_Read16(&m_packet->address.port));
                return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // Leaving at 0 or below also protects the cast further down: a negative remainder
            // turned into Uint32 would become a wait of weeks.
            if (left.count() <= 0) {
                return false;
            }
            // The result is not needed: whether a datagram came, the time ran out or the call
            // failed, the loop tries to receive again and the deadline decides.
            SDLNet_CheckSockets(m_set, static_cast<Uint32>(left.count()));
        }
    }

    // False means either that nothing came in time or that the codec rejected what came; use
    // ReceiveBytes() where the difference or the sender matters.
    bool Receive(CCoreCommand& record, std::chrono::milliseconds timeout = c_sim_test_wait) {
        std::vector<uint8_t> bytes;
        CIpAddress from;
        return ReceiveBytes(bytes, from, timeout) && record.FromDatagram(bytes.data(), bytes.size());
    }

private:
    // Set when SDLNet_Init succeeded, so that SDLNet_Quit is called just for a start that worked.
    bool m_ready = false;
    UDPsocket m_socket = nullptr;
    // One buffer serves sending and receiving, so received bytes are copied out before the next
    // call overwrites them.
    UDPpacket* m_packet = nullptr;
    SDLNet_SocketSet m_set = nullptr;
};

// Repeatable capital letters, so a test can build the expected payload again from the same count
// and seed. With seed 3 the bytes run A, D, G and so on, and byte 9 is B (27 % 26 = 1). None is
// ever 0, which sets them apart from bytes that were not received.
std::vector<uint8_t> SimTestBytes(unsigned count, unsigned seed) {
    std::vector<uint8_t> bytes(count);
    for (unsigned i = 0; i < count; ++i) {
        bytes[i] = static_cast<uint8_t>('A' + (i * seed) % 26);
    }
    return bytes;
}

CCoreCommand SimTestRecord(TCoreCommand type, uint16_t index1) {
    CCoreCommand record;
    record.type = type;
    record.index1 = index1;
    return record;
}

// Members are destroyed in reverse order, so the simulator goes before the program's socket.
// m_device points to a device the simulator handed out and is not deleted here.
class DeviceSimulator : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
        // socket and m_device unchecked.
        ASSERT_TRUE(m_program.Ready()) << SDLNet_GetError();
        m_device = m_simulator.AddDevice(dtVennix3, "127.0.0.20");
        ASSERT_NE(m_device, nullptr);
    }

    // The program sends, the simulator must have logged it.
    CSimReceived SendAndLog(const CCoreCommand& record) {
        // The count before sending is also the index of the entry to come: with one entry logged,
        // the wait is for two and log[1] is returned. This holds as long as no earlier datagram to
        // the device is still on its way.
        const std::size_t before = m_device->GetReceivedCount();
        EXPECT_TRUE(m_program.Send(m_device->GetAddress(), record));
        EXPECT_TRUE(m_device->WaitForReceived(before + 1, c_sim_test_wait));
        const std::vector<CSimReceived> log = m_device->GetReceived();
        // After a time-out the entry does not exist, so a default one is returned instead of
        // reading past the end of the log.
        return log.size() > before ? log[before] : CSimReceived();
    }

    CSimTestProgram m_program;
    CDeviceSimulator m_simulator;
    CSimDevice* m_device = nullptr;
};

TEST_F(DeviceSimulator, ProgramRecordsArriveWithTheirFields) {
    CCoreCommand label = SimTestRecord(dcSetLabel, 3);
    label.SetData(SimTestBytes(12, 1));
    CCoreCommand notes = SimTestRecord(dcSetNotes, 1);
    // 600 bytes are more than a one-byte length can express, so this record takes the extended
    // form.
    notes.SetExtendLengthData(SimTestBytes(600, 3));
    CCoreCommand sector = SimTestRecord(dcRecordingSetRaw, 9);
    const std::vector<uint8_t> raw = SimTestBytes(1024, 5);
    // Takes a bare pointer without a size, so a full sector of 1024 bytes has to lie behind it.
    sector.SetSector(raw.data());
    CCoreCommand enable = SimTestRecord(dcActionListSetEnable, 2);
    // An unsigned travels as four bytes, lowest first, so the table below expects 1, 0, 0, 0.
    enable.SetUnsigned(1);
    CCoreCommand get = SimTestRecord(dcGetVersionProtocol, 0);
    // Different values in the two indexes, so that swapping them on the way would be noticed.
    get.index2 = 4;
    get.index3 = 5;

    struct CSimArrivalCase {
        const CCoreCommand* record;
        TSimForm form;
        std::vector<uint8_t> payload;
    };
    const CSimArrivalCase cases[] = {
        {&label, sfPlain, SimTestBytes(12, 1)},
        {&notes, sfExtended, SimTestBytes(600, 3)},
        {&sector, sfSector, raw},
        {&enable, sfPlain, {1, 0, 0, 0}},
        {&get, sfPlain, {}},
    };
    for (const CSimArrivalCase& c : cases) {
        SCOPED_TRACE(CCoreCommand::CommandToString(c.record->type));
        const CSimReceived got = SendAndLog(*c.record);
        ASSERT_TRUE(got.valid);
        EXPECT_EQ(got.source, m_program.GetAddress());
        const CSimDatagram& d = got.datagram;
        EXPECT_EQ(d.type, c.record->type);
        EXPECT_EQ(d.index1, c.record->index1);
        EXPECT_EQ(d.index2, c.record->index2);
        EXPECT_EQ(d.index3, c.record->index3);
        EXPECT_EQ(d.length, c.record->length);
        EXPECT_EQ(d.form, c.form);
        EXPECT_EQ(d.payload, c.payload);
        EXPECT_FALSE(d.truncated || d.excess);
        // Each is answered, repeating the command and its indexes.
        CCoreCommand reply;
        // Taking the reply also empties the socket for the next case.
        ASSERT_TRUE(m_program.Receive(reply));
        EXPECT_EQ(reply.type, c.record->type);
        EXPECT_EQ(reply.index1, c.record->index1);
    }
}

TEST_F(DeviceSimulator, RepliesDecodeIntoTheRecordsMeant) {
    m_device->SetProperty(dcGetLabel, 0, CSimPayload::Text("Stage left"));
    m_device->SetProperty(dcGetVersionFirmware, 0, CSimPayload::Version(1, 30));
    m_device->SetProperty(dcGetNotes, 0, CSimPayload::Bytes(SimTestBytes(700, 7), sfExtended));
    m_device->SetProperty(dcRecordingGetRaw, 2, CSimPayload::Bytes(SimTestBytes(1024, 9), sfSector));
    m_device->SetProperty(dcGpiGetAll, 0, CSimPayload::Gpi({0x0102, 0xFFFF}));

    CCoreCommand reply;
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetLabel, 0)));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetLabel);
    // Ten characters and the terminating zero, which a text payload carries and counts.
    EXPECT_EQ(reply.length, 11);
    EXPECT_EQ(reply.GetText(), "Stage left");

    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetVersionFirmware, 0)));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.length, 2);
    EXPECT_EQ(reply.data[0], 1);
    EXPECT_EQ(reply.data[1], 30);

    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetNotes, 0)));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetNotes);
    EXPECT_TRUE(reply.HasExtendedMarker());
    // The extended form keeps the real length in index2, as 700 does not fit a length byte.
    EXPECT_EQ(reply.index2, 700);
    EXPECT_EQ(std::vector<uint8_t>(reply.data, reply.data + 700), SimTestBytes(700, 7));

    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcRecordingGetRaw, 2)));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.index1, 2);
    // For a sector the length field is not the byte count: it reads 2 while 1024 bytes arrive, so
    // the data is compared by its fixed size.
    EXPECT_EQ(reply.length, 2);
    EXPECT_EQ(std::vector<uint8_t>(reply.data, reply.data + 1024), SimTestBytes(1024, 9));

    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGpiGetAll, 0)));
    ASSERT_TRUE(m_program.Receive(reply));
    // Gpi words travel high byte first: 0x0102 arrives as 1, 2, the opposite of the low-first
    // unsigned in a set command.
    EXPECT_EQ(std::vector<uint8_t>(reply.data, reply.data + reply.length), (std::vector<uint8_t>{1, 2, 0xFF, 0xFF}));

    // A set is stored and echoed; the get then reads it back.
    CCoreCommand set = SimTestRecord(dcSetLabel, 0);
    // Sent as four bare characters without a terminating zero; the text still reads back as the
    // same word.
    const std::string door = "Door";
    set.SetData(std::vector<unsigned char>(door.begin(), door.end()));
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), set));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply, set);
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetLabel, 0)));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.GetText(), "Door");

    // The short text datagrams go both ways.
    ASSERT_TRUE(m_device->SendTo(m_program.GetAddress(), CSimDatagram::Text("bLiNk", {7})));
    // The odd capitals in the name show that the codec matches text commands regardless of case.
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcBlink);
    EXPECT_EQ(reply.length, 1);
    EXPECT_EQ(reply.data[0], 7);
    ASSERT_TRUE(m_program.SendBytes(m_device->GetAddress(), {'G', 'e', 't', 'I', 'p', 1}));
    CSimReceived text;
    // A predicate is used instead of a count because the log already holds the binary requests
    // sent above.
    ASSERT_TRUE(m_device->WaitFor([](const CSimReceived& r) { return r.datagram.text; }, c_sim_test_wait, &text));
    EXPECT_EQ(text.datagram.name, "GetIp");
    EXPECT_EQ(text.datagram.payload, std::vector<uint8_t>{1});
}

TEST_F(DeviceSimulator, DmxIsCapturedNeverAnswered) {
    std::vector<uint8_t> levels(1024);
    for (unsigned i = 0; i < levels.size(); ++i) {
        // 251 is below 256 and shares no factor with it, so the pattern does not repeat at
        // 256-byte steps: byte 256 is 5, not 0. A block copied to the wrong offset would show.
        levels[i] = static_cast<uint8_t>(i % 251);
    }
    CCoreCommand dmx = SimTestRecord(dcDmxOutputSetUniverse, 1);
    dmx.SetSector(levels.data());
    // Returns after the device has logged the datagram, so the capture is not read before the
    // levels have arrived.
    SendAndLog(dmx);
    std::vector<uint8_t> captured;
    ASSERT_TRUE(m_device->GetUniverse(1, captured));
    EXPECT_EQ(captured, levels);
    // The next answer the program sees belongs to the command after it.
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetDate, 0)));
    CCoreCommand reply;
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetDate);
    // Counts on the device's side too: the date reply is the one datagram sent, so an answer to
    // the DMX cannot merely have been late.
    EXPECT_EQ(m_device->GetSentCount(), 1u);
}

TEST_F(DeviceSimulator, DevicesOnTheirOwnAddressesAnswerFromThem) {
    CSimDevice* second = m_simulator.AddDevice(dtBramble2, "127.0.0.4");
    CSimDevice* third = m_simulator.AddDevice(dtOmbra, "127.1.2.3");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    // An address outside the loopback range is refused with null, and the count of three shows
    // that nothing was added for it.
    EXPECT_EQ(m_simulator.AddDevice(dtOmbra, "192.168.1.20"), nullptr);
    EXPECT_EQ(m_simulator.GetCount(), 3u);
    EXPECT_LT(second->GetAddress(), m_device->GetAddress());
    EXPECT_LT(m_device->GetAddress(), third->GetAddress());
    EXPECT_NE(third->GetAddress().GetPort(), 0);
    // One device is asked at a time and its reply taken before the next, so the sender can be tied
    // to the device asked.
    for (CSimDevice* device : {second, third, m_device}) {
        ASSERT_TRUE(m_program.Send(device->GetAddress(), SimTestRecord(dcGetPcbSerial, 0)));
        std::vector<uint8_t> bytes;
        CIpAddress from;
        ASSERT_TRUE(m_program.ReceiveBytes(bytes, from));
        EXPECT_EQ(from, device->GetAddress());
    }
}

TEST_F(DeviceSimulator, DeviceBroadcastsStayOnLoopbackOrGoToTheSimulator) {
    // A reference to the global settings, not a copy, so the checks below see what the scope
    // changes and what it puts back.
    const CCoreNetSettings& net = CCoreNetSettings::i_settings;
    const auto expect_environment = [&] {
        EXPECT_EQ(net.broadcast_address, CIpAddress::c_local_host);
        EXPECT_EQ(net.GetBroadcastPort(m_device->GetAddress().GetPort()), CEngineTestEnvironment::c_unheard_port);
        EXPECT_EQ(net.discovery_port, CEngineTestEnvironment::c_unheard_port);
        // Guards the index on the next line. In a lambda a failed ASSERT leaves just the lambda,
        // and the test goes on.
        ASSERT_EQ(net.discovery_destinations.size(), 1u);
        EXPECT_EQ(net.discovery_destinations[0], CIpAddress::c_local_host);
        EXPECT_FALSE(net.discovery_local_broadcasts);
    };
    expect_environment();
    {
        // While the scope lives, broadcasts and discovery go to this device; the check after the
        // block proves that its destructor restores the environment's settings.
        const CSimNetSettingsScope scope(*m_device);
        EXPECT_TRUE(CIpAddress::EqualsIgnoringPort(net.broadcast_address, m_device->GetAddress()));
        EXPECT_EQ(net.GetBroadcastPort(m_device->GetAddress().GetPort()), m_device->GetAddress().GetPort());
        ASSERT_EQ(net.discovery_destinations.size(), 1u);
        EXPECT_TRUE(CIpAddress::EqualsIgnoringPort(net.discovery_destinations[0], m_device->GetAddress()));
    }
    expect_environment();
    // The program's own defaults broadcast as devices expect.
    const CCoreNetSettings defaults;
    EXPECT_EQ(defaults.broadcast_address, CIpAddress("255.255.255.255"));
    // By default a broadcast goes to the port given, whereas the test environment replaces it with
    // a port nobody hears.
    EXPECT_EQ(defaults.GetBroadcastPort(7000), 7000);
    EXPECT_EQ(defaults.discovery_port, 16945);
    EXPECT_EQ(defaults.discovery_destinations,
              (std::vector<CIpAddress>{CIpAddress("255.255.255.255"), CIpAddress("224.0.0.1")}));
    EXPECT_TRUE(defaults.discovery_local_broadcasts);
}

TEST_F(DeviceSimulator, HandlersReplaceTheDefaultAnswer) {
    // A handler may answer more than once and use the device's own table.
    m_device->SetHandler(
        dcFactoryDefaults, [](CSimDevice& device, const CSimDatagram& request, std::vector<CSimDatagram>& replies) {
            // Changing the table sends nothing by itself; the label reaches the program through
            // the second reply pushed below.
            device.SetProperty(dcGetLabel, 0, CSimPayload::Text("MyVennix"));
            replies.push_back(CSimDatagram::Plain(request.type, request.index1, 0, 0, {}));
            replies.push_back(CSimDatagram::Plain(dcGetLabel, 0, 0, 0, CSimPayload::Text("MyVennix").bytes));
        });
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcFactoryDefaults, 0)));
    CCoreCommand reply;
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcFactoryDefaults);
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.GetText(), "MyVennix");
    CSimPayload label;
    ASSERT_TRUE(m_device->GetProperty(dcGetLabel, 0, label));
    EXPECT_EQ(label.bytes, CSimPayload::Text("MyVennix").bytes);
}

TEST_F(DeviceSimulator, FaultsPerDevice) {
    CSimDevice* healthy = m_simulator.AddDevice(dtVennix3, "127.0.0.21");
    ASSERT_NE(healthy, nullptr);
    CCoreCommand reply;
    const auto ask = [&](CSimDevice* device, TCoreCommand type) {
        return m_program.Send(device->GetAddress(), SimTestRecord(type, 0));
    };

    // Dropped: the request is logged, the answer never comes; the next one does.
    CSimFaults faults;
    // Counts replies, not requests: one reply is swallowed, then the device answers again without
    // the faults being reset.
    faults.drop_next = 1;
    ASSERT_TRUE(m_device->SetFaults(faults));
    ASSERT_TRUE(ask(m_device, dcGetTime));
    // Asked second but answered first: if the date is the first thing received, the time reply was
    // really dropped.
    ASSERT_TRUE(ask(healthy, dcGetDate));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetDate);
    // The healthy device may answer before this one has logged its request, so the entry is waited
    // for.
    EXPECT_TRUE(m_device->WaitForReceived(1, c_sim_test_wait));
    ASSERT_TRUE(ask(m_device, dcGetTime));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetTime);

    // Delayed: the healthy device's answer overtakes it.
    faults = CSimFaults();
    // Long enough to be overtaken, yet far below the receive time-out, so the late reply is still
    // caught.
    faults.delay = std::chrono::milliseconds(300);
    ASSERT_TRUE(m_device->SetFaults(faults));
    ASSERT_TRUE(ask(m_device, dcGetTime));
    ASSERT_TRUE(ask(healthy, dcGetDate));
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetDate);
    ASSERT_TRUE(m_program.Receive(reply));
    EXPECT_EQ(reply.type, dcGetTime);

    // Silent.
    faults = CSimFaults();
    faults.silent = true;
    ASSERT_TRUE(m_device->SetFaults(faults));
    // Taken after the delayed reply has come in, so that one is already part of the count.
    const std::size_t sent = m_device->GetSentCount();
    ASSERT_TRUE(ask(m_device, dcGetTime));
    // The fourth request to this device: one dropped, one answered, one delayed and this one.
    EXPECT_TRUE(m_device->WaitForReceived(4, c_sim_test_wait));
    EXPECT_EQ(m_device->GetSentCount(), sent);
}

TEST_F(DeviceSimulator, BrokenRepliesStayInsideTheProgramsRecord) {
    m_device->SetProperty(dcGetNotes, 0, CSimPayload::Bytes(SimTestBytes(500, 1), sfExtended));
    m_device->SetProperty(dcGetLabel, 0, CSimPayload::Text("abc"));
    CCoreCommand reply;
    // SetFaults() replaces the whole set, so a fault from one case does not reach the next. The
    // decoded record is left in the shared reply.
    const auto ask = [&](TCoreCommand type, const CSimFaults& faults) {
        EXPECT_TRUE(m_device->SetFaults(faults));
        EXPECT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(type, 0)));
        return m_program.Receive(reply);
    };

    // A wrong length byte on a plain reply: the bytes decide.
    CSimFaults wrong_length;
    // The payload is "abc" and its zero, 4 bytes; the decoder goes by those and not by the 200
    // announced.
    wrong_length.length_byte = 200;
    ASSERT_TRUE(ask(dcGetLabel, wrong_length));
    EXPECT_EQ(reply.length, 4);
    EXPECT_EQ(reply.GetText(), "abc");

    // Truncated extended reply: the missing bytes read as 0.
    CSimFaults truncated;
    // The 9 header bytes and 10 of payload, so data[9] is the last byte that arrives and data[10]
    // the first that does not. The header is whole, hence index2 still says 500.
    truncated.truncate_to = 9 + 10;
    ASSERT_TRUE(ask(dcGetNotes, truncated));
    EXPECT_EQ(reply.index2, 500);
    EXPECT_EQ(reply.data[9], SimTestBytes(500, 1)[9]);
    EXPECT_EQ(reply.data[10], 0);

    // Oversized plain reply: at most 249 bytes are taken.
    CSimFaults oversized;
    oversized.oversize_to = 2048;
    ASSERT_TRUE(ask(dcGetLabel, oversized));
    EXPECT_EQ(reply.length, 249);
    // The first byte after the 249 taken; 0 shows that the excess was not written into the record.
    EXPECT_EQ(reply.data[249], 0);

    // A header alone.
    CSimFaults header_only;
    // Exactly the header is still a valid datagram, decoded as an empty payload and not refused.
    header_only.truncate_to = 9;
    ASSERT_TRUE(ask(dcGetLabel, header_only));
    EXPECT_EQ(reply.length, 0);
    EXPECT_EQ(reply.type, dcGetLabel);
}

TEST_F(DeviceSimulator, RepliesFromElsewhereAndUnsolicited) {
    CSimFaults other_port;
    other_port.from_other_port = true;
    ASSERT_TRUE(m_device->SetFaults(other_port));
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetTime, 0)));
    std::vector<uint8_t> bytes;
    CIpAddress from;
    // ReceiveBytes() is used here because the sender's address is what is being tested.
    ASSERT_TRUE(m_program.ReceiveBytes(bytes, from));
    EXPECT_TRUE(CIpAddress::EqualsIgnoringPort(from, m_device->GetAddress()));
    EXPECT_NE(from.GetPort(), m_device->GetAddress().GetPort());

    CSimFaults other_address;
    other_address.from_address = "127.0.0.99";
    ASSERT_TRUE(m_device->SetFaults(other_address));
    ASSERT_TRUE(m_program.Send(m_device->GetAddress(), SimTestRecord(dcGetTime, 0)));
    ASSERT_TRUE(m_program.ReceiveBytes(bytes, from));
    EXPECT_EQ(from.GetV4(), "127.0.0.99");

    // Without this reset the next datagram would still carry the foreign address, and the sender
    // check below would fail.
    ASSERT_TRUE(m_device->SetFaults(CSimFaults()));
    const CSimDatagram unsolicited = CSimDatagram::Plain(dcGpiGetAll, 0, 0, 0, {0, 1, 0, 0});
    // Sent without a request, so the receiver has nothing but the type in the datagram to
    // recognise it by.
    ASSERT_TRUE(m_device->SendTo(m_program.GetAddress(), unsolicited.Build()));
    ASSERT_TRUE(m_program.ReceiveBytes(bytes, from));
    EXPECT_EQ(from, m_device->GetAddress());
    CCoreCommand record;
    ASSERT_TRUE(record.FromDatagram(bytes.data(), bytes.size()));
    EXPECT_EQ(record.type, dcGpiGetAll);
    EXPECT_EQ(record.length, 4);
}

} // namespace
