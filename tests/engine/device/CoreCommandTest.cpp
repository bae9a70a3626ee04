#include "engine/device/CoreCommand.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> CoreGoldenDatagram(const std::string& name) {
    const std::string text = ReadTextFile(TestDataPath("device/datagrams/" + name));
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::vector<unsigned char> CoreEncoded(const CCoreCommand& record) {
    std::vector<unsigned char> datagram(CCoreCommand::c_max_datagram_size);
    datagram.resize(record.ToDatagram(datagram.data()));
    return datagram;
}

CCoreCommand CoreDecoded(const std::vector<unsigned char>& datagram) {
    CCoreCommand record;
    EXPECT_TRUE(record.FromDatagram(datagram.data(), datagram.size()));
    return record;
}

std::vector<unsigned char> CoreLetters(unsigned count) {
    std::vector<unsigned char> bytes(count);
    for (unsigned i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>('a' + i % 26);
    }
    return bytes;
}

std::string CoreLetterText(unsigned count) {
    const std::vector<unsigned char> bytes = CoreLetters(count);
    return std::string(bytes.begin(), bytes.end());
}

TEST(CoreCommand, SettersHoldThePayloadToItsForm) {
    CCoreCommand record;
    record.type = dcSetLabel;
    record.index1 = 7;
    record.SetData(std::vector<unsigned char>(300, 0x5A));
    EXPECT_EQ(record.length, 249);
    EXPECT_EQ(record.data[248], 0x5A);
    EXPECT_EQ(record.data[249], 0);
    record.SetData(nullptr, 0);
    EXPECT_EQ(record.length, 0);
    EXPECT_EQ(record.index1, 7);

    CCoreCommand extended;
    extended.type = dcFirmwareUpload;
    extended.index1 = 9;
    extended.SetExtendLengthData(std::vector<unsigned char>(2000, 0x11));
    EXPECT_EQ(extended.index1, 9);
    EXPECT_EQ(extended.index2, 1074);
    EXPECT_EQ(extended.index3, 190);
    EXPECT_EQ(extended.length, 239);
    EXPECT_EQ(extended.data[1073], 0x11);
    EXPECT_EQ(extended.data[1074], 0);

    unsigned char sector[1024];
    std::memset(sector, 0x33, sizeof sector);
    CCoreCommand dmx;
    dmx.SetSector(sector);
    EXPECT_EQ(dmx.length, 2);
    EXPECT_EQ(dmx.data[1023], 0x33);
    EXPECT_EQ(dmx.data[1024], 0);

    CCoreCommand number;
    number.SetUnsigned(0x01020304);
    EXPECT_EQ(number.GetUnsigned(), 0x01020304u);
    number.length = 3;
    EXPECT_EQ(number.GetUnsigned(), 0u);
}

TEST(CoreCommand, EqualityIgnoresBytesBeyondLength) {
    CCoreCommand a;
    a.type = dcSetLabel;
    a.SetData(CoreLetters(4));
    CCoreCommand b = a;
    b.data[10] = 0x77;
    EXPECT_EQ(a, b);
    b.data[3] = 'X';
    EXPECT_NE(a, b);
    b = a;
    b.index3 = 1;
    EXPECT_NE(a, b);
}

TEST(CoreCommand, NamesOfEveryNumber) {
    EXPECT_EQ(CCoreCommand::CommandToString(dcGetMac), "GetMac");
    EXPECT_EQ(CCoreCommand::CommandToString(dcBlink), "Blink");
    EXPECT_EQ(CCoreCommand::CommandToString(dcGetIp), "GetIp");
    EXPECT_EQ(CCoreCommand::CommandToString(dcSettingsSetDSTMode), "SettingsSetDSTMode");
    EXPECT_EQ(CCoreCommand::CommandToString(dcGetNotes), "GetNotes");
    EXPECT_EQ(CCoreCommand::CommandToString(dcSetNotes), "SetNotes");
    EXPECT_EQ(CCoreCommand::CommandToString(dcSyslogSetAddress), "SyslogSetAddress");
    EXPECT_EQ(CCoreCommand::CommandToString(dcGetVersionOperatingSystem), "");
    EXPECT_EQ(CCoreCommand::CommandToString(dcUnknown), "????");
    EXPECT_EQ(CCoreCommand::CommandToString(static_cast<TCoreCommand>(-1)), "????");
    EXPECT_EQ(CCoreCommand::CommandToString(static_cast<TCoreCommand>(65535)), "????");
    unsigned unnamed = 0;
    for (int n = 0; n < dcUnknown; ++n) {
        const std::string name = CCoreCommand::CommandToString(static_cast<TCoreCommand>(n));
        unnamed += name.empty() ? 1 : 0;
        // Only the three five-letter names can travel as short text.
        if (name.size() == CCoreCommand::c_text_name_size) {
            EXPECT_TRUE(n == dcSetIp || n == dcBlink || n == dcGetIp) << name;
        }
    }
    // 342, 343, 407 to 410 and 417.
    EXPECT_EQ(unnamed, 7u);
}

TEST(CoreCommand, LogStringsByCommand) {
    CCoreCommand label;
    label.type = dcSetLabel;
    label.index1 = 1;
    label.index2 = 2;
    label.index3 = 3;
    label.SetData(std::vector<unsigned char>{'D', 'o', 'o', 'r', 0, 'x'});
    EXPECT_EQ(label.GetLogString(), "SetLabel with indexes 1,2,3 and data [Door]");

    CCoreCommand on;
    on.type = dcActionListSetEnable;
    on.SetUnsigned(5);
    EXPECT_EQ(on.GetLogString(), "ActionListSetEnable with indexes 0,0,0 and data [true]");
    on.length = 2;
    EXPECT_EQ(on.GetLogString(), "ActionListSetEnable with indexes 0,0,0 and data [false]");

    CCoreCommand count;
    count.type = dcActionGetCount;
    count.SetUnsigned(4000000000u);
    EXPECT_EQ(count.GetLogString(), "ActionGetCount with indexes 0,0,0 and data [4000000000]");
    count.length = 0;
    EXPECT_EQ(count.GetLogString(), "ActionGetCount with indexes 0,0,0 and data [0]");

    CCoreCommand other;
    other.type = dcSetNotes;
    other.SetExtendLengthData(CoreLetters(600));
    EXPECT_EQ(other.GetLogString(), "SetNotes with indexes 0,600,190 and data [239 bytes]");

    // A label without any NUL stops at the end of the data area.
    CCoreCommand full;
    full.type = dcGetLabel;
    std::memset(full.data, 'z', sizeof full.data);
    full.length = 249;
    EXPECT_EQ(full.GetLogString().size(), std::string("GetLabel with indexes 0,0,0 and data []").size() + 1077);
}

TEST(CoreCommand, EncodesTheGoldenDatagrams) {
    CCoreCommand plain;
    plain.type = dcSetLabel;
    plain.index1 = 3;
    plain.SetData(std::vector<unsigned char>{'S', 't', 'a', 'g', 'e'});
    EXPECT_EQ(CoreEncoded(plain), CoreGoldenDatagram("plain_set_label.bin"));

    unsigned char sector[1024];
    for (unsigned i = 0; i < sizeof sector; ++i) {
        sector[i] = static_cast<unsigned char>(i);
    }
    CCoreCommand dmx;
    dmx.type = dcDmxOutputSetUniverse;
    dmx.index1 = 1;
    dmx.SetSector(sector);
    EXPECT_EQ(CoreEncoded(dmx).size(), 9u + 1024u);
    EXPECT_EQ(CoreEncoded(dmx), CoreGoldenDatagram("sector_dmx_output.bin"));

    CCoreCommand notes;
    notes.type = dcSetNotes;
    notes.SetExtendLengthData(CoreLetters(600));
    EXPECT_EQ(CoreEncoded(notes).size(), 609u);
    EXPECT_EQ(CoreEncoded(notes), CoreGoldenDatagram("extended_set_notes.bin"));

    CCoreCommand enable;
    enable.type = dcActionListSetEnable;
    enable.index1 = 2;
    enable.SetUnsigned(1);
    EXPECT_EQ(CoreEncoded(enable), CoreGoldenDatagram("switch_set_enable.bin"));
    const std::vector<unsigned char> switch_datagram = CoreEncoded(enable);
    const std::vector<unsigned char> tail(switch_datagram.begin() + 9, switch_datagram.end());
    EXPECT_EQ(tail, (std::vector<unsigned char>{0x01, 0x00, 0x00, 0x00}));

    // A marker on a command without the extended form travels plain.
    CCoreCommand look_alike;
    look_alike.type = dcSetLabel;
    look_alike.index2 = 600;
    look_alike.index3 = 190;
    look_alike.length = 239;
    EXPECT_EQ(CoreEncoded(look_alike).size(), 9u + 239u);
}

TEST(CoreCommand, EncoderNeverReadsPastTheRecord) {
    CCoreCommand sector;
    sector.type = dcRecordingSetRaw;
    sector.length = 255;
    EXPECT_EQ(CoreEncoded(sector).size(), 9u + 1024u);
    EXPECT_EQ(CoreEncoded(sector)[8], 255);

    CCoreCommand extended;
    extended.type = dcFirmwareUpload;
    extended.index2 = 65535;
    extended.index3 = 190;
    extended.length = 239;
    EXPECT_EQ(CoreEncoded(extended).size(), CCoreCommand::c_max_datagram_size);
}

// Datagrams as devices send them, decoded as the link takes them.
struct CCoreReplyCase {
    const char* file;
    TCoreCommand type;
    uint16_t index1;
    uint16_t index2;
    uint16_t index3;
    uint8_t length;
    std::string text;
};

TEST(CoreCommand, DecodesTheGoldenReplies) {
    const CCoreReplyCase cases[] = {
        {"text_blink.bin", dcBlink, 0, 0, 0, 1, "\x07"},
        {"text_unknown.bin", dcUnknown, 0, 0, 0, 0, ""},
        {"reply_get_label.bin", dcGetLabel, 0, 0, 0, 5, "Hello"},
        {"reply_plain_300.bin", dcGetLabel, 0, 0, 0, 249, CoreLetterText(249)},
        {"reply_extended_notes.bin", dcGetNotes, 0, 20, 190, 239, "abcdefghijklmnopqrst"},
        {"reply_sector_raw.bin", dcRecordingGetRaw, 4, 0, 0, 2, ""},
        {"plain_set_label.bin", dcSetLabel, 3, 0, 0, 5, "Stage"},
        {"switch_set_enable.bin", dcActionListSetEnable, 2, 0, 0, 4, "\x01"},
    };
    for (const CCoreReplyCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<unsigned char> datagram = CoreGoldenDatagram(c.file);
        ASSERT_FALSE(datagram.empty());
        const CCoreCommand record = CoreDecoded(datagram);
        EXPECT_EQ(record.type, c.type);
        EXPECT_EQ(record.index1, c.index1);
        EXPECT_EQ(record.index2, c.index2);
        EXPECT_EQ(record.index3, c.index3);
        EXPECT_EQ(record.length, c.length);
        if (!c.text.empty()) {
            EXPECT_EQ(record.GetText(), c.text);
        }
    }

    const CCoreCommand label = CoreDecoded(CoreGoldenDatagram("reply_get_label.bin"));
    EXPECT_EQ(label.data[5], 0);
    const std::vector<unsigned char> raw = CoreGoldenDatagram("reply_sector_raw.bin");
    const CCoreCommand sector = CoreDecoded(raw);
    EXPECT_EQ(std::memcmp(sector.data, raw.data() + 9, 1024), 0);
    // What was received goes out again the same way.
    EXPECT_EQ(CoreEncoded(CoreDecoded(CoreGoldenDatagram("extended_set_notes.bin"))).size(), 609u);
    EXPECT_EQ(CoreEncoded(sector), raw);
}

TEST(CoreCommand, ShortTextDatagramsMatchNamesIgnoringCase) {
    const std::vector<unsigned char> get_ip{'g', 'E', 't', 'I', 'P', 'a', 'b', 'c'};
    const CCoreCommand record = CoreDecoded(get_ip);
    EXPECT_EQ(record.type, dcGetIp);
    EXPECT_EQ(record.length, 3);
    EXPECT_EQ(record.GetText(), "abc");
    EXPECT_EQ(CoreDecoded({'S', 'E', 'T', 'I', 'P'}).type, dcSetIp);
    // Longer names never match their first five letters.
    EXPECT_EQ(CoreDecoded({'G', 'e', 't', 'M', 'a', 'c'}).type, dcUnknown);
}

// The worst a device may send: nothing crashes, nothing is read past the
// datagram or written past the record, every count stays inside the record.
struct CCoreWorstCase {
    const char* name;
    std::vector<unsigned char> datagram;
    bool kept;
    TCoreCommand type;
    uint16_t index2;
    uint8_t length;
};

TEST(CoreCommand, WorstDatagramsStayInsideTheRecord) {
    const CCoreWorstCase cases[] = {
        {"empty", {}, false, dcGetMac, 0, 0},
        {"one byte", {0x00}, false, dcGetMac, 0, 0},
        {"four bytes", {0xFF, 0xFF, 0xFF, 0xFF}, false, dcGetMac, 0, 0},
        {"five unknown letters", {'z', 'z', 'z', 'z', 'z'}, true, dcUnknown, 0, 0},
        {"eight bytes of text", {'B', 'L', 'I', 'N', 'K', 0xFF, 0x00, 0xFF}, true, dcBlink, 0, 3},
        {"five zero bytes", {0, 0, 0, 0, 0}, true, dcUnknown, 0, 0},
        {"header alone", CoreGoldenDatagram("worst_header_only.bin"), true, dcGetLabel, 0, 0},
        {"sector length 255", CoreGoldenDatagram("worst_sector_length_255.bin"), true, dcRecordingGetRaw, 0, 255},
        {"extended index2 65535", CoreGoldenDatagram("worst_extended_index2_65535.bin"), true, dcGetNotes, 1077, 239},
        {"plain reply that looks extended", CoreGoldenDatagram("worst_plain_looks_extended.bin"), true, dcGetNotes,
         1077, 239},
        {"2048 bytes of 0xFF", CoreGoldenDatagram("worst_all_ff.bin"), true, static_cast<TCoreCommand>(0xFFFF), 0xFFFF,
         249},
    };
    for (const CCoreWorstCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCoreCommand record;
        record.type = dcSetNotes;
        record.data[600] = 0x42;
        EXPECT_EQ(record.FromDatagram(c.datagram.data(), c.datagram.size()), c.kept);
        EXPECT_EQ(record.type, c.type);
        EXPECT_EQ(record.index2, c.index2);
        EXPECT_EQ(record.length, c.length);
        // The record starts zeroed: nothing of before survives.
        EXPECT_EQ(record.data[600], 0);
        const std::string line = record.GetLogString();
        EXPECT_FALSE(line.empty());
        CCoreCommand again;
        const std::vector<unsigned char> out = CoreEncoded(record);
        ASSERT_TRUE(again.FromDatagram(out.data(), out.size()));
        EXPECT_EQ(again.type, record.type);
        EXPECT_EQ(again.index1, record.index1);
        EXPECT_EQ(again.index2, record.index2);
        EXPECT_EQ(again.index3, record.index3);
    }

    // Declared bytes the datagram lacks read as 0.
    CCoreCommand sector;
    const std::vector<unsigned char> short_sector = CoreGoldenDatagram("worst_sector_length_255.bin");
    sector.FromDatagram(short_sector.data(), short_sector.size());
    EXPECT_EQ(sector.data[39], 39);
    EXPECT_EQ(sector.data[40], 0);
    EXPECT_EQ(sector.GetLogString(), "RecordingGetRaw with indexes 0,0,0 and data [255 bytes]");
    CCoreCommand notes;
    const std::vector<unsigned char> long_notes = CoreGoldenDatagram("worst_extended_index2_65535.bin");
    notes.FromDatagram(long_notes.data(), long_notes.size());
    EXPECT_EQ(notes.GetText(), "0123456789");
}

} // namespace
