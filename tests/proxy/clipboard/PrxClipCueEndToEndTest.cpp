// Cues and cuelists copied whole from the mirrors of a real engine root,
// stepped by the mirror pump, and pasted back: the engine's new cuelist
// saves as the original does, a cue pasted into other targets lands on its
// own fixture's stream, and a change pasted cell by cell takes its value or
// palette.

#include "engine/action/Action.h"
#include "engine/action/ActionTask.h"
#include "engine/common/Options.h"
#include "engine/core/FileManager.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueChange.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/PlaybackManager.h"
#include "proxy/ProxyEndToEnd.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxAction.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCuelist.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <vector>

namespace prx_clip_cue_end_to_end_test {

// Target labels with quotes, blanks and bytes beyond ASCII.
const std::string c_spot = "Spot \"1\"";
const std::string c_wash = "Wash \xc3\xa9 2";

// The element as the show file writes it, without its label, in
// xmllint's canonical form.
std::string Canonical(CCuelist& cuelist) {
    TiXmlElement element("cuelist");
    cuelist.Save(&element);
    element.RemoveAttribute("label");
    return CanonicalXml(element);
}

// Every change's own times, palette and value, stream by stream.
std::string OwnTimes(const CCuelist& cuelist) {
    std::string text;
    for (unsigned c = 0; c < cuelist.GetCountCue(); ++c) {
        const CCue* cue = cuelist.GetItemCue(c);
        for (unsigned s = 0; s < cue->GetCount(); ++s) {
            text += "|";
            const CCueStream* stream = cue->GetItem(s);
            for (unsigned k = 0; k < stream->GetCount(); ++k) {
                const CCueChange* change = stream->GetItem(k);
                text += " " + std::to_string(change->GetAttribute()) + ":" + change->GetOwnDelay().GetString() + "/" +
                        change->GetOwnFadeIn().GetString() + "/" + change->GetOwnFadeOut().GetString() + "/" +
                        std::to_string(change->GetPaletteIndex()) + "=" + change->GetArgument().SaveToString();
            }
        }
    }
    return text;
}

void SetOwnTimes(CCueChange* change, double delay, double in, double out) {
    change->SetDelay(CTime(delay));
    change->SetFadeIn(CTime(in));
    change->SetFadeOut(CTime(out));
}

class PrxClipCueEndToEnd : public CProxyEndToEnd {
protected:
    void SetUp() override {
        CProxyEndToEnd::SetUp();
        StartPumped();
        m_engine->GetPlaybackManager()->Clear();
        Run();
    }

    CCueManager& Cues() const { return *m_engine->GetCueManager(); }
    CPrxCueManager& Mirrors() const { return *m_root->GetCueManager(); }

    // "Show": two targets and three cues with conditions, times, labels and
    // a link; changes with times of their own, one on palette 2 (which the
    // show does not hold), a cue action of two tasks, and every setting
    // away from its default.
    CCuelist* Record() {
        CCuelist* show = Cues().Add("Show", -1, false);
        show->SetRepeat(rpBounce);
        show->SetPrecedence(prHtp);
        show->SetChase(true);
        show->SetReleaseTime(CTime(2.5), true);
        show->SetTempoDivider(td1_4);
        show->AddTarget(c_spot, false);
        show->AddTarget(c_wash, false);
        for (unsigned i = 0; i < 3; ++i) {
            CCue* cue = show->AddCue(i, false, false);
            cue->SetLabel("Cue " + std::to_string(i));
            cue->SetWait(CTime(0.5 * i));
            cue->SetDelay(CTime(0.25 * i), false);
            cue->SetFadeIn(CTime(1.0 + i), false);
            cue->SetFadeOut(CTime(2.0 + i), false);
            cue->SetCondition(static_cast<TCueCondition>(i % 3));
        }
        CCue* first = show->GetItemCue(0);
        CCueChange* dimmer = first->GetItem(0u)->Add(atDimmer, false);
        dimmer->SetArgument(CArg(0.5f));
        SetOwnTimes(dimmer, 0.25, 1.5, 2.5);
        CCueChange* zoom = first->GetItem(1u)->Add(atZoom, false);
        zoom->SetArgument(CArg(0.75f));
        zoom->SetPaletteIndex(2);
        SetOwnTimes(zoom, 0.0, 3.0, 0.5);
        first->GetItem(1u)->Add(atIris, false)->SetArgument(CArg(0.125f));
        show->GetItemCue(1)->SetLink(CCueNumber(1, 0));
        show->GetItemCue(2)->GetItem(0u)->Add(atDimmer, false)->SetArgument(CArg(1.0f));
        CAction* action = first->GetAction();
        action->Add(attTempo)->SetParameter1(CArg(0.5f));
        action->Add(attPlaybackFader)->SetParameter2(CArg(0.25f));
        Run();
        return show;
    }

    // Copied as the cuelist manager window copies it.
    CPrxClipCueList CopyList(unsigned index) {
        CPrxClipboard clipboard;
        CPrxClip clip;
        clip = *Mirrors().GetItem(index);
        clipboard.Add(clip);
        return clipboard.GetItem(0).GetCueList();
    }
};

TEST_F(PrxClipCueEndToEnd, ACopiedCuelistPastesAsTheOriginalSaves) {
    CCuelist* show = Record();
    const std::string saved = Canonical(*show);
    const std::string times = OwnTimes(*show);
    ASSERT_NE(saved.find("palette=\"2\""), std::string::npos);
    const CPrxClipCueList copy = CopyList(0);
    EXPECT_EQ(copy.GetTargets(), (std::vector<std::string>{c_spot, c_wash}));
    EXPECT_EQ(copy.GetTempoDivider(), td1_4);
    ASSERT_EQ(copy.GetCues().size(), 3u);
    const CPrxClipCueChange* zoom = copy.GetCues()[0].GetItem(1)->GetItem(0);
    EXPECT_EQ(zoom->GetPaletteIndex(), 2);
    EXPECT_EQ(zoom->GetFadeIn(), CTime(3.0));
    // The engine numbers a pasted cue; no number travels.
    EXPECT_EQ(copy.GetCues()[1].GetNumber(), CCueNumber());

    Mirrors().Add(-1, {copy});
    Run();
    ASSERT_EQ(Cues().GetCount(), 2u);
    CCuelist* pasted = Cues().GetItem(1u);
    EXPECT_EQ(Canonical(*pasted), saved);
    EXPECT_EQ(OwnTimes(*pasted), times);
    EXPECT_EQ(pasted->GetTempoDivider(), td1_4);

    m_root->Undo();
    Run();
    EXPECT_EQ(Cues().GetCount(), 1u);

    // Each paste starts from the snapshot: changing one leaves the other.
    Mirrors().Add(-1, {copy});
    Run();
    Mirrors().Add(-1, {copy});
    Run();
    ASSERT_EQ(Cues().GetCount(), 3u);
    CCueStream* first = Cues().GetItem(1u)->GetItemCue(0)->GetItem(0u);
    ASSERT_EQ(first->GetCount(), 1u);
    first->GetItem(0u)->SetArgument(CArg(0.0f));
    Cues().GetItem(1u)->GetItemCue(1)->SetLabel("Changed");
    EXPECT_EQ(Canonical(*Cues().GetItem(2u)), saved);
    EXPECT_EQ(OwnTimes(*Cues().GetItem(2u)), times);
}

// What the paste set is in the show file: saved and loaded again, the pasted
// cuelist is still the original's copy, its changes' own times included.
TEST_F(PrxClipCueEndToEnd, APastedCuelistSurvivesASaveAndALoad) {
    CCuelist* show = Record();
    const std::string saved = Canonical(*show);
    const std::string times = OwnTimes(*show);
    Mirrors().Add(-1, {CopyList(0)});
    Run();
    ASSERT_EQ(Cues().GetCount(), 2u);
    // Saving sorts the changes, as it sorted the original's.
    ASSERT_EQ(Canonical(*Cues().GetItem(1u)), saved);
    ASSERT_EQ(OwnTimes(*Cues().GetItem(1u)), times);

    // The pump runs no engine cycle: the file manager is clocked here, the
    // start's load of the missing last show first.
    CFileManager& files = *m_engine->GetFileManager();
    const auto finish = [&files] {
        for (unsigned cycle = 0; files.IsLoading() && cycle < 100; ++cycle) {
            files.WaitForDocument();
            files.OnClock(0.025f);
        }
        ASSERT_FALSE(files.IsLoading());
    };
    finish();
    const std::filesystem::path file = CApp::GetPathApplicationData() / "pasted.xml";
    m_engine->GetOptions()->SetLastSaved(file);
    ASSERT_TRUE(files.Save());
    const CCuelist* pasted = Cues().GetItem(1u);
    files.Load(file, true);
    ASSERT_TRUE(files.IsLoading());
    finish();
    Run();
    ASSERT_EQ(Cues().GetCount(), 2u);
    ASSERT_NE(Cues().GetItem(1u), pasted);
    EXPECT_EQ(Canonical(*Cues().GetItem(1u)), saved);
    EXPECT_EQ(OwnTimes(*Cues().GetItem(1u)), times);
}

// The mirror of every change holds the engine's own times once settled.
TEST_F(PrxClipCueEndToEnd, ChangeMirrorsHoldTheEnginesOwnTimes) {
    CCuelist* show = Record();
    CCueChange* dimmer = show->GetItemCue(0)->GetItem(0u)->GetItem(0u);
    const CPrxCueChange* mirror = Mirrors().GetItem(0u)->GetItemCue(0)->GetItem(0u)->GetItem(0u);
    EXPECT_EQ(mirror->GetDelay(), CTime(0.25));
    EXPECT_EQ(mirror->GetFadeIn(), CTime(1.5));
    EXPECT_EQ(mirror->GetFadeOut(), CTime(2.5));
    dimmer->SetFadeOut(CTime(4.0));
    Run();
    EXPECT_EQ(mirror->GetFadeOut(), CTime(4.0));
    // An untouched change answers the engine's default of its own.
    const CPrxCueChange* iris = Mirrors().GetItem(0u)->GetItemCue(0)->GetItem(1u)->GetItem(1u);
    EXPECT_EQ(iris->GetDelay(), show->GetItemCue(0)->GetItem(1u)->GetItem(1u)->GetOwnDelay());
}

// The cue's action travels with the cue: its two tasks, types and
// parameters, land in the pasted cue's action.
TEST_F(PrxClipCueEndToEnd, ACueActionTravelsWithItsCue) {
    CCuelist* show = Record();
    CPrxClip clip;
    clip = *Mirrors().GetItem(0u)->GetItemCue(0);
    const CPrxClipAction& action = clip.GetCue().GetAction();
    ASSERT_EQ(action.GetCount(), 2u);
    EXPECT_EQ(action.GetItem(0).GetType(), attTempo);
    EXPECT_EQ(action.GetItem(1).GetParameter2(), CArg(0.25f));
    Mirrors().GetItem(0u)->AddCue(clip.GetCue(), -1);
    Run();
    ASSERT_EQ(show->GetCountCue(), 4u);
    const CAction* pasted = show->GetItemCue(3)->GetAction();
    ASSERT_EQ(pasted->GetCount(), 2u);
    EXPECT_EQ(pasted->GetItem(0u)->GetType(), attTempo);
    EXPECT_EQ(pasted->GetItem(0u)->GetParameter1(), CArg(0.5f));
    EXPECT_EQ(pasted->GetItem(1u)->GetType(), attPlaybackFader);
    EXPECT_EQ(pasted->GetItem(1u)->GetParameter2(), CArg(0.25f));
}

// A cue of a cuelist on Y pasted into cuelists on X, Y and on y, X: the
// changes go to Y's stream (labels match without regard to case) with
// their values, times and palettes; the other stream stays empty.
TEST_F(PrxClipCueEndToEnd, APastedCueGoesToItsOwnTargets) {
    CCuelist* source = Cues().Add("Source", -1, false);
    source->AddTarget("Y", false);
    CCue* cue = source->AddCue(0, false, false);
    CCueChange* dimmer = cue->GetItem(0u)->Add(atDimmer, false);
    dimmer->SetArgument(CArg(0.5f));
    SetOwnTimes(dimmer, 0.5, 1.5, 2.5);
    CCueChange* zoom = cue->GetItem(0u)->Add(atZoom, false);
    zoom->SetPaletteIndex(4);
    SetOwnTimes(zoom, 1.0, 0.0, 0.0);
    const std::string values = OwnTimes(*source);
    const struct {
        std::vector<std::string> targets;
        unsigned own;
    } cases[] = {{{"X", "Y"}, 1}, {{"y", "X"}, 0}};
    for (const auto& c : cases) {
        CCuelist* into = Cues().Add("Into", -1, false);
        for (const std::string& target : c.targets) {
            into->AddTarget(target, false);
        }
        into->AddCue(0, false, false);
    }
    Run();
    CPrxClip clip;
    clip = *Mirrors().GetItem(0u)->GetItemCue(0);
    for (unsigned l = 0; l < std::size(cases); ++l) {
        Mirrors().GetItem(l + 1)->AddCue(clip.GetCue(), -1);
        Run();
        const CCuelist* into = Cues().GetItem(l + 1);
        ASSERT_EQ(into->GetCountTarget(), 2u) << l;
        ASSERT_EQ(into->GetCountCue(), 2u) << l;
        const CCue* pasted = into->GetItemCue(1);
        ASSERT_EQ(pasted->GetCount(), 2u);
        const unsigned own = cases[l].own;
        EXPECT_EQ(pasted->GetItem(1 - own)->GetCount(), 0u) << l;
        const CCueStream* stream = pasted->GetItem(own);
        ASSERT_EQ(stream->GetCount(), 2u) << l;
        EXPECT_EQ(stream->GetItem(0u)->GetArgument(), CArg(0.5f));
        EXPECT_EQ(stream->GetItem(0u)->GetOwnFadeOut(), CTime(2.5));
        EXPECT_EQ(stream->GetItem(1u)->GetPaletteIndex(), 4);
        EXPECT_EQ(stream->GetItem(1u)->GetOwnDelay(), CTime(1.0));
    }
}

// Cell by cell, as the cue window pastes: onto a change of the attribute
// a plain snapshot gives its value and one on a palette its palette; a
// stream without the attribute takes both, value first.
TEST_F(PrxClipCueEndToEnd, AChangePastedIntoACellTakesItsValueOrPalette) {
    CCuelist* show = Record();
    const CPrxCue* first = Mirrors().GetItem(0u)->GetItemCue(0);
    const CPrxClipCueChange plain(*first->GetItem(0u)->GetItem(0u));
    const CPrxClipCueChange palette(*first->GetItem(1u)->GetItem(0u));
    EXPECT_EQ(plain.GetDelay(), CTime(0.25));
    CPrxCuelist* mirror = Mirrors().GetItem(0u);
    mirror->GetItemCue(2)->GetItem(0u)->Add(plain);
    mirror->GetItemCue(1)->GetItem(1u)->Add(palette);
    Run();
    const CCueChange* value = show->GetItemCue(2)->GetItem(0u)->GetItem(0u);
    EXPECT_EQ(value->GetArgument(), CArg(0.5f));
    EXPECT_EQ(value->GetPaletteIndex(), -1);
    const CCueChange* referred = show->GetItemCue(1)->GetItem(1u)->GetItemAttribute(atZoom);
    ASSERT_NE(referred, nullptr);
    EXPECT_EQ(referred->GetPaletteIndex(), 2);
    EXPECT_EQ(referred->GetArgument(), CArg(0.75f));
}

// Copies of mirrors that are still filling paste what they held; a stream
// copied over one of more changes keeps only the mirror's.
TEST_F(PrxClipCueEndToEnd, CopiesTakeWhatTheMirrorsHold) {
    Record();
    const CPrxCue* first = Mirrors().GetItem(0u)->GetItemCue(0);
    CPrxClipCueStream stream("Old", {CPrxClipCueChange(), CPrxClipCueChange(), CPrxClipCueChange(), CPrxClipCueChange(),
                                     CPrxClipCueChange()});
    stream = *first->GetItem(1u);
    EXPECT_EQ(stream.GetLabel(), c_wash);
    EXPECT_EQ(stream.GetCount(), 2u);
    EXPECT_EQ(stream.GetItem(1)->GetAttribute(), atIris);
    CPrxCueStream orphan(nullptr);
    EXPECT_EQ(CPrxClipCueStream(orphan).GetLabel(), "unknown");
    CPrxCuelist filling(nullptr);
    const CPrxClipCueList empty(filling);
    CCmdMacro macro;
    empty.SetCommands(macro, 0);
    EXPECT_EQ(macro.GetCount(), 5u);
}

} // namespace prx_clip_cue_end_to_end_test
