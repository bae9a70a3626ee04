/*
 * Checks how a universe is written to and read from its XML element: the attributes and their
 * order, a round trip through a file on disk, and what missing, older or unreadable attributes do.
 * Loading has to be silent, so the reports are drained after a universe is added and must still be
 * empty after Load. The table-driven cases share one loader and state the whole expected outcome,
 * including the settings an attribute must leave alone.
 */
#include "engine/core/UniverseTestSupport.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class UniverseFile : public UniverseTestBase, public testing::Test {
protected:
    std::string ShowPath() const { return std::string(std::getenv("HOME")) + "/universes.xml"; }

    // Loads one "universe" element given as its attribute text into a new
    // universe and checks that nothing was reported.
    CUniverse& LoadFrom(const std::string& attributes) {
        // The attribute texts use single quotes, which XML accepts and which need no escaping in
        // the C++ strings.
        const std::string xml = "<universe " + attributes + "/>";
        TiXmlDocument document;
        document.Parse(xml.c_str());
        CUniverse* universe = Universes().Add(true);
        // Drains what adding the universe reported, so that the check below sees only what Load
        // does.
        Reports();
        universe->Load(document.RootElement());
        // EXPECT is needed because the fatal ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(Reports().empty()) << attributes;
        EXPECT_FALSE(universe->GetModified()) << attributes;
        return *universe;
    }
};

// A list of pairs rather than a map, so that comparing it also checks the order in which the
// attributes were written.
std::vector<std::pair<std::string, std::string>> Attributes(const TiXmlElement* element) {
    std::vector<std::pair<std::string, std::string>> list;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        list.emplace_back(a->Name(), a->Value());
    }
    return list;
}

TEST_F(UniverseFile, SavesAttributesInOrderAndReadsThemBackFromDisk) {
    CRecordingCore* device = AddDevice("192.168.1.10");
    CUniverse* universe = Universes().Add(false);
    CConnection connection(CIpAddress("192.168.1.10"));
    // The device's universe is saved as a letter after the address: 0 is A, so this 1 appears as
    // ":B".
    connection.SetUniverse(1);
    universe->SetConnection(connection, false);
    universe->SetArtNetEnabled(true);
    universe->SetArtNetIP(CIpAddress("2.0.0.255"));
    universe->SetArtNetSubUni(16);
    CUniverse* second = Universes().Add(false);
    // The master setting is written only when it is off, which is why "master" appears in the
    // second element below but not in the first.
    second->SetMaster(false);
    second->SetsAcnEnabled(true);
    second->SetsAcnUniverse(300);

    {
        TiXmlDocument document;
        auto* root = new TiXmlElement("universes");
        // LinkEndChild hands the new node to its parent, and the document deletes the whole tree
        // at the end of this block, so nothing here is deleted by hand.
        document.LinkEndChild(root);
        for (unsigned i = 0; i < Universes().GetCount(); ++i) {
            auto* element = new TiXmlElement("universe");
            root->LinkEndChild(element);
            Universes().GetItem(i)->Save(element);
        }
        ASSERT_TRUE(document.SaveFile(ShowPath().c_str()));
    }
    // Saving without an element must simply do nothing; the test passes by getting past this line.
    universe->Save(nullptr);

    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(ShowPath().c_str()));
    const TiXmlElement* first = document.RootElement()->FirstChildElement("universe");
    ASSERT_NE(first, nullptr);
    using List = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Attributes(first), (List{{"label", "universe01"},
                                       {"core", "192.168.1.10:B"},
                                       {"artnet", "true"},
                                       {"sacn", "false"},
                                       {"sacn_universe", "1"},
                                       {"ip", "2.0.0.255"},
                                       {"sub", "16"}}));
    const TiXmlElement* next = first->NextSiblingElement("universe");
    ASSERT_NE(next, nullptr);
    // A universe without a connection saves "-", and one without a destination of its own saves
    // the broadcast address.
    EXPECT_EQ(Attributes(next), (List{{"label", "universe02"},
                                      {"master", "false"},
                                      {"core", "-"},
                                      {"artnet", "false"},
                                      {"sacn", "true"},
                                      {"sacn_universe", "300"},
                                      {"ip", "255.255.255.255"},
                                      {"sub", "0"}}));

    // Read back into fresh universes of another show.
    Universes().Clear();
    // Done after the universes are cleared, so that the last entry checked below can only come
    // from loading.
    device->masters.clear();
    CUniverse* loaded = Universes().Add(true);
    Reports();
    // Load takes a node that is not const. The element belongs to the document declared above,
    // which has to outlive both loads.
    loaded->Load(const_cast<TiXmlElement*>(first));
    EXPECT_EQ(loaded->GetLabel(), "universe01");
    EXPECT_TRUE(loaded->GetConnection() == connection);
    EXPECT_EQ(loaded->GetCore(), device);
    // The device is told that its universe 1 has the master on, although the file has no "master"
    // attribute: absence means on.
    EXPECT_EQ(device->masters.back(), (std::pair<unsigned, bool>{1, true}));
    EXPECT_TRUE(loaded->GetArtNetEnabled());
    EXPECT_EQ(loaded->GetArtNetIp().GetV4(), "2.0.0.255");
    EXPECT_EQ(loaded->GetArtNetSubUni(), 16);
    EXPECT_TRUE(loaded->GetMaster());
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(loaded->GetModified());

    CUniverse* loaded_second = Universes().Add(true);
    loaded_second->Load(const_cast<TiXmlElement*>(next));
    EXPECT_FALSE(loaded_second->GetMaster());
    EXPECT_TRUE(loaded_second->GetsAcnEnabled());
    EXPECT_EQ(loaded_second->GetsAcnUniverse(), 300u);
}

TEST_F(UniverseFile, NothingToLoad) {
    CUniverse* universe = Universes().Add(true);
    universe->Load(nullptr);
    // The text node has the value "universe", just like the element's name, so Load has to go by
    // the kind of node. Neither call may touch the default label.
    TiXmlText text("universe");
    universe->Load(&text);
    EXPECT_EQ(universe->GetLabel(), "universe01");
}

// What one attribute does to the universe's defaults.
struct LoadCase {
    const char* attributes;
    bool artnet;
    const char* ip;
    unsigned sub;
    unsigned sacn_universe;
};

class UniverseLoad : public UniverseFile, public testing::WithParamInterface<LoadCase> {};

TEST_P(UniverseLoad, ReadsOrKeeps) {
    const LoadCase& c = GetParam();
    CUniverse& universe = LoadFrom(c.attributes);
    EXPECT_EQ(universe.GetArtNetEnabled(), c.artnet);
    // This form always includes the port, so an address without one is expected with ":0".
    EXPECT_EQ(universe.GetArtNetIp().GetString(), c.ip);
    EXPECT_EQ(universe.GetArtNetSubUni(), c.sub);
    EXPECT_EQ(universe.GetsAcnUniverse(), c.sacn_universe);
}

// Numbers are read from their leading digits, so '4x' gives 4 and ' 42abc' gives 42, while text
// without a leading number keeps the default. Values out of range are dropped rather than clamped:
// sub ends at 255, so 300 leaves 0, and sacn_universe ends at 2147483647, so one more leaves 1. In
// "artnet", a word that is neither "true" nor an address leaves Art-Net off.
INSTANTIATE_TEST_SUITE_P(Table, UniverseLoad,
                         testing::Values(
                             // Older files kept the destination in "artnet".
                             LoadCase{"artnet='10.0.0.5'", true, "10.0.0.5:0", 0, 1},
                             LoadCase{"artnet='10.0.0.5:6454'", true, "10.0.0.5:6454", 0, 1},
                             LoadCase{"artnet='yes'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"artnet='true'", true, "255.255.255.255:0", 0, 1},
                             // "ip" overrides the address from "artnet" but keeps its port.
                             LoadCase{"artnet='10.0.0.5:6454' ip='2.0.0.1'", true, "2.0.0.1:6454", 0, 1},
                             // With a port "ip" sets both; a port that cannot be one is left out.
                             LoadCase{"ip='2.0.0.1:6455'", false, "2.0.0.1:6455", 0, 1},
                             LoadCase{"artnet='10.0.0.5:6454' ip='2.0.0.1:7000'", true, "2.0.0.1:7000", 0, 1},
                             LoadCase{"artnet='10.0.0.5:6454' ip='2.0.0.1:99999'", true, "2.0.0.1:6454", 0, 1},
                             LoadCase{"ip='a.b.c.d'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"ip=''", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sub='300'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sub='17'", false, "255.255.255.255:0", 17, 1},
                             LoadCase{"sub='255'", false, "255.255.255.255:0", 255, 1},
                             LoadCase{"sub='99999999999999999999'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sub='4x'", false, "255.255.255.255:0", 4, 1},
                             LoadCase{"sub='x4'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sub='-1'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sacn_universe=' 42abc'", false, "255.255.255.255:0", 0, 42},
                             LoadCase{"sacn_universe='+9'", false, "255.255.255.255:0", 0, 9},
                             LoadCase{"sacn_universe='2147483647'", false, "255.255.255.255:0", 0, 2147483647u},
                             LoadCase{"sacn_universe='2147483648'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sacn_universe='-2147483649'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sacn_universe='many'", false, "255.255.255.255:0", 0, 1},
                             LoadCase{"sacn_universe=''", false, "255.255.255.255:0", 0, 1}));

TEST_F(UniverseFile, ConnectionAttributes) {
    CRecordingCore* device = AddDevice("10.0.0.7");
    // The older attribute is read when "core" is absent.
    CUniverse& old = LoadFrom("connection='10.0.0.7:A'");
    EXPECT_EQ(old.GetCore(), device);
    EXPECT_EQ(old.GetConnection().GetString(), "10.0.0.7:A");
    // "core" wins over it.
    CUniverse& both = LoadFrom("core='10.0.0.8:A' connection='10.0.0.7:A'");
    EXPECT_EQ(both.GetCore(), nullptr);
    // A text that does not parse links no device.
    CUniverse& bad = LoadFrom("core='10.0.0.7x'");
    EXPECT_EQ(bad.GetCore(), nullptr);
    // The trailing x spoils the whole text; the valid part before it is not used, and the
    // connection stays empty.
    EXPECT_EQ(bad.GetConnection().GetString(), "-");
    CUniverse& none = LoadFrom("core='-' master='no' label='Desk'");
    EXPECT_EQ(none.GetCore(), nullptr);
    // 'no' turns the master off, whereas the missing attribute in the last case leaves it on.
    EXPECT_FALSE(none.GetMaster());
    EXPECT_EQ(none.GetLabel(), "Desk");
    CUniverse& absent = LoadFrom("");
    EXPECT_TRUE(absent.GetMaster());
}

} // namespace
