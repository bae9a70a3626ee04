// The fixture library the program ships: copied at the first start, read
// without complaint, resolved against the shipped colours and gobos, written
// back unchanged and patchable.

#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/Coordinate.h"
#include "base/DmxRange.h"
#include "engine/TestEngine.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/personality/ColourItem.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/PersLibrarySupport.h"
#include "engine/personality/PersMode.h"
#include "engine/personality/PersRange.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersSlotColour.h"
#include "engine/personality/PersSub.h"
#include "engine/personality/PersWheel.h"
#include "engine/personality/Personality.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Climbs three directory levels from the test data folder and descends into the resources:
// a/b/c/personalities becomes a/resources/personalities. The result depends on how deep the test
// data lies, so moving that folder to another depth breaks this path.
fs::path Shipped() {
    return fs::path(TestDataPath("personalities")).parent_path().parent_path().parent_path() / "resources" /
           "personalities";
}

std::vector<std::string> ShippedNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Shipped())) {
        // The extension is compared exactly and case-sensitively, so other files in the folder are
        // passed over.
        if (entry.path().extension() == ".xml") {
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory iterator returns its entries in no specified order. Without the sort, the
    // comparisons with the fixed list and with the sorted labels would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// A failed load is reported but does not stop the caller, which still receives a document,
// possibly without a root. Callers must therefore check RootElement() or go through a TiXmlHandle
// before following pointers.
std::unique_ptr<TiXmlDocument> Parse(const fs::path& path) {
    auto document = std::make_unique<TiXmlDocument>(path.string().c_str());
    EXPECT_TRUE(document->LoadFile()) << path << ": " << document->ErrorDesc();
    return document;
}

// The element and text children of a node, in order.
std::vector<const TiXmlNode*> Content(const TiXmlNode* node) {
    std::vector<const TiXmlNode*> content;
    for (const TiXmlNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        // Comments and declarations are left out, so they neither count as a difference nor shift
        // the child indices used in the reported paths.
        if (child->ToElement() != nullptr || child->ToText() != nullptr) {
            content.push_back(child);
        }
    }
    return content;
}

// The pairs keep document order, so the same attributes written in a different order compare as
// unequal.
std::vector<std::pair<std::string, std::string>> Attributes(const TiXmlElement* element) {
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
        attributes.emplace_back(a->Name(), a->Value());
    }
    return attributes;
}

// Compares two trees by names, attributes in order and texts; every
// difference is reported with the path where it was found.
void ExpectSameTree(const TiXmlNode* expected, const TiXmlNode* actual, const std::string& path) {
    // This handles a text on either side, including a text that faces an element. Returning here
    // is what makes the two ToElement() results below non-null, because Content() yields nothing
    // but elements and texts and the outermost call passes checked root elements.
    if (expected->ToText() != nullptr || actual->ToText() != nullptr) {
        EXPECT_TRUE(expected->ToText() != nullptr && actual->ToText() != nullptr) << path;
        EXPECT_EQ(std::string(expected->Value()), std::string(actual->Value())) << path;
        return;
    }
    const TiXmlElement* e = expected->ToElement();
    const TiXmlElement* a = actual->ToElement();
    // A different element name ends only this call, since the assertion just returns from it. The
    // caller goes on with the next sibling, but the attributes and children below this pair are
    // not compared.
    ASSERT_EQ(std::string(e->Value()), std::string(a->Value())) << path;
    // The path grows with the recursion. Starting from "Generic", the root gives
    // "Generic/personalities", its first child is entered with "Generic/personalities#0", and a
    // label on that child is added in brackets after its name.
    const std::string here =
        path + "/" + e->Value() + (e->Attribute("label") ? "[" + std::string(e->Attribute("label")) + "]" : "");
    EXPECT_EQ(Attributes(e), Attributes(a)) << here;
    const std::vector<const TiXmlNode*> ec = Content(e);
    const std::vector<const TiXmlNode*> ac = Content(a);
    EXPECT_EQ(ec.size(), ac.size()) << here;
    // With unequal counts only the common leading part is compared, which keeps both indices in
    // range. A child missing in the middle shifts the later ones, so one lost element can produce
    // several reports.
    for (size_t i = 0; i < std::min(ec.size(), ac.size()); ++i) {
        ExpectSameTree(ec[i], ac[i], here + "#" + std::to_string(i));
    }
}

// Adds the loading of the library to the base fixture, which supplies the manager, the colour and
// gobo libraries and the home folder used below.
class FactoryLibrary : public PersLibrary {
protected:
    void SetUp() override {
        PersLibrary::SetUp();
        m_manager->Load();
    }

    // Every factory manufacturer, loaded.
    std::vector<CPersManufacturer*> LoadAll() {
        // The pointers come from m_manager and are good only while it exists. FactoryPatch resets
        // that manager in its SetUp, so its tests cannot call this method.
        std::vector<CPersManufacturer*> all;
        for (unsigned i = 0; i < m_manager->GetCountFactory(); ++i) {
            CPersManufacturer* manufacturer = m_manager->GetItemFactory(i);
            // Models are read from a manufacturer only after this call; the tests count and index
            // them straight away, so the load has to be finished here and not merely started.
            manufacturer->LoadBlocking();
            all.push_back(manufacturer);
        }
        return all;
    }
};

TEST_F(FactoryLibrary, TheShippedFilesAreCopiedAtTheFirstStartOneFilePerManufacturer) {
    const std::vector<std::string> names = ShippedNames();
    // The list is spelled out so that a file added to or removed from the resources fails here.
    // Such a change also affects c_models and the manufacturer count checked in
    // EveryTypePatchesWithItsChannelCount.
    EXPECT_EQ(names, (std::vector<std::string>{"Corvane.xml", "Generic.xml", "Halvard Optics.xml", "Lumirow.xml",
                                               "Marrowfield.xml"}));
    std::vector<std::string> labels;
    for (const std::string& name : names) {
        // The copy must match in its whole content, not just in its XML structure.
        EXPECT_EQ(ReadFile(Factory() / name), ReadFile(Shipped() / name)) << name;
    }
    for (unsigned i = 0; i < m_manager->GetCountFactory(); ++i) {
        const CPersManufacturer* manufacturer = m_manager->GetItemFactory(i);
        // The file is named after the label, so that saving finds it again.
        labels.push_back(manufacturer->GetLabel() + ".xml");
        EXPECT_EQ(manufacturer->GetPath("xml"), Factory() / (manufacturer->GetLabel() + ".xml"));
    }
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, names);
    // The labels above already match the files one to one, so an equal total means that the
    // manager lists nothing besides the factory manufacturers.
    EXPECT_EQ(m_manager->GetCount(), names.size());
    // Only lines containing "Failed" count against the start; other messages of the manager are
    // allowed.
    for (const std::string& line : LogLines("PersonalityManager")) {
        EXPECT_EQ(line.find("Failed"), std::string::npos) << line;
    }
}

// The class each model is taken for, forced or derived from its wheels, and
// the channels it spans alone and in each mode.
struct SModel {
    const char* manufacturer;
    const char* model;
    TFixtureClass fixture_class;
    // Counted without a mode. LED RGB has 0 here because its channels belong to its two modes,
    // which the test checks separately as 3 and 5.
    unsigned channels;
    // The bar is the one model with subs: one master dimmer and 8 cells of 3 channels make its 25
    // channels.
    unsigned subs;
};

// One row per shipped model, 10 in all. The number of rows is compared with the number of models
// loaded, so a new model needs a row here even if nothing else about it is tested.
const SModel c_models[] = {
    {"Generic", "Dimmer", fcDimmer, 1, 0},
    {"Generic", "LED RGB", fcLed, 0, 0},
    {"Corvane", "Par RGB", fcLed, 3, 0},
    {"Corvane", "Par RGBAW+UV", fcLed, 8, 0},
    {"Corvane", "Par RGBW", fcLed, 6, 0},
    {"Halvard Optics", "Cyc CMY", fcColourChanger, 4, 0},
    {"Halvard Optics", "Spot 600", fcYokeSpot, 14, 0},
    {"Halvard Optics", "Wash 400", fcYokeWash, 12, 0},
    {"Lumirow", "Bar 8 RGB", fcPanel, 25, 8},
    // The type of every matrix layer.
    {"Marrowfield", "Internal Matrix", fcScanner, 13, 0},
};

TEST_F(FactoryLibrary, EveryFileLoadsWithoutAMessageAndEveryModelSurvives) {
    unsigned models = 0;
    for (CPersManufacturer* manufacturer : LoadAll()) {
        ASSERT_EQ(manufacturer->GetState(), pmsLoaded) << manufacturer->GetLabel();
        // As many models as the file has model elements: none was dropped.
        auto document = Parse(Shipped() / (manufacturer->GetLabel() + ".xml"));
        unsigned elements = 0;
        // The handle passes a missing element on as null, so an unreadable file counts 0 elements
        // instead of crashing. Every child element of the manufacturer is counted whatever its
        // name, so the comparison holds only while models are its sole child elements.
        for (const TiXmlElement* m = TiXmlHandle(document.get())
                                         .FirstChildElement("personalities")
                                         .FirstChildElement("manufacturer")
                                         .FirstChildElement()
                                         .ToElement();
             m != nullptr; m = m->NextSiblingElement()) {
            ++elements;
        }
        EXPECT_EQ(manufacturer->GetCount(), elements) << manufacturer->GetLabel();
        models += manufacturer->GetCount();
    }
    // Together with the lookups by label below, the equal total shows that the table and the
    // library hold the same models: none missing, none extra.
    EXPECT_EQ(models, std::size(c_models));
    // No invalid class or matrix mapping, no duplicate mode.
    EXPECT_EQ(LogLines("Model"), std::vector<std::string>());

    for (const SModel& expected : c_models) {
        const CPersManufacturer* manufacturer = m_manager->GetItemFactory(expected.manufacturer);
        ASSERT_NE(manufacturer, nullptr) << expected.manufacturer;
        // The explicit std::string selects the lookup by label; GetItem is also called with an
        // index elsewhere.
        CPersModel* model = manufacturer->GetItem(std::string(expected.model));
        ASSERT_NE(model, nullptr) << expected.model;
        EXPECT_EQ(model->GetLabel(), expected.model);
        EXPECT_EQ(model->GetClass(), expected.fixture_class) << expected.model;
        EXPECT_EQ(model->GetCountChannel(nullptr), expected.channels) << expected.model;
        EXPECT_EQ(model->GetCountSub(nullptr), expected.subs) << expected.model;
    }
    CPersModel* rgb = m_manager->GetItemFactory("Generic")->GetItem(std::string("LED RGB"));
    // Fatal, because the next two lines index both modes.
    ASSERT_EQ(rgb->GetCount(), 2u);
    EXPECT_EQ(rgb->GetCountChannel(rgb->GetItem(0u)), 3u);
    EXPECT_EQ(rgb->GetCountChannel(rgb->GetItem(1u)), 5u);

    const CPersModel* bar = m_manager->GetItemFactory("Lumirow")->GetItem(std::string("Bar 8 RGB"));
    EXPECT_EQ(bar->GetMatrixWidth(nullptr), 8u);
    EXPECT_EQ(bar->GetMatrixMapping(nullptr), mmHlvt);

    const CPersModel* spot = m_manager->GetItemFactory("Halvard Optics")->GetItem(std::string("Spot 600"));
    // Exact comparison is fine here, as a float represents 540 and 270 without rounding.
    EXPECT_EQ(spot->GetAnglePan(), 540.0f);
    EXPECT_EQ(spot->GetAngleTilt(), 270.0f);
}

TEST_F(FactoryLibrary, EveryRangeIsKnownAndEverySlotNamesAShippedColourOrGobo) {
    unsigned colours = 0;
    unsigned gobos = 0;
    unsigned prisms = 0;
    for (CPersManufacturer* manufacturer : LoadAll()) {
        for (unsigned m = 0; m < manufacturer->GetCount(); ++m) {
            const CPersModel* model = manufacturer->GetItem(m);
            const std::string where = manufacturer->GetLabel() + " " + model->GetLabel();
            for (const CPersWheel* wheel : ModelWheels(*model)) {
                EXPECT_NE(wheel->GetPart(), ptParked) << where;
                // Ranges or slots alone are enough; a wheel with neither fails.
                EXPECT_GT(wheel->GetCountRange() + wheel->GetCountSlot(), 0u) << where;
                for (unsigned r = 0; r < wheel->GetCountRange(); ++r) {
                    EXPECT_NE(wheel->GetItemRange(r)->GetType(), rtUnknown) << where;
                }
                for (unsigned s = 0; s < wheel->GetCountSlot(); ++s) {
                    const CPersSlot* slot = wheel->GetItemSlot(s);
                    EXPECT_EQ(slot->GetPart(), wheel->GetPart()) << where;
                    ASSERT_GT(slot->GetCountRange(), 0u) << where;
                    for (unsigned r = 0; r < slot->GetCountRange(); ++r) {
                        EXPECT_NE(slot->GetItemRange(r).GetType(), rtUnknown) << where;
                    }
                    // The part decides what the slot must refer to: a fixed colour needs colours,
                    // a gobo slot needs a gobo, and anything else has to be a prism. A slot of a
                    // new kind therefore fails in the last branch until it gets its own check.
                    if (slot->GetPart() == ptColourFix) {
                        ASSERT_GT(slot->GetCountColour(), 0u) << where;
                        for (unsigned c = 0; c < slot->GetCountColour(); ++c) {
                            const CPersSlotColour* colour = slot->GetItemColour(c);
                            // A name, not a literal: it must be a colour of the libraries.
                            const CColourItem* item = m_colours->GetItemColour(colour->GetLabel());
                            // Fatal, because the next line reads the colour through this pointer.
                            // A slot may hold several colours, and each is looked up on its own.
                            ASSERT_NE(item, nullptr) << where << " " << colour->GetLabel();
                            EXPECT_EQ(colour->GetColour(), item->GetColour()) << where << " " << colour->GetLabel();
                            ++colours;
                        }
                    } else if (slot->GetPart() == ptGobo) {
                        CGobo* gobo = slot->GetGobo();
                        ASSERT_NE(gobo, nullptr) << where;
                        // A non-null gobo is not enough: it must also differ from the library's
                        // unknown gobo and, below, have an image with content.
                        EXPECT_NE(gobo, m_gobos->GetGoboUnknown()) << where;
                        EXPECT_GT(gobo->GetImage().GetSize(), 0u) << where << " " << gobo->GetTag();
                        ++gobos;
                    } else {
                        EXPECT_EQ(slot->GetPart(), ptPrism) << where;
                        ++prisms;
                    }
                }
            }
        }
    }
    // The checks above sit inside loops and would pass without running if no slot were loaded. The
    // three counters prove that each kind was met at least once.
    EXPECT_GT(colours, 0u);
    EXPECT_GT(gobos, 0u);
    EXPECT_GT(prisms, 0u);
    // Every gobo image read cleanly.
    EXPECT_EQ(LogLines("GoboLibrary"), std::vector<std::string>());
}

TEST_F(FactoryLibrary, EachManufacturerIsWrittenBackAsItsShippedFile) {
    for (CPersManufacturer* manufacturer : LoadAll()) {
        // The label in the name keeps the saved files of the manufacturers apart in the home
        // folder.
        const fs::path saved = m_home / (manufacturer->GetLabel() + " saved.xml");
        ASSERT_TRUE(manufacturer->SaveToCustomPath(saved, nullptr));
        auto expected = Parse(Shipped() / (manufacturer->GetLabel() + ".xml"));
        auto actual = Parse(saved);
        // Parse() lets the test continue after a failed load, so the roots are checked before
        // ExpectSameTree follows them.
        ASSERT_NE(expected->RootElement(), nullptr);
        ASSERT_NE(actual->RootElement(), nullptr);
        // Trees are compared, not bytes, so indentation and comments may differ between the two
        // files while attribute order may not.
        ExpectSameTree(expected->RootElement(), actual->RootElement(), manufacturer->GetLabel());
    }
    EXPECT_EQ(LogLines("PersonalityManufacturer"), std::vector<std::string>());
}

// Read back from its own save, every range of every wheel and slot keeps its
// channel, type and values.
TEST_F(FactoryLibrary, EveryRangeKeepsItsChannelThroughSaveAndLoad) {
    // LoadAll() finishes its list before the first pass, so the user manufacturers added in the
    // body do not become part of the loop.
    for (CPersManufacturer* manufacturer : LoadAll()) {
        // The same file is overwritten in each pass. Its content is read right after saving and
        // handed to AddUser as text.
        const fs::path saved = m_home / "saved.xml";
        ASSERT_TRUE(manufacturer->SaveToCustomPath(saved, nullptr));
        CPersManufacturer* again = AddUser(manufacturer->GetLabel(), ReadFile(saved));
        again->LoadBlocking();
        // Fatal, because both manufacturers are indexed with the same m below. Comparing by index
        // also requires saving and loading to keep the order of the models.
        ASSERT_EQ(again->GetCount(), manufacturer->GetCount()) << manufacturer->GetLabel();
        for (unsigned m = 0; m < manufacturer->GetCount(); ++m) {
            CPersModel* model = manufacturer->GetItem(m);
            CPersModel* read = again->GetItem(m);
            EXPECT_EQ(RangeLayout(*read), RangeLayout(*model)) << model->GetLabel();
            EXPECT_EQ(read->GetDigest(), model->GetDigest()) << model->GetLabel();
        }
    }
    EXPECT_EQ(LogLines("Model"), std::vector<std::string>());
}

// An engine started on a fresh data folder, which finds the factory
// library there, with one universe.
class FactoryPatch : public FactoryLibrary {
protected:
    void SetUp() override {
        FactoryLibrary::SetUp();
        // The base SetUp has already filled this folder, so it is removed to give the engine a
        // first start of its own. The path has to be asked for before the manager is reset;
        // afterwards m_manager is null and tests go through m_engine.
        fs::remove_all(m_manager->GetPath());
        m_manager.reset();
        m_engine = std::make_unique<CTestEngine>();
        m_engine->StartUp();
        // This becomes universe 0, the one Levels() reads.
        m_engine->GetUniverseManager()->Add(false);
    }
    void TearDown() override {
        // The engine goes first, in the reverse order of SetUp, so it is gone before the base
        // fixture takes down what it was started on.
        m_engine.reset();
        FactoryLibrary::TearDown();
    }

    // A fixture of that type at the next free address, or null.
    CFixture* Add(const std::string& manufacturer_label, const std::string& model_label,
                  const std::string& mode_label = std::string()) {
        CPersManufacturer* manufacturer = m_engine->GetPersonalityManager()->GetItemFactory(manufacturer_label);
        if (manufacturer == nullptr) {
            // A function that returns a value cannot use the fatal assertions, so it records the
            // failure and returns null; the tests then stop on their own null check.
            ADD_FAILURE() << manufacturer_label;
            return nullptr;
        }
        manufacturer->LoadBlocking();
        CPersModel* model = manufacturer->GetItem(model_label);
        CPersMode* mode = model != nullptr && !mode_label.empty() ? model->GetItem(mode_label) : nullptr;
        // A null mode has two meanings, told apart by the label. With an empty label the model is
        // patched without a mode; with a label such as "4 channel" that LED RGB does not have, it
        // is a failure.
        if (model == nullptr || (mode == nullptr && !mode_label.empty())) {
            ADD_FAILURE() << model_label << " " << mode_label;
            return nullptr;
        }
        return m_engine->GetFixtureManager()->Add(CPersonality(manufacturer, model, mode), std::string(), -1, true);
    }
    // The levels of the universe from that address (counted from 1) on.
    std::vector<unsigned> Levels(const CFixture* fixture, unsigned count) const {
        const CUniverse* universe = m_engine->GetUniverseManager()->GetItem(0);
        std::vector<unsigned> levels;
        for (unsigned i = 0; i < count; ++i) {
            // Addresses count from 1 and channels from 0, so a fixture at address 15 is read from
            // channel 14 on.
            levels.push_back(universe->GetChannel(fixture->GetAddress().address - 1u + i));
        }
        return levels;
    }

    std::unique_ptr<CTestEngine> m_engine;
};

TEST_F(FactoryPatch, EveryTypePatchesWithItsChannelCount) {
    ASSERT_EQ(m_engine->GetPersonalityManager()->GetCountFactory(), 5u);
    struct SPatch {
        const char* manufacturer;
        const char* model;
        // An empty string patches the model without a mode.
        const char* mode;
        unsigned channels;
        unsigned cells;
    };
    // The rows need 81 channels together, so they fit into the single universe. The internal
    // matrix type is not patched here.
    const SPatch patches[] = {
        {"Generic", "Dimmer", "", 1, 0},           {"Generic", "LED RGB", "3 channel", 3, 0},
        {"Generic", "LED RGB", "5 channel", 5, 0}, {"Corvane", "Par RGB", "", 3, 0},
        {"Corvane", "Par RGBW", "", 6, 0},         {"Corvane", "Par RGBAW+UV", "", 8, 0},
        {"Halvard Optics", "Cyc CMY", "", 4, 0},   {"Halvard Optics", "Spot 600", "", 14, 0},
        {"Halvard Optics", "Wash 400", "", 12, 0}, {"Lumirow", "Bar 8 RGB", "", 25, 8},
    };
    const CFixture* previous = nullptr;
    for (const SPatch& patch : patches) {
        const CFixture* fixture = Add(patch.manufacturer, patch.model, patch.mode);
        ASSERT_NE(fixture, nullptr);
        EXPECT_EQ(fixture->GetCountChannel(), patch.channels) << patch.model << " " << patch.mode;
        EXPECT_EQ(fixture->GetCount(), patch.cells) << patch.model;
        // Placed right after the one before: the patch knows its width.
        EXPECT_EQ(fixture->GetAddress().universe, 0u) << patch.model;
        if (previous != nullptr) {
            // With the dimmer at address 1, its 1 channel puts the 3 channel LED at 2, the 5
            // channel one at 5 and the next fixture at 10. The earlier fixture is read after a
            // further Add(), so its pointer must stay good while the patch grows.
            EXPECT_EQ(fixture->GetAddress().address, previous->GetAddress().address + previous->GetCountChannel())
                << patch.model << " " << patch.mode;
        }
        previous = fixture;
    }
}

// The values reach the channels the layouts name: coarse and fine pan and
// tilt, the fine dimmer, and each cell of the bar after the master dimmer.
TEST_F(FactoryPatch, ValuesReachTheChannelsTheLayoutsName) {
    CFixture* spot = Add("Halvard Optics", "Spot 600");
    CFixture* wash = Add("Halvard Optics", "Wash 400");
    CFixture* bar = Add("Lumirow", "Bar 8 RGB");
    CFixture* par = Add("Corvane", "Par RGBAW+UV");
    ASSERT_TRUE(spot != nullptr && wash != nullptr && bar != nullptr && par != nullptr);
    // Fatal, because cells 2 and 7 are accessed below.
    ASSERT_EQ(bar->GetCount(), 8u);

    for (CFixture* head : {spot, wash}) {
        head->SendPipe(this, atPosition, CArg(CCoordinate(0.5f, 1.0f)), CArg(), prLtp);
        head->SendPipe(this, atDimmer, CArg(1.0f), CArg(), prHtp);
    }
    bar->SendPipe(this, atDimmer, CArg(1.0f), CArg(), prHtp);
    // Sent to a single cell, while the dimmer above goes to the whole bar. Cells 2 and 7 get
    // different colours, so a wrong cell offset or a swapped colour order shows in the levels.
    bar->GetItem(2)->SendPipe(this, atColourRgb, CArg(CColour16(255, 0, 0, 255)), CArg(), prLtp);
    bar->GetItem(7)->SendPipe(this, atColourRgb, CArg(CColour16(0, 0, 255, 255)), CArg(), prLtp);
    par->SendPipe(this, atDimmer, CArg(1.0f), CArg(), prHtp);
    // Sends the values on to the universe; the levels are read only after this clock step.
    m_engine->GetFixtureManager()->OnClock(0.025);

    const std::vector<unsigned> spot_levels = Levels(spot, 8);
    // Pan 0.5 on a scale from -1 to 1 is three quarters of the way: 0.75 * 65535 is 49151, which
    // splits into coarse 191 and fine 255. Tilt 1.0 is the upper end, 65535, so both its bytes are
    // 255.
    EXPECT_EQ(std::vector<unsigned>(spot_levels.begin(), spot_levels.begin() + 4),
              (std::vector<unsigned>{191, 255, 255, 255}));
    // Offsets 6 and 7 are the coarse and fine dimmer of the spot; at full level both bytes are
    // 255.
    EXPECT_EQ(spot_levels[6], 255u);
    EXPECT_EQ(spot_levels[7], 255u);
    const std::vector<unsigned> wash_levels = Levels(wash, 7);
    EXPECT_EQ(std::vector<unsigned>(wash_levels.begin(), wash_levels.begin() + 4),
              (std::vector<unsigned>{191, 255, 255, 255}));
    EXPECT_EQ(wash_levels[6], 255u);

    const std::vector<unsigned> bar_levels = Levels(bar, 25);
    EXPECT_EQ(bar_levels[0], 255u);
    // Cell n starts at offset 1 + 3 * n, after the master dimmer at 0. Cell 2 starts at 7 and
    // shows red.
    EXPECT_EQ(std::vector<unsigned>(bar_levels.begin() + 7, bar_levels.begin() + 10),
              (std::vector<unsigned>{255, 0, 0}));
    // Cell 7 starts at 1 + 3 * 7 = 22 and fills the last three of the 25 channels, here with blue.
    EXPECT_EQ(std::vector<unsigned>(bar_levels.begin() + 22, bar_levels.end()), (std::vector<unsigned>{0, 0, 255}));
    EXPECT_EQ(Levels(par, 1), std::vector<unsigned>{255});
}

} // namespace
