/*
 * Loads manufacturer files into objects and saves them again, checking what is accepted,
 * corrected, skipped, logged and written back. Small XML snippets go through the fixture's load
 * helpers, and the resulting models, wheels, slots and ranges are compared with expected values.
 * Two tables drive parameterised tests, one for single rules of the format and one for files that
 * yield no models. The round trip tests save, load the result into the factory library and compare
 * the two trees by digest or by their range layout.
 */
#include "engine/personality/ThreadManufacturer.h"

#include "PersLibrarySupport.h"
#include "engine/personality/Gobo.h"
#include "engine/personality/PersChange.h"
#include "engine/personality/PersRange.h"
#include "engine/personality/PersSlot.h"
#include "engine/personality/PersWheel.h"

#include <functional>

namespace thread_manufacturer_test {

using ReadFixture = PersLibrary;

TEST_F(ReadFixture, AFileLoadsAndSavesBackUnchanged) {
    const std::string original = ReadFile(TestDataPath("personalities/Acme.xml"));
    CPersManufacturer* acme = AddUser("Acme", original);
    acme->SetRevision(3);
    acme->LoadBlocking();
    ASSERT_EQ(acme->GetCount(), 2u);
    // Taken before saving, so that the file loaded at the end is compared with the tree as it was
    // first read.
    const CDigest digest = acme->GetDigest();

    const fs::path saved = m_home / "Acme.xml";
    ASSERT_TRUE(acme->SaveToCustomPath(saved, nullptr));
    // Compares the whole text, so a change in attribute order, spacing or line ends fails here
    // even if the data is the same.
    EXPECT_EQ(ReadFile(saved), original);

    CPersManufacturer* again = LoadFactory("Acme", ReadFile(saved));
    // The second copy was loaded as a factory manufacturer. It gets the user flag before the
    // digests are compared, so that both are of the same kind.
    again->SetUser(true, true);
    EXPECT_EQ(again->GetDigest(), digest);
}

TEST_F(ReadFixture, TheTreeIsReadIntoTheObjects) {
    CPersManufacturer* acme = AddUser("Acme", ReadFile(TestDataPath("personalities/Acme.xml")));
    acme->LoadBlocking();
    CPersModel* beam = acme->GetItem("beam 700");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetForcedClass(), fcYokeSpot);
    EXPECT_EQ(beam->GetAlias(), "beam");
    EXPECT_EQ(beam->GetAnglePan(), 540.0f);
    EXPECT_EQ(beam->GetMatrixWidth(), 4u);
    EXPECT_EQ(beam->GetMatrixMappingMethod(), mmHrvt);
    ASSERT_EQ(beam->GetCountChange(), 2u);
    // XML requires an ampersand in text to be escaped, so this checks that notes arrive decoded.
    EXPECT_EQ(beam->GetItemChange(1)->GetNotes(), "Gobos & prism");
    EXPECT_EQ(beam->GetItemChange(0)->GetDate().Save(), "2024-03-05");
    // Filling a model from its file must not count as an edit.
    EXPECT_FALSE(beam->GetModified());

    const CPersWheel* colour = beam->GetItemWheelPart(ptColourFix, 0);
    ASSERT_NE(colour, nullptr);
    ASSERT_EQ(colour->GetCountSlot(), 2u);
    EXPECT_EQ(colour->GetItemSlot(0)->GetItemColour(0)->GetColour(), CColour8(255, 0, 0, 255));
    EXPECT_EQ(colour->GetItemSlot(1)->GetCountColour(), 2u);
    const CPersWheel* gobo = beam->GetItemWheelPart(ptGobo, 0);
    ASSERT_NE(gobo, nullptr);
    // ASSERT because the next line reads the gobo's tag. The second slot is expected to have no
    // gobo at all, which callers have to allow for.
    ASSERT_NE(gobo->GetItemSlot(0)->GetGobo(), nullptr);
    EXPECT_EQ(gobo->GetItemSlot(0)->GetGobo()->GetTag(), "STD_OPEN");
    EXPECT_EQ(gobo->GetItemSlot(1)->GetGobo(), nullptr);
    EXPECT_EQ(beam->GetItemWheelPart(ptPrism, 0)->GetItemSlot(0)->GetFacet(), 3u);
    EXPECT_EQ(beam->GetItemWheelPart(ptLamp, 0)->GetTime(), 2.5f);
    EXPECT_EQ(beam->GetItemWheelPart(ptCustom, 0)->GetLabel(), "Wind");

    ASSERT_EQ(beam->GetCount(), 2u);
    EXPECT_EQ(beam->GetItem(0u)->GetCountSub(), 1u);
    EXPECT_EQ(beam->GetItem(1u)->GetMatrixMappingMethod(), mmCwtl);
    EXPECT_EQ(acme->GetItem("Par")->GetCountSub(), 2u);
}

// One rule of the file, checked on the loaded manufacturer.
struct SFileRule {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    // A string and not a plain pointer, because the rows about many subs build their text with
    // Subs().
    std::string models;
    // Receives the manufacturer after loading has finished.
    std::function<void(CPersManufacturer&)> check;
};

// The first wheel of a part of the first model.
const CPersWheel* Wheel(CPersManufacturer& m, TPart part, int n = 0) {
    // Gives null if no model was loaded, so a check can report a missing wheel with EXPECT_NE.
    return m.GetItem(0u) != nullptr ? m.GetItem(0u)->GetItemWheelPart(part, n) : nullptr;
}

const CPersRange* Range(CPersManufacturer& m, TPart part, unsigned index) {
    // Takes the first wheel of the part. A missing wheel is passed on as null.
    const CPersWheel* wheel = Wheel(m, part);
    return wheel != nullptr ? wheel->GetItemRange(index) : nullptr;
}

std::string Subs(unsigned count) {
    std::string subs;
    // Subs(2) gives "<sub/><sub/>", which lets the rows sit exactly on either side of the limit of
    // 192.
    for (unsigned i = 0; i < count; ++i) {
        subs += "<sub/>";
    }
    return subs;
}

// Gives each rule a library fixture of its own, so no file or log line carries over from one row
// to the next.
class FileRules : public PersLibrary, public testing::WithParamInterface<SFileRule> {};

TEST_P(FileRules, Read) {
    CPersManufacturer* manufacturer = LoadModels(GetParam().models);
    // Holds for rows whose model is dropped as well: rejecting content still ends in the loaded
    // state.
    EXPECT_EQ(manufacturer->GetState(), pmsLoaded);
    GetParam().check(*manufacturer);
}

// Each row is a complete small file with the one rule it shows. Rows come in pairs where a limit
// matters: a matrix width of 512 is kept and 513 becomes 1, and 192 subs keep the model while 193
// lose it. Subs inside a mode are not counted towards that limit.
const SFileRule c_file_rules[] = {
    {"MatrixWidth512Kept", R"(<model label="m" matrix_width="512"/>)",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetItem(0u)->GetMatrixWidth(), 512u); }},
    {"MatrixWidth513ReadAs1", R"(<model label="m" matrix_width="513"/>)",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetItem(0u)->GetMatrixWidth(), 1u); }},
    {"MatrixWidthNegativeReadAs1", R"(<model label="m"><mode label="a" matrix_width="-1"/></model>)",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetItem(0u)->GetItem(0u)->GetMatrixWidth(), 1u); }},
    {"NumbersThatAreNoneKeepTheDefaults",
     R"(<model label="m" matrix_width="x" angle_pan="abc" angle_tilt=""><part attribute="Lamp" time="soon"/></model>)",
     [](CPersManufacturer& m) {
         // Text that is no number leaves the width at its default of 0. That differs from a number
         // out of range, such as 513 or -1, which is read as 1.
         EXPECT_EQ(m.GetItem(0u)->GetMatrixWidth(), 0u);
         EXPECT_EQ(m.GetItem(0u)->GetAnglePan(), 180.0f);
         EXPECT_EQ(m.GetItem(0u)->GetAngleTilt(), 90.0f);
         // "soon" is no number either, so the lamp keeps the default time of 5.
         EXPECT_EQ(Wheel(m, ptLamp)->GetTime(), 5.0f);
     }},
    {"YokespotIsAClass", R"(<model label="m" class="yokespot"/>)",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetItem(0u)->GetForcedClass(), fcYokeSpot); }},
    {"ModelWith192OwnSubsIsKept", R"(<model label="m">)" + Subs(192) + "</model>",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetCount(), 1u); }},
    {"ModelWith193OwnSubsIsDropped", R"(<model label="m">)" + Subs(193) + R"(</model><model label="n"/>)",
     [](CPersManufacturer& m) {
         // The model with 193 subs is gone as a whole, not cut down to 192, and the reader goes on
         // with the next one.
         ASSERT_EQ(m.GetCount(), 1u);
         EXPECT_EQ(m.GetItem(0u)->GetLabel(), "n");
     }},
    {"SubsInModesDoNotCount", R"(<model label="m"><mode label="a">)" + Subs(193) + "</mode></model>",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetCount(), 1u); }},
    {"StrobeTypeIsShutter", R"(<model label="m"><part type="Strobe"/></model>)",
     [](CPersManufacturer& m) { EXPECT_NE(Wheel(m, ptShutter), nullptr); }},
    {"IntensityIsDimmer", R"(<model label="m"><part attribute="intensity"/></model>)",
     [](CPersManufacturer& m) { EXPECT_NE(Wheel(m, ptDimmer), nullptr); }},
    {"GoboRotationIsGobo", R"(<model label="m"><part attribute="Gobo rotation"/></model>)",
     [](CPersManufacturer& m) { EXPECT_NE(Wheel(m, ptGobo), nullptr); }},
    {"ParkedInCapitals", R"(<model label="m"><part attribute="PARKED"/><part type="PARKED"/></model>)",
     [](CPersManufacturer& m) { EXPECT_NE(Wheel(m, ptParked, 1), nullptr); }},
    {"UnknownPartsAreSkipped", R"(<model label="m"><part type="Dimmer2"/><part attribute="Wobble"/><part/></model>)",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetItem(0u)->GetCountWheel(), 0u); }},
    {"TwoDimmerPartsFeedOneWheel",
     R"(<model label="m"><part attribute="Dimmer"><range function="Control" offset="0"/></part>)"
     R"(<part attribute="Dimmer"><range function="Control LSB" offset="1"/></part></model>)",
     [](CPersManufacturer& m) {
         // The second dimmer part adds its range to the existing wheel. Gobo parts behave
         // differently, as the next row shows: there each part makes a wheel.
         EXPECT_EQ(m.GetItem(0u)->GetCountWheel(), 1u);
         EXPECT_EQ(Wheel(m, ptDimmer)->GetCountRange(), 2u);
     }},
    {"TwoGoboPartsMakeTwoWheels", R"(<model label="m"><part attribute="Gobo"/><part attribute="Gobo"/></model>)",
     [](CPersManufacturer& m) { EXPECT_EQ(m.GetItem(0u)->GetCountWheel(ptGobo), 2u); }},
    {"TimeOnlyOnWheelsThatTakeIt",
     R"(<model label="m"><part attribute="Lamp" time="2.25"/><part attribute="Dimmer" time="2"/></model>)",
     [](CPersManufacturer& m) {
         // 2.25 has an exact binary form, so comparing floats for equality is sound here.
         EXPECT_EQ(Wheel(m, ptLamp)->GetTime(), 2.25f);
         // The file says 2, but a dimmer takes no time and stays at 5.
         EXPECT_EQ(Wheel(m, ptDimmer)->GetTime(), 5.0f);
     }},
    {"LabelOnlyOnCustomWheels",
     R"(<model label="m"><part attribute="Custom" label="Wind"/><part attribute="Dimmer" label="x"/></model>)",
     [](CPersManufacturer& m) {
         EXPECT_EQ(Wheel(m, ptCustom)->GetLabel(), "Wind");
         // A label on a wheel that is not custom is ignored without failing the part.
         EXPECT_EQ(Wheel(m, ptDimmer)->GetLabel(), "");
     }},
    {"WhiteIsColdWhite", R"(<model label="m"><part attribute="Colour RGB"><range function="White"/></part></model>)",
     [](CPersManufacturer& m) { EXPECT_EQ(Range(m, ptColourMix, 0)->GetType(), rtColdWhite); }},
    {"RangeValuesAreTakenModulo256",
     R"(<model label="m"><part attribute="Dimmer"><range function="Control">0,300</range></part></model>)",
     [](CPersManufacturer& m) {
         EXPECT_EQ(Range(m, ptDimmer, 0)->GetMin(), 0);
         // 300 - 256 = 44. The value is wrapped, not limited to 255, so the range ends up shorter
         // than written.
         EXPECT_EQ(Range(m, ptDimmer, 0)->GetMax(), 44);
     }},
    {"ARangeWithoutOffsetTakesThePrevious",
     R"(<model label="m"><part attribute="Shutter"><range function="Closed" offset="3">0,9</range>)"
     R"(<range function="Linear">10,99</range></part></model>)",
     [](CPersManufacturer& m) {
         // The second range names no offset and takes the 3 of the one before it. The values are
         // its own.
         EXPECT_EQ(Range(m, ptShutter, 1)->GetOffset(), 3u);
         EXPECT_EQ(Range(m, ptShutter, 1)->GetMin(), 10);
     }},
    {"RangesThatAreNoNumbersKeepTheirValues",
     R"(<model label="m"><part attribute="Shutter"><range function="Closed" offset="3">7,9</range>)"
     R"(<range function="Linear" offset="abc">abc</range><range function="Pulse"/></part></model>)",
     [](CPersManufacturer& m) {
         // Range 1 has text that cannot be read, and range 2 has neither offset nor values. Both
         // end up with offset 3 and values 7 to 9 from the first range, so what is carried over
         // passes through range 1 unchanged.
         for (unsigned i : {1u, 2u}) {
             EXPECT_EQ(Range(m, ptShutter, i)->GetOffset(), 3u);
             EXPECT_EQ(Range(m, ptShutter, i)->GetMin(), 7);
             EXPECT_EQ(Range(m, ptShutter, i)->GetMax(), 9);
         }
     }},
    {"EmptyColourAndGoboElements",
     R"(<model label="m"><part attribute="Colour"><slot><COLOUR/></slot></part>)"
     R"(<part attribute="Gobo"><slot><gobo/></slot></part></model>)",
     [](CPersManufacturer& m) {
         // The tag is written in capitals and still makes a colour, so element names are matched
         // without regard to case. An empty colour is kept with an empty label.
         EXPECT_EQ(Wheel(m, ptColourFix)->GetItemSlot(0)->GetItemColour(0)->GetLabel(), "");
         // Unlike the colour, an empty gobo element leaves the slot without a gobo.
         EXPECT_EQ(Wheel(m, ptGobo)->GetItemSlot(0)->GetGobo(), nullptr);
     }},
    {"ModelsAreSorted", R"(<model label="BEAMER"/><model label="Beam 2"/><model label="beam"/>)",
     [](CPersManufacturer& m) {
         ASSERT_EQ(m.GetCount(), 3u);
         // Sorting ignores case: "beam" is the shortest common start, and the space in "Beam 2"
         // comes before the fifth letter of "BEAMER". Plain byte order would put "BEAMER" first.
         EXPECT_EQ(m.GetItem(0u)->GetLabel(), "beam");
         EXPECT_EQ(m.GetItem(1u)->GetLabel(), "Beam 2");
         EXPECT_EQ(m.GetItem(2u)->GetLabel(), "BEAMER");
     }},
};

// The last argument names each test after its row, so a failure shows the broken rule and not just
// an index.
INSTANTIATE_TEST_SUITE_P(Personalities, FileRules, testing::ValuesIn(c_file_rules),
                         [](const testing::TestParamInfo<SFileRule>& info) { return std::string(info.param.name); });

TEST_F(ReadFixture, MessagesOfTheReader) {
    CPersManufacturer* m = LoadModels(R"(<model label="a" class="Spotlight" matrix_mapping="zigzag">)"
                                      R"(<mode label="Std"/><mode label="STD"/></model><model/>)"
                                      R"(<model label="Model01"><mode/><mode label="01"/></model>)");
    // The model without a label is kept and given one, so all three survive.
    ASSERT_EQ(m->GetCount(), 3u);
    // An unknown class name is logged and leaves the class unknown. The model itself is still
    // loaded.
    EXPECT_EQ(m->GetItem("a")->GetForcedClass(), fcUnknown);
    // "STD" equals "Std" when case is ignored, so the second mode is refused and the first one
    // stays.
    EXPECT_EQ(m->GetItem("a")->GetCount(), 1u);
    // Unlabelled models and modes keep labels no other element of theirs uses.
    ASSERT_NE(m->GetItem("Model02"), nullptr);
    const CPersModel* numbered = m->GetItem("Model01");
    ASSERT_EQ(numbered->GetCount(), 2u);
    // The unlabelled mode comes first, yet it cannot be "01" because a later mode carries that
    // label. Labels given in the file therefore have to be known before numbers are handed out.
    EXPECT_EQ(numbered->GetItem(0u)->GetLabel(), "02");

    const std::vector<std::string> model = LogLines("Model");
    // ASSERT because four entries are indexed below. More lines may follow, so the count is a
    // lower bound.
    ASSERT_GE(model.size(), 4u);
    // The messages are compared letter by letter, spelling included, and in the order in which the
    // file gives rise to them.
    EXPECT_EQ(model[0], "ERROR: Invalide class \"Spotlight\".");
    EXPECT_EQ(model[1], "ERROR: Invalide matrix mapping \"zigzag\".");
    EXPECT_EQ(model[2], "ERROR: Mode \"STD\" already exists.");
    const std::string file = (User() / "Test.xml").string();
    // Here just the path is required, so the rest of the wording is free to change.
    EXPECT_NE(model[3].find(file), std::string::npos) << model[3];
    const std::vector<std::string> loader = LogLines("PersonalityManufacturer");
    ASSERT_EQ(loader.size(), 1u);
    EXPECT_NE(loader[0].find(file), std::string::npos) << loader[0];
    // The loader's single line has to name the invented label as well as the file, so that a user
    // can find the model concerned.
    EXPECT_NE(loader[0].find("Model02"), std::string::npos) << loader[0];
}

// A range whose "function" names no type, or that has none, is skipped with a
// message: it never takes the type of the range before it, and the ranges
// after it read as if it were not there.
TEST_F(ReadFixture, RangesWithoutAKnownFunctionAreSkippedWithAMessage) {
    // The snippet places bad ranges at three depths: in a wheel of the model, in a slot of a
    // mode's gobo wheel and in a cell of that mode. Good ranges follow some of them without an
    // offset, to show what they inherit.
    CPersManufacturer* m = LoadModels(
        R"(<model label="Spot"><part attribute="Shutter"><range function="Closed" offset="0">0,9</range>)"
        R"(<range function="Wobble" offset="1">10,99</range><range function="Linear">100,199</range></part>)"
        R"(<mode label="Basic"><part attribute="Gobo">)"
        R"(<slot><gobo>STD_OPEN</gobo><range function="On" offset="2">0,9</range><range offset="3">10,19</range></slot>)"
        R"(<slot><gobo>STD_OPEN</gobo><range function="Unknown" offset="2">20,29</range></slot></part>)"
        R"(<sub><part attribute="Dimmer"><range function="Nope" offset="4">0,255</range>)"
        R"(<range function="Control" offset="5">0,255</range><range function="">0,9</range></part></sub>)"
        R"(</mode></model>)");
    ASSERT_EQ(m->GetCount(), 1u);
    // In the layout below, each wheel is one text: type, offset after "@", then the values, with
    // brackets around the ranges of a slot. Linear has no offset and must show 0 from Closed, not
    // the 1 of the skipped Wobble. In the cell, the range with the empty function takes 5 from
    // Control, not the 4 of the skipped Nope.
    const CPersModel* model = m->GetItem(0u);
    // The writer's own names of the types 63 and 15, "Unknown" and the empty
    // text, are read as those types; the wheel refuses neither in a slot.
    EXPECT_EQ(RangeLayout(*model), (std::vector<std::string>{
                                       "Shutter Closed@0:0-9 Linear@0:100-199",
                                       "Gobo [ On@2:0-9 ] [ Unknown@2:20-29 ]",
                                       "Dimmer Control@5:0-255 @5:0-9",
                                   }));
    // Each message names manufacturer, model and mode, with "-" where the wheel belongs to the
    // model itself. The range in the cell is reported under the mode that holds the cell. An
    // absent function and an unknown one have different texts.
    EXPECT_EQ(LogLines("Model"), (std::vector<std::string>{
                                     R"(ERROR: Unknown range function "Wobble" in "Test" "Spot" "-"; range skipped.)",
                                     R"(ERROR: Range without a function in "Test" "Spot" "Basic"; range skipped.)",
                                     R"(ERROR: Unknown range function "Nope" in "Test" "Spot" "Basic"; range skipped.)",
                                 }));

    // A re-save writes no type the file did not give, and reads back quietly.
    auto document = SaveAndRead(m);
    // A handle can be followed through missing elements and gives null at the end. It points into
    // the document, which has to live as long as the handle is used.
    TiXmlHandle shutter = TiXmlHandle(FirstModel(*document)).FirstChildElement("part");
    EXPECT_STREQ(shutter.ChildElement("range", 0).ToElement()->Attribute("function"), "Closed");
    EXPECT_STREQ(shutter.ChildElement("range", 1).ToElement()->Attribute("function"), "Linear");
    // Just two ranges are written, so the skipped one has left no trace in the file.
    EXPECT_EQ(shutter.ChildElement("range", 2).ToElement(), nullptr);
    // Counted before the reload, so the comparison at the end sees messages from the second
    // reading alone.
    const size_t messages = LogLines("Model").size();
    // Reads the file that SaveAndRead has just written, so the save has to come first.
    CPersManufacturer* again = LoadFactory("Test", ReadFile(m_home / "saved.xml"));
    ASSERT_EQ(again->GetCount(), 1u);
    EXPECT_EQ(RangeLayout(*again->GetItem(0u)), RangeLayout(*model));
    EXPECT_EQ(LogLines("Model").size(), messages);
}

// Ranges keep their channels through a save and a load, and through a copy,
// wherever their wheel is and whatever channel their wheel's first range has.
TEST_F(ReadFixture, EveryRangeKeepsItsChannelThroughSaveLoadAndCopy) {
    // Offsets run out of order on purpose: the first wheel starts at 1 and then goes to 0, and the
    // mode's starts at 9 and goes to 8. Code that stored channels as a distance from the first
    // range would have to cope with negative steps, and 0 after 1 would be the first to go wrong.
    // Such ranges appear in the model, its cell, the mode and the mode's cell.
    CPersManufacturer* m =
        LoadModels(R"(<model label="Multi"><part attribute="Macro"><range function="On" offset="1">0,9</range>)"
                   R"(<range function="On" offset="0">10,19</range><range function="Off" offset="2">20,29</range>)"
                   R"(<range function="On" offset="3">30,39</range></part>)"
                   R"(<part attribute="Gobo"><range function="Index MSB" offset="7">0,255</range>)"
                   R"(<slot><gobo>STD_OPEN</gobo><range function="On" offset="4">0,9</range>)"
                   R"(<range function="Rotate CW" offset="5">0,127</range></slot>)"
                   R"(<slot><gobo>STD_OPEN</gobo><range function="On" offset="6">10,19</range></slot></part>)"
                   R"(<sub><part attribute="Macro"><range function="On" offset="2">0,9</range>)"
                   R"(<range function="On" offset="0">10,19</range></part></sub>)"
                   R"(<mode label="Ext"><part attribute="Macro"><range function="On" offset="9">0,9</range>)"
                   R"(<range function="On" offset="8">10,19</range></part>)"
                   R"(<sub><part attribute="Lamp"><range function="On" offset="1">0,9</range>)"
                   R"(<range function="Off" offset="0">10,19</range></part></sub></mode></model>)");
    ASSERT_EQ(m->GetCount(), 1u);
    CPersModel* model = m->GetItem(0u);
    // The order is part of the expectation: the model's wheels, then its cell, then the mode's
    // wheels and the mode's cell. A range set directly on a wheel stands before the bracketed
    // slots.
    const std::vector<std::string> layout{
        "Macro On@1:0-9 On@0:10-19 Off@2:20-29 On@3:30-39",
        "Gobo Index MSB@7:0-255 [ On@4:0-9 Rotate CW@5:0-127 ] [ On@6:10-19 ]",
        "Macro On@2:0-9 On@0:10-19",
        "Macro On@9:0-9 On@8:10-19",
        "Lamp On@1:0-9 Off@0:10-19",
    };
    EXPECT_EQ(RangeLayout(*model), layout);

    // Called for the file it writes. The parsed document it returns is not needed here.
    SaveAndRead(m);
    CPersManufacturer* again = LoadFactory("Test", ReadFile(m_home / "saved.xml"));
    ASSERT_EQ(again->GetCount(), 1u);
    EXPECT_EQ(RangeLayout(*again->GetItem(0u)), layout);
    // The layout covers just the ranges, while the digest extends the comparison to the model's
    // other data.
    EXPECT_EQ(again->GetItem(0u)->GetDigest(), model->GetDigest());

    CPersModel* copy = m->Add("Copy", -1, true);
    *copy = *model;
    // Assignment has to bring over wheels, slots, cells and modes together with their offsets, not
    // just the model's own fields.
    EXPECT_EQ(RangeLayout(*copy), layout);
    // Loading, saving, loading again and copying must all pass without a message about the model.
    EXPECT_EQ(LogLines("Model"), std::vector<std::string>());
}

TEST_F(ReadFixture, WritingRules) {
    // These values are chosen because the writer changes some of them: angles with fractions, a
    // time with two decimals, a second name for a range type and a gobo that cannot be found.
    CPersManufacturer* m = LoadModels(
        R"(<model label="m" angle_pan="179.6" angle_tilt="90.2" class="Scanner"><part attribute="Lamp" time="2.25"/>)"
        R"(<part attribute="Colour RGB"><range function="Cold White" offset="0">0,255</range></part>)"
        R"(<part attribute="Gobo"><slot><gobo>NO_SUCH_GOBO</gobo></slot></part>)"
        R"(<part attribute="Colour"><slot><colour>0x123456</colour><colour>Red</colour></slot></part></model>)");
    auto document = SaveAndRead(m);
    const TiXmlElement* model = FirstModel(*document);
    ASSERT_NE(model, nullptr);
    // Angles are written as rounded whole numbers, so 179.6 becomes 180 and 90.2 becomes 90. The
    // fraction is lost with the first save.
    EXPECT_STREQ(model->Attribute("angle_pan"), "180");
    EXPECT_STREQ(model->Attribute("angle_tilt"), "90");
    EXPECT_STREQ(model->Attribute("class"), "Scanner");
    // The handle wants a pointer that is not const. Nothing is changed through it.
    TiXmlHandle handle(const_cast<TiXmlElement*>(model));
    // One decimal is written. 2.25 lies exactly between 2.2 and 2.3 and comes out as 2.2, so a
    // writer that rounds halves up would fail here.
    EXPECT_STREQ(handle.ChildElement("part", 0).ToElement()->Attribute("time"), "2.2");
    // "Cold White" and "White" are read as the same type, and the writer has one name for it. The
    // longer name does not survive a save.
    EXPECT_STREQ(handle.ChildElement("part", 1).FirstChildElement("range").ToElement()->Attribute("function"), "White");
    // The name that was not found is not kept: the writer puts a fixed placeholder in its place.
    EXPECT_STREQ(
        handle.ChildElement("part", 2).FirstChildElement("slot").FirstChildElement("gobo").ToElement()->GetText(),
        "UNKNOWN_GOBO");
    TiXmlHandle colours = handle.ChildElement("part", 3).FirstChildElement("slot");
    // A colour given as a number is written as a number, and one given by name keeps its name.
    EXPECT_STREQ(colours.ChildElement("colour", 0).ToElement()->GetText(), "0x123456");
    EXPECT_STREQ(colours.ChildElement("colour", 1).ToElement()->GetText(), "Red");

    // 180 reads back as the default and is no longer written.
    CPersManufacturer* again = LoadFactory("Test", ReadFile(m_home / "saved.xml"));
    EXPECT_EQ(again->GetItem(0u)->GetAnglePan(), 180.0f);
    // The model is saved a second time, because the first file still carried the angle that the
    // rounding had turned into the default.
    auto second = SaveAndRead(again);
    EXPECT_EQ(FirstModel(*second)->Attribute("angle_pan"), nullptr);
}

TEST_F(ReadFixture, TextsSurviveTheWriter) {
    CPersManufacturer* m = LoadModels(R"(<model label="q"/>)");
    // Holds both kinds of quotes, markup characters, a control character and the literal text
    // "&#x41;". The last must come back as those six characters and not as the letter A, so its
    // ampersand has to be escaped on writing.
    const std::string alias = "say \"hi\" & <go> 'now' \x01 &#x41;";
    m->GetItem(0u)->SetAlias(alias, true);
    // Set after loading, so these texts first pass through the writer and not through the parser.
    m->GetItem(0u)->SetLabel("it's \"q\"", true);
    SaveAndRead(m);
    CPersManufacturer* again = LoadFactory("Test", ReadFile(m_home / "saved.xml"));
    ASSERT_EQ(again->GetCount(), 1u);
    EXPECT_EQ(again->GetItem(0u)->GetAlias(), alias);
    EXPECT_EQ(again->GetItem(0u)->GetLabel(), "it's \"q\"");
}

TEST_F(ReadFixture, AManufacturerWithoutModelsAndADefaultModel) {
    CPersManufacturer* empty = LoadModels("");
    auto document = SaveAndRead(empty);
    // With nothing to write, the file can still be read and simply contains no model.
    EXPECT_EQ(FirstModel(*document), nullptr);

    CPersManufacturer* plain = AddUser("Plain", Wrap("Plain", R"(<model label="x"/>)"));
    plain->LoadBlocking();
    auto saved = SaveAndRead(plain);
    const TiXmlElement* model = FirstModel(*saved);
    ASSERT_NE(model, nullptr);
    // The label is the one attribute written. Everything that still has its default is left out.
    EXPECT_EQ(model->FirstAttribute()->Next(), nullptr);
    ASSERT_NE(model->FirstChildElement(), nullptr);
    // The changelogs element is written although the model has no entries, and it is the only
    // child.
    EXPECT_STREQ(model->FirstChildElement()->Value(), "changelogs");
    EXPECT_EQ(model->FirstChildElement()->NextSiblingElement(), nullptr);
}

// Files that give no models, and files that are missing.
struct SBadFile {
    const char* name;
    // Empty means that there is to be no file at all, not a file without content.
    std::string content;
};

class BadFiles : public PersLibrary, public testing::WithParamInterface<SBadFile> {};

TEST_P(BadFiles, LoadWithoutModels) {
    CPersManufacturer* m = AddUser("Test", GetParam().content);
    // AddUser comes first so that the manufacturer is known to the library. Removing the file
    // afterwards gives a manufacturer whose file is gone by the time it loads.
    if (GetParam().content.empty()) {
        fs::remove(User() / "Test.xml");
    }
    m->LoadBlocking();
    // A failed read ends in the loaded state too, with no models, so that code waiting for this
    // state does not wait for ever.
    EXPECT_EQ(m->GetState(), pmsLoaded);
    EXPECT_EQ(m->GetCount(), 0u);
}

// A well-formed file is not enough: the root has to be "personalities", and the manufacturer
// inside must carry the expected label. Case counts here, as "test" does not pass for "Test",
// although references and model labels ignore it.
const SBadFile c_bad_files[] = {
    {"Missing", ""},
    {"NotXml", "this is no xml at all"},
    {"Truncated", Wrap("Test", R"(<model label="a"/>)").substr(0, 90)},
    {"NoPersonalities",
     R"(<?xml version="1.0" ?><library><manufacturer label="Test"><model label="a"/></manufacturer></library>)"},
    {"OtherManufacturer", Wrap("test", R"(<model label="a"/>)")},
    {"UnlabelledManufacturer", R"(<personalities><manufacturer><model label="a"/></manufacturer></personalities>)"},
};

// As with the file rules, the row's name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(Personalities, BadFiles, testing::ValuesIn(c_bad_files),
                         [](const testing::TestParamInfo<SBadFile>& info) { return std::string(info.param.name); });

} // namespace thread_manufacturer_test
