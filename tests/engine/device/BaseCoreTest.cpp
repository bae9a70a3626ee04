/*
 * Checks the record that describes a device: what each type and brand supports, how its inputs and
 * outputs read as text, and how names map to types and back. A large table holds the expected
 * answers, and one test runs every type and brand through it. The smaller tests cover edge values
 * in strings, recording sizes, backup masks and addresses. Type names depend on the static
 * application variant in CApp, and MyMaster on its static address list, so tests that change
 * either hold a scope object that restores them.
 */
#include "engine/device/BaseCore.h"
#include "engine/device/Core.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A record whose fields the test writes, as the device object and its mirror do.
class CTestBaseCore : public CBaseCore {
public:
    // The base constructor takes just the type, so the brand is written afterwards; it defaults to
    // omMaker.
    explicit CTestBaseCore(TCoreType type, TOem oem = omMaker) : CBaseCore(type) { m_oem = oem; }
    void SetFirmware(const CVersion& version) { m_version_firmware = version; }
    // Writes straight into the array without a range check, so n has to be a valid input index.
    void SetGpi(unsigned n, uint16_t value) { m_gpi[n] = value; }
    void SetGpiMode(const std::string& mode) { m_gpi_mode = mode; }
    // One bit per output, with bit 0 for port 0.
    void SetGpo(unsigned mask) { m_gpo = mask; }
    void SetLabel(const std::string& label) { m_label = label; }
    void SetIp(const CIpAddress& address) { m_ip = address; }
    void SetMaster(const CIpAddress& address) { m_master = address; }
};

// Restores the application variant and the local addresses a test changes.
class CBaseCoreAppScope {
public:
    // Copies both statics on entry. The destructor puts them back even when an ASSERT leaves the
    // test early, so later tests see the values they expect.
    CBaseCoreAppScope() : m_application(CApp::i_application), m_addresses(CApp::i_list_ip_address) {}
    ~CBaseCoreAppScope() {
        CApp::i_application = m_application;
        CApp::i_list_ip_address = m_addresses;
    }
    // A copy would restore the statics a second time, at the end of its own life.
    CBaseCoreAppScope(const CBaseCoreAppScope&) = delete;
    CBaseCoreAppScope& operator=(const CBaseCoreAppScope&) = delete;

private:
    TApplication m_application;
    std::vector<CIpAddress> m_addresses;
};

// Expected answers for one type. The capabilities hold for all brands, while labels and icons vary
// by brand.
struct CBaseCoreTypeCase {
    unsigned gpi;
    unsigned gpo;
    unsigned dmx_out;
    unsigned dmx_in;
    const char* minimum; // nullptr: no minimum firmware
    bool dhcp;
    bool checksum;
    std::vector<TActionSource> sources;
    std::vector<TActionTaskType> tasks;
    // Indexed by brand 0 to 2. Brand 3 has no entry because its label is expected to be "-" for
    // every type.
    const char* type_label[3];
    const char* default_label[3];
    // Brand 3 has its own entry here, since some types give it an empty icon name and others the
    // same icon as the rest.
    const char* icon[4];
};

// Shared by the three Vennix rows, and the Bramble lists by both Bramble rows. They have to stand
// above the table, which copies them while it is being initialised.
const std::vector<TActionSource> c_vennix_sources = {asDmxInput, asMidi, asGpi};
const std::vector<TActionTaskType> c_vennix_tasks = {attDmx, attMidi, attGpi};
const std::vector<TActionSource> c_bramble_sources = {asDmxInput, asGpi, asSerial};
const std::vector<TActionTaskType> c_bramble_tasks = {attGpo, attDmx, attSerial, attGpi};

// Types 0 to 19 (19 answers as 18), brands 0, 1, 2 and 3.
// clang-format off
const CBaseCoreTypeCase c_base_core_type_cases[] = {
    {4, 0, 2, 1, "1.71.0", false, false, c_vennix_sources, c_vennix_tasks, {"Vennix1", "Corble", "Corble"},
     {"MyVennix", "MyCorble", "MyCorble"}, {"vennix1", "corble1", "corble1_norvane", ""}},
    {8, 8, 1, 1, "1.26.0", false, false, c_bramble_sources, c_bramble_tasks, {"Bramble1", "Nestra", "Nestra"},
     {"MyBramble", "MyNestra", "MyNestra"}, {"bramble1", "nestra", "nestra_norvane", ""}},
    {6, 0, 1, 0, "1.0.0", false, false, {asGpi}, {attLed, attGpi}, {"Quillon", "Tamberline", "Tamberline"},
     {"MyQuillon", "MyTamberline", "MyTamberline"}, {"quillon1", "quillon1", "quillon1", "quillon1"}},
    {0, 0, 1, 0, nullptr, false, false, {asGpi}, {}, {"Dorrit", "Tamberline", "Tamberline"},
     {"MyDorrit", "MyTamberline", "MyTamberline"}, {"dorrit", "dorrit", "dorrit", "dorrit"}},
    {0, 0, 1, 0, nullptr, true, true, {}, {}, {"Skarn-1", "Glaive1", "Glaive1"}, {"MySkarn", "MyGlaive1", "MyGlaive1"},
     {"skarn", "glaive1", "", ""}},
    {0, 0, 1, 0, nullptr, true, true, {}, {}, {"Skarn-2", "Glaive2", "Glaive2"}, {"MySkarn", "MyGlaive2", "MyGlaive2"},
     {"skarn", "glaive2", "", ""}},
    {0, 0, 4, 4, "0.3.0", true, true, {asDmxInput}, {attDmx}, {"Trellis", "-", "-"}, {"MyTrellis", "-", "-"},
     {"trellis", "trellis", "trellis", "trellis"}},
    {4, 0, 2, 2, "0.3.0", true, true, c_vennix_sources, c_vennix_tasks, {"Vennix2", "CORBLE 2", "CORBLE 2"},
     {"MyVennix", "MyCorble", "MyCorble"}, {"vennix2", "corble2", "corble2", ""}},
    {2, 0, 0, 0, "0.3.0", true, true, {asMidi, asGpi}, {attMidi, attGpi}, {"Welkin", "-", "-"}, {"MyWelkin", "-", "-"},
     {"welkin", "welkin", "welkin", "welkin"}},
    {8, 8, 1, 1, "0.1.0", true, true, c_bramble_sources, c_bramble_tasks, {"Bramble2", "-", "-"},
     {"MyBramble", "-", "-"}, {"bramble2", "bramble2", "bramble2", "bramble2"}},
    {0, 0, 0, 0, nullptr, true, true, {}, {}, {"Bramble2Tester", "-", "-"}, {"-", "-", "-"},
     {"bramble2tester", "bramble2tester", "bramble2tester", "bramble2tester"}},
    {0, 0, 0, 0, nullptr, true, true, {}, {}, {"TrellisTester", "-", "-"}, {"-", "-", "-"},
     {"trellistester", "trellistester", "trellistester", "trellistester"}},
    {0, 0, 0, 0, nullptr, true, true, {}, {}, {"Vennix2Tester", "-", "-"}, {"-", "-", "-"},
     {"vennix2tester", "vennix2tester", "vennix2tester", "vennix2tester"}},
    {0, 0, 0, 0, nullptr, true, true, {}, {}, {"Pennant Touch", "-", "-"}, {"MyPennant", "-", "-"},
     {"pennanttouch", "pennanttouch", "pennanttouch", "pennanttouch"}},
    {4, 0, 4, 4, "0.96.0", true, true, c_vennix_sources, c_vennix_tasks, {"Vennix3", "-", "-"}, {"MyVennix", "-", "-"},
     {"vennix3", "vennix3", "vennix3", "vennix3"}},
    {6, 0, 1, 0, "1.0.0", true, true, {asGpi}, {attLed, attGpi}, {"Quillon2", "-", "-"}, {"MyQuillon", "-", "-"},
     {"quillon2", "quillon2", "quillon2", "quillon2"}},
    {4, 0, 1, 1, "0.5.0", true, true, {asDmxInput, asGpi}, {attDmx, attGpi}, {"Ombra", "-", "-"}, {"MyOmbra", "-", "-"},
     {"ombra", "ombra", "ombra", "ombra"}},
    {0, 0, 0, 0, nullptr, false, true, {}, {}, {"OmbraTester", "-", "-"}, {"-", "-", "-"},
     {"ombratester", "ombratester", "ombratester", "ombratester"}},
    {0, 0, 0, 0, nullptr, false, true, {}, {}, {"-", "-", "-"}, {"-", "-", "-"}, {"", "", "", ""}},
    {0, 0, 0, 0, nullptr, false, true, {}, {}, {"-", "-", "-"}, {"-", "-", "-"}, {"", "", "", ""}},
};
// clang-format on

TEST(BaseCore, AnswersOfEveryTypeAndBrand) {
    // Lists unsupported sources too, asUnknown among them, so that a wrong yes is caught as well
    // as a wrong no.
    const TActionSource all_sources[] = {
        asPennant, asDmxInput, asArtNet, asMidi,     asScheduler,     asSystem,         asGpi,
        asUdp,     asOsc,      asSerial, asTimecode, asPlaybackFader, asPlaybackButton, asUnknown};
    const TActionTaskType all_tasks[] = {attGpo,
                                         attDmx,
                                         attMidi,
                                         attOsc,
                                         attUdp,
                                         attTimecode,
                                         attSelection,
                                         attSerial,
                                         attLed,
                                         attGpi,
                                         attDashboardPaletteGrid,
                                         attUnknown};
    // The names of types 0 to 7 in the OEM application variants.
    const char* const oem_names[] = {"Corble",  "Nestra",  "Tamberline", "Ulmott",
                                     "Glaive1", "Glaive2", "Trellis",    "Corble2"};
    CBaseCoreAppScope scope;
    // The type number is the row index, so rows have to stay in enum order.
    for (int type = 0; type < 20; ++type) {
        const CBaseCoreTypeCase& c = c_base_core_type_cases[type];
        // Type 19 shares the answers of type 18 but not its name: TypeToString gives "-" for 18
        // and empty text for 19.
        const std::string name = type < 19 ? c.type_label[0] : "";
        CApp::i_application = apLantaraPro;
        EXPECT_EQ(CCore::TypeToString(static_cast<TCoreType>(type)), name) << type;
        CApp::i_application = apKManager;
        // The variant renames types 0 to 7 and leaves the rest. These names are not the brand
        // labels of the record: type 3 is "Ulmott" here but "Tamberline" as the label of brand 1.
        EXPECT_EQ(CCore::TypeToString(static_cast<TCoreType>(type)), type < 8 ? oem_names[type] : name) << type;
        for (int oem = 0; oem < 4; ++oem) {
            SCOPED_TRACE("type " + std::to_string(type) + " brand " + std::to_string(oem));
            CTestBaseCore record(static_cast<TCoreType>(type), static_cast<TOem>(oem));
            EXPECT_EQ(record.GetNumberOfGpi(), c.gpi);
            EXPECT_EQ(record.GetNumberOfGpo(), c.gpo);
            EXPECT_EQ(record.GetNumberDmxOut(), c.dmx_out);
            EXPECT_EQ(record.GetNumberDmxIn(), c.dmx_in);
            EXPECT_EQ(record.IsDhcpCapable(), c.dhcp);
            EXPECT_EQ(record.UseFirmwareChecksumForVerify(), c.checksum);
            // Eight characters, one per possible input: 'D' for those the type has, then spaces.
            // Four inputs give "DDDD" and four spaces. A count above 8 would make 8 - c.gpi wrap
            // round.
            const std::string gpi_mode = std::string(c.gpi, 'D') + std::string(8 - c.gpi, ' ');
            EXPECT_EQ(record.GetGpiMode(), gpi_mode);
            EXPECT_EQ(record.GetTypeLabel(), oem < 3 ? c.type_label[oem] : "-");
            EXPECT_EQ(record.GetDefaultLabel(), oem < 3 ? c.default_label[oem] : "-");
            // The static form has to agree with the record for the same type and brand.
            EXPECT_EQ(CBaseCore::GetDefaultLabel(static_cast<TCoreType>(type), static_cast<TOem>(oem)),
                      record.GetDefaultLabel());
            EXPECT_EQ(record.GetIconName(), c.icon[oem]);
            for (TActionSource source : all_sources) {
                const bool expected = std::find(c.sources.begin(), c.sources.end(), source) != c.sources.end();
                EXPECT_EQ(record.SupportsSource(source), expected) << source;
            }
            for (TActionTaskType task : all_tasks) {
                const bool expected = std::find(c.tasks.begin(), c.tasks.end(), task) != c.tasks.end();
                EXPECT_EQ(record.SupportsTask(task), expected) << task;
            }
            // Minimum firmware: just below fails, the version itself passes.
            record.SetFirmware(CVersion(99, 0, 0));
            // A type without a minimum fails even with version 99.0.0, so no minimum means not
            // supported, not that any version will do.
            EXPECT_EQ(record.IsMininumSupportedVersionForLantara(), c.minimum != nullptr);
            if (c.minimum != nullptr) {
                const CVersion minimum(c.minimum);
                record.SetFirmware(minimum);
                EXPECT_TRUE(record.IsMininumSupportedVersionForLantara());
                // Builds the next lower version by borrowing: 1.71.0 becomes 1.70.99, and 1.0.0,
                // with no minor to lower, becomes 0.99.99.
                const CVersion below = minimum.GetMinor() > 0 ? CVersion(minimum.GetMajor(), minimum.GetMinor() - 1, 99)
                                                              : CVersion(minimum.GetMajor() - 1, 99, 99);
                record.SetFirmware(below);
                EXPECT_FALSE(record.IsMininumSupportedVersionForLantara());
            }
        }
    }
}

// Values of a record nobody has written to yet: idle, brand omMaker, and empty addresses, version
// and label.
TEST(BaseCore, FreshRecord) {
    const CBaseCore record(dtOmbra);
    EXPECT_EQ(record.GetCoreType(), dtOmbra);
    EXPECT_EQ(record.GetNrOfRecordings(), 16u);
    EXPECT_EQ(record.GetState(), dsIdle);
    EXPECT_EQ(record.GetOem(), omMaker);
    EXPECT_EQ(record.GetIp(), CIpAddress());
    EXPECT_EQ(record.GetMac(), CMacAddress());
    EXPECT_EQ(record.GetVersionFirmware(), CVersion());
    EXPECT_TRUE(record.GetLabel().empty());
    EXPECT_FALSE(record.GetGpiPort(0));
    // Index 8 lies beyond the type's four inputs and has to read as off.
    EXPECT_FALSE(record.GetGpiPort(8));
    EXPECT_EQ(CBaseCore::c_default_artnet_destination, CIpAddress("255.255.255.255"));
}

TEST(BaseCore, InputAndOutputStrings) {
    CTestBaseCore bramble(dtBramble1);
    // The first two inputs are analogue, the other six digital. The mode decides how a value is
    // shown: 65535 on analogue input 1 gives 'F', and 1 on digital input 2 gives '1', although an
    // analogue 1 would show as '0'.
    bramble.SetGpiMode("AADDDDDD");
    bramble.SetGpi(1, 65535);
    bramble.SetGpi(2, 1);
    EXPECT_EQ(bramble.GetGpiString(), "0F100000");
    EXPECT_TRUE(bramble.GetGpiPort(1));
    EXPECT_FALSE(bramble.GetGpiPort(0));
    // The string is as long as the type's number of inputs, so types without inputs give empty
    // text.
    EXPECT_EQ(CTestBaseCore(dtDorrit).GetGpiString(), "");
    EXPECT_EQ(CTestBaseCore(static_cast<TCoreType>(17)).GetGpiString(), "");
    CTestBaseCore ombra(dtOmbra);
    ombra.SetGpi(3, 9);
    // Four characters for four inputs. In the default digital mode any nonzero value, such as 9,
    // shows as '1'.
    EXPECT_EQ(ombra.GetGpiString(), "0001");

    // Both sides of the steps: up to 255 is '0' and above 65280 is 'F'. The range between is
    // shared by '1' to '9', about 7225 values each, so '1' ends at 7480 and '2' starts at 7481.
    const std::pair<unsigned short, char> levels[] = {{0, '0'},     {255, '0'},   {256, '1'},   {7480, '1'},
                                                      {7481, '2'},  {32768, '5'}, {65279, '9'}, {65280, '9'},
                                                      {65281, 'F'}, {65535, 'F'}};
    for (const auto& [level, character] : levels) {
        EXPECT_EQ(bramble.GetAnalogCharacter(level), character) << level;
    }

    CTestBaseCore io(dtBramble2);
    // 0x81 sets bits 0 and 7, the first and last of the eight outputs.
    io.SetGpo(0x81);
    EXPECT_EQ(io.GetGpoString(), "10000001");
    EXPECT_TRUE(io.GetGpoPort(7));
    // Port 32 is expected to read like port 0, whose bit is set in 0x81.
    EXPECT_TRUE(io.GetGpoPort(32));
    EXPECT_FALSE(io.GetGpoPort(1));
    CTestBaseCore vennix(dtVennix1);
    vennix.SetGpo(0xFF);
    // This type has no outputs, so the string stays empty whatever the mask holds.
    EXPECT_EQ(vennix.GetGpoString(), "");
}

// Covers the static helpers: the size of one recording for a given count and type, and the packing
// of the backup choices into a mask.
TEST(BaseCore, RecordingSizesAndBackupMasks) {
    struct CRecordingSizeCase {
        unsigned count;
        TCoreType type;
        unsigned size;
    };
    // A size of 0 means the count or type is not accepted. On dtVennix1, 4194304 is split by the
    // count: 16 recordings get 262144 each, while 5 and 32 are refused. On dtTrellis, 4 recordings
    // get 25165824 / 4 = 6291456, yet 3 recordings get the full 25165824 each, so the size is not
    // one total divided by the count.
    const CRecordingSizeCase sizes[] = {
        {1, dtVennix1, 4194304},  {2, dtVennix1, 2097152},   {16, dtVennix1, 262144},  {5, dtVennix1, 0},
        {32, dtVennix1, 0},       {0, dtVennix1, 0},         {1, dtVennix2, 25165824}, {3, dtTrellis, 25165824},
        {6, dtVennix2, 12582912}, {4, dtTrellis, 6291456},   {128, dtTrellis, 196608}, {129, dtTrellis, 0},
        {0, dtVennix2, 0},        {7, dtVennix3, 251658240}, {4, dtWelkin, 0},         {1, dtNone, 0},
    };
    for (const CRecordingSizeCase& c : sizes) {
        EXPECT_EQ(CBaseCore::GetRecordingSize(c.count, c.type), c.size) << c.count << " of type " << c.type;
    }

    EXPECT_EQ(CBaseCore::SetBackupFlags(true, true, true, true, true), 0xFFFFFFFFu);
    // The choices fill the low five bits. The upper 27 stay set even when everything is switched
    // off.
    EXPECT_EQ(CBaseCore::SetBackupFlags(false, false, false, false, false), 0xFFFFFFE0u);
    const unsigned mask = CBaseCore::SetBackupFlags(true, false, true, false, true);
    // Alternating choices give the low bits 10101, which is 0x15; together with 0xFFFFFFE0 that
    // makes 0xFFFFFFF5.
    EXPECT_EQ(mask, 0xFFFFFFF5u);
    EXPECT_TRUE(CBaseCore::GetIncludeSettings(mask));
    EXPECT_FALSE(CBaseCore::GetIncludeShowControl(mask));
    EXPECT_TRUE(CBaseCore::GetIncludeConsole(mask));
    EXPECT_FALSE(CBaseCore::GetIncludeRecorder(mask));
    EXPECT_TRUE(CBaseCore::GetIncludePatch(mask));
}

TEST(BaseCore, IdentAndMaster) {
    CBaseCoreAppScope scope;
    CTestBaseCore record(dtVennix3);
    record.SetLabel("Stage");
    record.SetIp(CIpAddress("192.168.1.20:7000"));
    // The label and the address, with the port 7000 left out.
    EXPECT_EQ(record.GetIdent(), "Stage 192.168.1.20");

    CApp::i_list_ip_address = {CIpAddress("10.1.2.3"), CIpAddress("192.168.1.5")};
    // No master has been set yet, and the empty address matches neither local one.
    EXPECT_FALSE(record.MyMaster());
    record.SetMaster(CIpAddress("192.168.1.5:1234"));
    EXPECT_TRUE(record.MyMaster());
    record.SetMaster(CIpAddress("192.168.1.6"));
    EXPECT_FALSE(record.MyMaster());
    CApp::i_list_ip_address.clear();
    record.SetMaster(CIpAddress());
    // With no local addresses and no master, two empty sides must not count as a match.
    EXPECT_FALSE(record.MyMaster());
}

// Checks the names in both kinds of application variant, then the parser, which accepts more
// spellings than are printed and yet misses some printed names.
TEST(BaseCore, TypeNamesAndParser) {
    CBaseCoreAppScope scope;
    CApp::i_application = apLantaraPro;
    EXPECT_EQ(CCore::TypeToString(dtVennix2), "Vennix2");
    EXPECT_EQ(CCore::TypeToString(dtDorrit), "Dorrit");
    EXPECT_EQ(CCore::TypeToString(dtPennantTouch), "Pennant Touch");
    EXPECT_EQ(CCore::TypeToString(dtNone), "-");
    EXPECT_EQ(CCore::TypeToString(static_cast<TCoreType>(19)), "");
    EXPECT_EQ(CCore::TypeToString(static_cast<TCoreType>(-1)), "");
    // All three variants share one set of names. Types from 8 on, such as dtWelkin, keep their
    // usual name.
    for (TApplication oem_variant : {apKManager, apNManager, apVevevazuvUva}) {
        CApp::i_application = oem_variant;
        EXPECT_EQ(CCore::TypeToString(dtVennix2), "Corble2");
        EXPECT_EQ(CCore::TypeToString(dtDorrit), "Ulmott");
        EXPECT_EQ(CCore::TypeToString(dtTrellis), "Trellis");
        EXPECT_EQ(CCore::TypeToString(dtWelkin), "Welkin");
        EXPECT_EQ(CCore::TypeToString(dtNone), "-");
        EXPECT_EQ(CCore::TypeToString(static_cast<TCoreType>(19)), "");
    }

    // Case is ignored, and several names can lead to one type. Spaces count: "corble 2" is
    // dtVennix2, but "Corble2", the name printed by the OEM variants, gives dtNone.
    const std::pair<const char*, TCoreType> texts[] = {
        {"vENNIX2", dtVennix2},
        {"corble 2", dtVennix2},
        {"Vennix", dtVennix1},
        {"harlo6", dtQuillon},
        {"Posset", dtSkarn1},
        {"glaive-2", dtSkarn2},
        {"OMBRATESTER", dtOmbraTester},
        {"pennant touch", dtPennantTouch},
        // Not the exact inverse of the names.
        {"Vennix2 ", dtNone},
        {"", dtNone},
        {"Vennix2Tester", dtNone},
        {"Ulmott", dtNone},
        {"Corble2", dtNone},
        {"PennantPi", dtNone},
    };
    // The last OEM variant of the loop above is still set while these texts are parsed.
    for (const auto& [text, type] : texts) {
        EXPECT_EQ(CCore::StringToType(text), type) << '"' << text << '"';
    }
    // The round trip needs the usual names: under an OEM variant dtDorrit prints as "Ulmott",
    // which the parser does not know.
    CApp::i_application = apLantaraPro;
    for (int type = 0; type < dtNone; ++type) {
        // Left out because "Vennix2Tester" parses to dtNone, as the list above expects.
        if (type != dtVennix2Tester) {
            EXPECT_EQ(CCore::StringToType(CCore::TypeToString(static_cast<TCoreType>(type))), type);
        }
    }
}

// Builds real device objects with null for the first two arguments and checks that address and
// type arrive in the base record.
TEST(BaseCore, DeviceObjectKeepsItsAddressInTheRecord) {
    const CCore device(nullptr, nullptr, CIpAddress("10.0.0.7:4000"), dtVennix3);
    // The port is kept in the stored address, unlike in GetIdent.
    EXPECT_EQ(device.GetIp(), CIpAddress("10.0.0.7:4000"));
    EXPECT_EQ(device.GetCoreType(), dtVennix3);
    EXPECT_EQ(device.GetNumberDmxOut(), 4u);
    const CCore untyped(nullptr, nullptr, CIpAddress("10.0.0.8"), dtNone);
    EXPECT_EQ(untyped.GetCoreType(), dtNone);
    // Reads through the base class, so the address has to be in the record itself and not just in
    // the device object.
    const CBaseCore& record = untyped;
    EXPECT_EQ(record.GetIp(), CIpAddress("10.0.0.8"));
}

} // namespace
