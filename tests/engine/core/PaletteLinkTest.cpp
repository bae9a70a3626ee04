/*
 * Checks that a cue or the programmer follows a palette it is linked to, by editing the palette
 * and reading the resulting channel value. The palette's change is held by pointer and edited
 * while the link is in use, and time is advanced by hand through Step or OnClock before each
 * reading. Cues also get a direct value that differs from the palette's, so a lost link shows up
 * as a wrong channel value. One test sends a recorded palette through an XML file first.
 */
#include "engine/programmer/Palette.h"

#include "engine/core/CueTestSupport.h"
#include "engine/core/PaletteTestSupport.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/SelectionFixture.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <cstdlib>

namespace {

// A spot whose gobo wheel has four slots that name no gobo, on channel 1.
const char* const c_gobo_models = R"(
    <model label="Spot" alias="Spot" class="Yoke spot">
        <part attribute="Gobo">
            <slot><range function="On" offset="0">0,9</range></slot>
            <slot><range function="On" offset="0">10,19</range></slot>
            <slot><range function="On" offset="0">20,29</range></slot>
            <slot><range function="On" offset="0">30,39</range></slot>
        </part>
    </model>)";

// Palettes seen through running cuelists.
class PaletteLink : public CueTest {
protected:
    CPaletteManager& Palettes() { return *m_engine->GetPaletteManager(); }
    CProgrammer& Programmer() { return *m_engine->GetProgrammer(); }
    // The cue's output after one step of the given length.
    unsigned Step(CCue* cue, double seconds, unsigned channel) {
        // Time has to advance before the targets are output, or the channel would still show the
        // state before this step.
        cue->Run(seconds, 1.0f);
        cue->GetCuelist()->DoOutputTargets(1.0f, 0.0f);
        return Channel(0, channel);
    }
};

TEST_F(PaletteLink, EditingAPaletteMovesARunningFadeOnTheNextCycle) {
    CFixture* wash = AddWash(0, 1);
    CPaletteChange* zoom = Palettes().GetItem(3)->Add(wash->GetLabel(), -1, true)->Add(atZoom, true);
    zoom->SetArgument(CArg(0.2f));
    CCuelist* list = AddCuelist();
    CCue* cue = list->AddCue(0, false, true);
    Times(cue, 0.0, 2.0, 2.0);
    // The direct value 0.0 must lose to the palette. If it were used, the first reading would be
    // about 64 (0.25 * 255) instead of 89 (0.35 * 255).
    Set(cue, wash, atZoom, CArg(0.0f))->SetPaletteIndex(3);
    list->Jump(0, false);
    // Halfway from the zoom's default 0.5 towards the palette's 0.2.
    EXPECT_NEAR(Step(cue, 1.0, 2), 89, 1);
    // The edit must not restart the fade: 1.025 of 2 seconds have passed, hence the 0.5125 below,
    // and the start stays at 0.5.
    zoom->SetArgument(CArg(1.0f));
    // The next cycle fades towards the edited value: 0.5 + 0.5 * 0.5125.
    EXPECT_NEAR(Step(cue, 0.025, 2), 193, 1);
    // The end of the fade is the edited value.
    EXPECT_EQ(Step(cue, 2.0, 2), 255u);
}

TEST_F(PaletteLink, AnUntaggedGoboSlotSurvivesRecordingTheFileAndRecall) {
    WriteFile(User() / "Gobos.xml", Wrap("Gobos", c_gobo_models));
    CPersManufacturer* gobos = Library().Add("Gobos", true, true);
    gobos->LoadBlocking();
    CPersModel* model = gobos->GetItem("Spot");
    ASSERT_NE(model, nullptr);
    CFixture* spot = Fixtures().Add(CPersonality(gobos, model, model->GetItem(0u)), std::string(), -1, true);
    spot->SetAddress(Address(0, 1), true);

    // Two steps of the gobo wheel: slot 2, an index without a tag.
    m_engine->GetSelectionFixture()->Set(std::vector<CFixtureSub*>{spot});
    m_engine->GetDashboardProgrammer()->SetPage(ppGobo);
    Programmer().IncrementWheel(0, atGobo1, 1, false);
    Programmer().IncrementWheel(0, atGobo1, 1, false);
    ASSERT_EQ(Programmer().GetItem(spot)->GetItem(atGobo1)->GetArgument().GetUnsigned(), 2u);
    Palettes().GetItem(5)->Add();
    // With the programmer emptied, the gobo value checked from here on has to come from the
    // palette.
    Programmer().Reset();
    const CPaletteChange* recorded = Palettes().GetItem(5)->GetItem(spot)->GetItemByAttribute(atGobo1);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->GetArgument().GetType(), arUnsigned);

    const std::string path = std::string(std::getenv("HOME")) + "/gobo.xml";
    {
        // LinkEndChild hands the section to the document, which frees it at the end of this scope.
        TiXmlDocument document;
        TiXmlElement* section = new TiXmlElement("palettes");
        document.LinkEndChild(section);
        Palettes().Save(section);
        ASSERT_TRUE(document.SaveFile(path));
    }
    // Emptying the bank makes sure that what slot 5 holds after loading was read from the file.
    Palettes().New();
    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(path));
    Palettes().Load(document.FirstChildElement("palettes"));
    ASSERT_NE(Palettes().GetItem(5)->GetItem(spot), nullptr);

    CCuelist* list = AddCuelist();
    CCue* cue = list->AddCue(0, false, true);
    Times(cue, 0.0, 0.0, 0.0);
    // The direct value names slot 0, whose range starts at 0; the palette's slot 2 starts at 20,
    // so an output of 20 proves the recall.
    Set(cue, spot, atGobo1, CArg(0u))->SetPaletteIndex(5);
    list->Jump(0, false);
    EXPECT_EQ(Step(cue, 0.025, 1), 20u);
}

TEST_F(PaletteLink, ALoadedPaletteDrivesTheProgrammerUntilItsValueGoes) {
    CFixture* wash = AddWash(0, 1);
    CPaletteChange* zoom = Palettes().GetItem(4)->Add(wash->GetLabel(), -1, true)->Add(atZoom, true);
    zoom->SetArgument(CArg(0.2f));
    m_engine->GetSelectionFixture()->Set(std::vector<CFixtureSub*>{wash});
    Palettes().GetItem(4)->Load();
    const CProgrammerChange* linked = Programmer().GetItem(wash)->GetItem(atZoom);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetPalette(), zoom);
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 2), 51u, 1);
    // There is no second Load: the link alone has to carry the edit to the next clock, 0.6 * 255 =
    // 153.
    zoom->SetArgument(CArg(0.6f));
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 2), 153u, 1);

    // Emptying the palette leaves the programmer its last value.
    Palettes().GetItem(4)->Clear();
    // The programmer's change outlives the palette's, so both forms of the link must go. The index
    // becomes -1 because 0 is a valid palette.
    EXPECT_EQ(linked->GetPalette(), nullptr);
    EXPECT_EQ(linked->GetPaletteIndex(), -1);
    Programmer().OnClock(0.025f);
    EXPECT_NEAR(Channel(0, 2), 153u, 1);
}

} // namespace
