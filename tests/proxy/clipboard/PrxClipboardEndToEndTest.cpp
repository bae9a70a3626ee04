// The clipboard against a real engine root without its thread (and once
// with it): items of every kind filled from the mirrors of a small show,
// universes cut and pasted back, fixtures copied and pasted at the front,
// a playback's settings carried to another and group snapshots pasted
// through the group manager mirror.

#include "TestSupport.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/CueStream.h"
#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/MatrixLayer.h"
#include "engine/matrix/Pattern.h"
#include "engine/matrix/PatternManager.h"
#include "engine/matrix/PatternPage.h"
#include "engine/personality/PersManager.h"
#include "engine/personality/PersManufacturer.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/universe/Universe.h"
#include "engine/universe/UniverseManager.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyEndToEnd.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxProgrammer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace prx_clipboard_end_to_end_test {

namespace fs = std::filesystem;
using R = TCmdRecepient;
using C = TCmdCommand;

// A factory mover whose colour is mixed without a dimmer of its own, so
// that it takes inverted pan and the virtual dimmer alike.
constexpr const char* c_factory_file = R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?>
<personalities>
    <manufacturer label="Tessera" revision="1">
        <model label="Mover RGB">
            <part attribute="Position">
                <range function="Pan" offset="0">0,255</range>
                <range function="Tilt" offset="1">0,255</range>
            </part>
            <part attribute="Colour RGB">
                <range function="Red" offset="2">0,255</range>
                <range function="Green" offset="3">0,255</range>
                <range function="Blue" offset="4">0,255</range>
            </part>
        </model>
    </manufacturer>
</personalities>
)";

// How the engine's show file writes a universe.
std::string UniverseXml(const CUniverse& universe) {
    // Saves under a fixed element name and returns the printed text, so two universes compare
    // equal only if their names, values and order in the XML match. The returned string is a copy,
    // because CStr points into the printer, which ends with this function.
    TiXmlElement element("universe");
    universe.Save(&element);
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}

// The values a universe snapshot carries, as one text.
std::string Settings(const CBaseUniverse& universe) {
    // Takes the common base, so an engine universe, its mirror and a clipboard snapshot can be
    // compared with one another. Flags print as 0 or 1. A property that is not listed here goes
    // unnoticed by the tests that compare through this text, so a new universe setting has to be
    // added.
    return universe.GetLabel() + "|" + universe.GetConnection().GetString() + "|" + universe.GetArtNetIp().GetString() +
           "|" + std::to_string(universe.GetArtNetSubUni()) + "|" + std::to_string(universe.GetArtNetEnabled()) + "|" +
           std::to_string(universe.GetsAcnEnabled()) + "|" + std::to_string(universe.GetsAcnUniverse()) + "|" +
           std::to_string(universe.GetMaster());
}

// Three universes as the cut takes them: one without Art-Net, one sending
// sACN on universe 7 to a device output, and one with every default but its
// label.
void SetThreeUniverses(CPrxUniverseManager& mirrors, unsigned first) {
    // The universes at first, first + 1 and first + 2 must exist already, because the mirrors
    // returned are used without a check. The setters work on the mirrors, so callers must let the
    // commands travel before they read the engine.
    CPrxUniverse* dark = mirrors.GetItem(first);
    dark->SetLabel("Dark");
    dark->SetArtNetEnabled(false);
    dark->SetArtNetIp(CIpAddress("127.0.0.10"));
    dark->SetArtNetSubUni(1, 2);
    dark->SetMaster(false);
    CPrxUniverse* sacn = mirrors.GetItem(first + 1);
    sacn->SetLabel("Stream");
    sacn->SetArtNetEnabled(true);
    sacn->SetsAcnEnabled(true);
    sacn->SetsAcnUniverse(7);
    sacn->SetConnection(CConnection(CIpAddress("127.0.0.20")));
    mirrors.GetItem(first + 2)->SetLabel("Plain");
}

// Cut as the universe window does: clear, one item per universe, then the
// removal of all of them in one macro.
void CutUniverses(CPrxClipboard& clipboard, CPrxUniverseManager& mirrors, unsigned first, unsigned count) {
    // An observer is told of the Clear even when the clipboard was empty, so a cut of three
    // universes gives 1 + 3 = 4 notices.
    clipboard.Clear();
    // One item serves for the whole loop. That works because Add stores a copy, so the next
    // assignment does not touch what was added before.
    CPrxClip item;
    std::vector<CPrxUniverse*> cut;
    for (unsigned u = first; u < first + count; ++u) {
        item = *mirrors.GetItem(u);
        clipboard.Add(item);
        // Only collects the pointers. The removal waits until the loop is over, so the snapshots
        // are taken and the indexes read while the list is still complete.
        cut.push_back(mirrors.GetItem(u));
    }
    mirrors.Remove(cut);
}

// Paste as the universe window does: every universe item, in order.
void PasteUniverses(const CPrxClipboard& clipboard, CPrxUniverseManager& mirrors) {
    std::vector<CPrxClipUniverse> snapshots;
    for (unsigned i = 0; i < clipboard.GetCount(); ++i) {
        const CPrxClip item = clipboard.GetItem(i);
        // The kind has to be asked first, because GetUniverse also answers for items of another
        // kind, with a default universe or one left from an earlier assignment.
        if (item.GetType() == ctUniverse) {
            snapshots.push_back(item.GetUniverse());
        }
    }
    // Also called with an empty list when the clipboard holds no universe.
    // CutUniversesPasteBackAsTheyWere checks that nothing is sent then.
    mirrors.Add(snapshots);
}

// Sets up an engine (m_engine) and its mirror root (m_root) in one thread. Changes made on one
// side are seen on the other after Run(), so the tests call it between a change and the check that
// depends on it.
class PrxClipboardEndToEnd : public CProxyEndToEnd {
protected:
    // The order matters: the library path is asked of the engine, so the engine comes first, and
    // the personality files are in place before the mirror and the pump start.
    void SetUp() override {
        CProxyEndToEnd::SetUp();
        // Both poll times are static and outlive a single test, so they are set here and set back
        // in TearDown to keep tests independent of their order.
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CPrxPersModel::i_poll_time = 0.0f;
        MakeEngine();
        const fs::path library = m_engine->GetPersonalityManager()->GetPath();
        // With an empty path the folders below would be made relative to the working directory. A
        // fatal failure in SetUp also keeps the test body from running.
        ASSERT_FALSE(library.empty());
        fs::create_directories(library / "Factory");
        fs::create_directories(library / "User");
        // The stream is a temporary, closed at the end of this statement, so the file is
        // completely written before anything reads it.
        std::ofstream(library / "Factory" / "Tessera.xml") << c_factory_file;
        // Without an overwrite option copy_file fails if the target exists, so the library folder
        // has to be a new one for each test.
        fs::copy_file(TestDataPath("personalities/Acme.xml"), library / "User" / "Acme.xml");
        StartMirror();
        StartPump();
        // Done on the engine side and followed by Run, so that the playback mirrors have caught up
        // before the test body begins.
        m_engine->GetPlaybackManager()->Clear();
        Run();
    }
    void TearDown() override {
        // The base goes first, so that the mirrors are taken down before the shared poll times are
        // set back.
        CProxyEndToEnd::TearDown();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CPrxPersModel::i_poll_time = 0.0f;
    }

    // The model of that manufacturer, loaded on both sides.
    CPrxPersonality Model(const std::string& manufacturer, const std::string& model) {
        // Finds the manufacturer by label in the engine's library and uses the same index m for
        // the mirror, which relies on both lists having the same order.
        CPersManager* library = m_engine->GetPersonalityManager();
        for (unsigned m = 0; m < library->GetCount(); ++m) {
            if (library->GetItem(m)->GetLabel() != manufacturer) {
                continue;
            }
            CPrxPersManufacturer* maker = m_root->GetPersonalityManager()->GetItem(m);
            maker->Load();
            // Loading is asked for through the mirror but awaited on the engine. Up to 20000
            // rounds with a pause of at least 1 ms bound the wait to roughly 20 seconds or more.
            // Running out is not reported here; a model that is then not found leads to the
            // failure at the end.
            for (int i = 0; i < 20000 && library->GetItem(m)->GetState() != pmsLoaded; ++i) {
                m_pump->Round();
                SDL_Delay(1);
            }
            // The engine's state says loaded, but the mirror learns of the models only through the
            // messages this Run delivers.
            Run();
            for (unsigned i = 0; i < maker->GetCount(); ++i) {
                if (maker->GetItem(i)->GetLabel() == model) {
                    return CPrxPersonality(maker, maker->GetItem(i), nullptr);
                }
            }
        }
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one. So the failure is recorded and an empty personality handed back, which the caller
        // can test with IsValid.
        ADD_FAILURE() << "no model " << manufacturer << " " << model;
        return CPrxPersonality();
    }
    CPrxPersonality Mover() { return Model("Tessera", "Mover RGB"); }
    CPrxPersonality UserPar() { return Model("Acme", "Par"); }

    // Exactly `count` universes, through the mirrors.
    void Universes(unsigned count) {
        // Counts the mirrors, whose number follows the engine's answer. Without the Run in the
        // loop the count would not move and the loop would go on adding. At most one of the two
        // loops has work to do.
        while (UniverseMirrors().GetCount() < count) {
            UniverseMirrors().Add();
            Run();
        }
        while (UniverseMirrors().GetCount() > count) {
            // Takes the last universe away, so those in front keep their indexes.
            UniverseMirrors().Remove(UniverseMirrors().GetItem(UniverseMirrors().GetCount() - 1));
            Run();
        }
    }

    // These accessors come in pairs: the names with Mirrors lead to the proxy side under m_root,
    // while EngineUniverses, Patch and Playbacks lead to the engine. A test typically changes one
    // side, calls Run and checks the other.
    CPrxUniverseManager& UniverseMirrors() const { return *m_root->GetUniverseManager(); }
    CUniverseManager& EngineUniverses() const { return *m_engine->GetUniverseManager(); }
    CPrxFixtureManager& FixtureMirrors() const { return *m_root->GetFixtureManager(); }
    CFixtureManager& Patch() const { return *m_engine->GetFixtureManager(); }
    CPrxPlaybackManager& PlaybackMirrors() const { return *m_root->GetPlaybackManager(); }
    CPlaybackManager& Playbacks() const { return *m_engine->GetPlaybackManager(); }

    // TakeCodes hands out the recorded codes and starts over, so an expectation covers only the
    // notices since the last take. As a member it outlives the clipboards it watches, which are
    // locals of the tests.
    CRecordingObserver m_observer;
};

// One row per kind: each source sets its kind and replaces its own member
// only; the getters read the members whatever the kind.
TEST_F(PrxClipboardEndToEnd, EachKindFillsItsOwnMemberOnly) {
    // The objects made from here on get labels and contents unlike those of new ones, so that a
    // copied member can be told from an untouched one further down.
    const CPrxPersonality mover = Mover();
    ASSERT_TRUE(mover.IsValid());
    Universes(1);
    UniverseMirrors().GetItem(0u)->SetLabel("Stage");
    FixtureMirrors().Add(mover, 1, -1);
    Run();
    // The fixture was added at the end, so it is the last one in the patch. It is labelled on the
    // engine side because its mirror is looked up by the name "Spot" later.
    CFixture* spot = Patch().GetItem(Patch().GetCount() - 1);
    spot->SetLabel("Spot");
    CGroup* group = m_engine->GetGroupManager()->GetItem(5u);
    group->SetLabel("Front");
    group->Add(std::vector<CFixtureSub*>{spot});
    CCuelist* cuelist = m_engine->GetCueManager()->Add("Verse", -1, false);
    // The target is added before the cue, since the cue's stream 0 is used right after AddCue
    // without being added itself.
    cuelist->AddTarget(spot, false);
    CCue* cue = cuelist->AddCue(0, false, false);
    cue->SetLabel("Opening");
    cue->GetItem(0u)->Add(atZoom, false);
    // Sets the attribute to the value it already has. That is enough to put one stream into the
    // programmer, which the count of 1 below confirms.
    m_engine->GetProgrammer()->SetAttribute(spot, atColourRgb, spot->GetAttribute(atColourRgb));
    // The playback takes its label from the cuelist, which is why its mirror is expected to read
    // "Verse".
    Playbacks().GetItemPlayback(ptFader, 3)->Assign(cuelist);
    CPatternPage* page = m_engine->GetPatternManager()->Add(-1, false, false);
    page->SetLabel("Page A");
    page->Add(patConfetti, false)->SetLabel("Sparks");
    m_engine->GetMatrix()->AddLayer()->SetLabel("Wall");
    CAction* go = m_engine->GetActionManager()->Add(asOsc)->Add(tstButton);
    go->SetLabel("Go");
    go->Add(attOsc)->SetParameter1(CArg("/go"));
    Run();

    CPrxCuelist* cuelist_mirror = m_root->GetCueManager()->GetItem(0u);
    // The checks from here on guard the pointers and indexes the table uses. A missing mirror ends
    // the test here instead of being dereferenced in a row.
    ASSERT_NE(cuelist_mirror, nullptr);
    ASSERT_EQ(cuelist_mirror->GetCountCue(), 1u);
    CPrxCue* cue_mirror = cuelist_mirror->GetItemCue(0);
    ASSERT_EQ(cue_mirror->GetCount(), 1u);
    ASSERT_EQ(cue_mirror->GetItem(0u)->GetCount(), 1u);
    ASSERT_EQ(m_root->GetProgrammer()->GetCount(), 1u);
    ASSERT_EQ(m_root->GetPatternManager()->GetCount(), 1u);
    CPrxPatternPage* page_mirror = m_root->GetPatternManager()->GetItem(0u);
    ASSERT_EQ(page_mirror->GetCount(), 1u);
    ASSERT_GT(page_mirror->GetItem(0u)->GetCount(), 0u);
    ASSERT_EQ(m_root->GetMatrix()->GetCountLayer(), 1u);
    CPrxFixture* spot_mirror = FixtureMirrors().GetItem(std::string("Spot"));
    ASSERT_NE(spot_mirror, nullptr);
    CPrxGroup* group_mirror = m_root->GetGroupManager()->GetItem(5u);
    ASSERT_EQ(group_mirror->GetCount(), 1u);
    CPrxPlayback* playback_mirror = PlaybackMirrors().GetItemPlayback(ptFader, 3);
    ASSERT_EQ(playback_mirror->GetLabel(), "Verse");
    // Called for its side effect as well: it loads the Acme manufacturer, without which its models
    // could not be looked up in the next lines.
    ASSERT_TRUE(UserPar().IsValid());
    const CPrxPersManufacturer* acme = m_root->GetPersonalityManager()->GetItem("Acme", true);
    ASSERT_NE(acme, nullptr);
    const CPrxPersModel* beam = acme->GetItem(std::string("Beam 700"));
    ASSERT_NE(beam, nullptr);
    ASSERT_GT(beam->GetCountMode(), 0u);
    const CPrxPersMode* basic = beam->GetItemMode(0u);
    ASSERT_GT(basic->GetCountSub(), 0u);
    const CPrxPersWheel* slotted = nullptr;
    // Stops at the first wheel that has slots, because the wheel row prints the slot count and the
    // slot row copies slot 0. The range row uses wheel 0 instead, so that one is checked for
    // ranges separately.
    for (unsigned w = 0; w < beam->GetCountWheel() && slotted == nullptr; ++w) {
        if (beam->GetItemWheel(w)->GetCountSlot() > 0) {
            slotted = beam->GetItemWheel(w);
        }
    }
    ASSERT_NE(slotted, nullptr);
    ASSERT_GT(beam->GetItemWheel(0)->GetCountRange(), 0u);
    const CPrxActionManager& actions = *m_root->GetActionManager();
    // The list made above was added last, so it is read at GetCount() - 1 whatever lists stand
    // before it. This check keeps that subtraction from wrapping around at zero.
    ASSERT_GT(actions.GetCount(), 0u);
    ASSERT_EQ(actions.GetItem(actions.GetCount() - 1)->GetCount(), 1u);
    const CPrxAction* go_mirror = actions.GetItem(actions.GetCount() - 1)->GetItem(0);
    ASSERT_EQ(go_mirror->GetCount(), 1u);

    // A row pairs the kind GetType must report with an assignment to the item and a function that
    // reads the same member back as text. The loops below take their size from the array, so a new
    // kind needs only a new row. The lambdas hold the mirrors by reference and copy from them when
    // called, so the mirrors must stay alive until the last loop.
    const struct {
        TClipboardType kind;
        std::function<void(CPrxClip&)> assign;
        // What the item holds for the kind, as a text.
        std::function<std::string(const CPrxClip&)> held;
    } kinds[] = {
        {ctUniverse, [&](CPrxClip& c) { c = *UniverseMirrors().GetItem(0u); },
         [](const CPrxClip& c) { return Settings(c.GetUniverse()); }},
        {ctFixture, [&](CPrxClip& c) { c = *spot_mirror; },
         [](const CPrxClip& c) {
             return c.GetFixture().GetLabel() + "|" + c.GetFixture().GetPersonality().ToString();
         }},
        {ctGroup, [&](CPrxClip& c) { c = *group_mirror; },
         [](const CPrxClip& c) {
             // The members follow the label in order; the group made above gives "Front|Spot".
             // Joining them makes a lost or doubled member visible, not only a wrong label.
             std::string text = c.GetGroup().GetLabel();
             for (const std::string& member : c.GetGroup().GetList()) {
                 text += "|" + member;
             }
             return text;
         }},
        {ctGroupMember, [&](CPrxClip& c) { c = *group_mirror->GetItem(0u); },
         [](const CPrxClip& c) { return c.GetGroupMember().GetLabel(); }},
        {ctCueList, [&](CPrxClip& c) { c = *cuelist_mirror; },
         [](const CPrxClip& c) { return c.GetCueList().GetLabel(); }},
        {ctCue, [&](CPrxClip& c) { c = *cue_mirror; }, [](const CPrxClip& c) { return c.GetCue().GetLabel(); }},
        {ctStream, [&](CPrxClip& c) { c = *m_root->GetProgrammer()->GetItem(0u); },
         [](const CPrxClip& c) { return c.GetStream().GetLabel() + "|" + std::to_string(c.GetStream().GetCount()); }},
        {ctChange, [&](CPrxClip& c) { c = *cue_mirror->GetItem(0u)->GetItem(0u); },
         [](const CPrxClip& c) { return std::to_string(c.GetChange().GetAttribute()); }},
        {ctPlayback, [&](CPrxClip& c) { c = *playback_mirror; },
         [](const CPrxClip& c) { return c.GetPlayback().GetLabel(); }},
        {ctIpAddress, [](CPrxClip& c) { c = CIpAddress("127.0.0.5:6454"); },
         [](const CPrxClip& c) { return c.GetIpAddress().GetString(); }},
        {ctUnsigned, [](CPrxClip& c) { c = 42u; }, [](const CPrxClip& c) { return std::to_string(c.GetUnsigned()); }},
        {ctPatternPage, [&](CPrxClip& c) { c = *page_mirror; },
         [](const CPrxClip& c) { return c.GetPatternPage().GetLabel(); }},
        {ctPattern, [&](CPrxClip& c) { c = *page_mirror->GetItem(0u); },
         [](const CPrxClip& c) { return c.GetPattern().GetLabel(); }},
        {ctPatternParameter, [&](CPrxClip& c) { c = *page_mirror->GetItem(0u)->GetItem(0u); },
         [](const CPrxClip& c) { return c.GetPatternParameter().GetLabel(); }},
        {ctConnection, [](CPrxClip& c) { c = CConnection(CIpAddress("127.0.0.6")); },
         [](const CPrxClip& c) { return c.GetConnection().GetString(); }},
        {ctString, [](CPrxClip& c) { c = std::string("Copied"); }, [](const CPrxClip& c) { return c.GetString(); }},
        {ctLayer, [&](CPrxClip& c) { c = *m_root->GetMatrix()->GetItemLayer(0); },
         [](const CPrxClip& c) { return c.GetLayer().GetLabel(); }},
        {ctFloat, [](CPrxClip& c) { c = 0.25f; }, [](const CPrxClip& c) { return std::to_string(c.GetFloat()); }},
        {ctManufacturer, [&](CPrxClip& c) { c = *acme; },
         [](const CPrxClip& c) {
             // The count is part of the text so that a copy with the right label but without its
             // models would be noticed.
             return c.GetManufacturer().GetLabel() + "|" + std::to_string(c.GetManufacturer().GetCount());
         }},
        {ctModel, [&](CPrxClip& c) { c = *beam; },
         [](const CPrxClip& c) { return c.GetModel().GetLabel() + "|" + std::to_string(c.GetModel().GetCountMode()); }},
        {ctMode, [&](CPrxClip& c) { c = *basic; }, [](const CPrxClip& c) { return c.GetMode().GetLabel(); }},
        {ctSub, [&](CPrxClip& c) { c = *basic->GetItemSub(0); },
         [](const CPrxClip& c) { return std::to_string(c.GetSub().GetCount()); }},
        {ctWheel, [&](CPrxClip& c) { c = *slotted; },
         [](const CPrxClip& c) {
             // The wheel was chosen for having slots, so the second number is above zero.
             return std::to_string(c.GetWheel().GetPart()) + "|" + std::to_string(c.GetWheel().GetCountSlot());
         }},
        {ctRange, [&](CPrxClip& c) { c = *beam->GetItemWheel(0)->GetItemRange(0); },
         [](const CPrxClip& c) {
             return std::to_string(c.GetRange().GetOffset()) + "|" + std::to_string(c.GetRange().GetMax());
         }},
        {ctSlot, [&](CPrxClip& c) { c = *slotted->GetItemSlot(0); },
         [](const CPrxClip& c) {
             return std::to_string(c.GetSlot().GetColours().size()) + "|" + std::to_string(c.GetSlot().GetCountRange());
         }},
        {ctAction, [&](CPrxClip& c) { c = *go_mirror; },
         [](const CPrxClip& c) {
             return c.GetAction().GetLabel() + "|" + std::to_string(c.GetAction().GetType()) + "|" +
                    std::to_string(c.GetAction().GetCount());
         }},
        {ctActionTask, [&](CPrxClip& c) { c = *go_mirror->GetItem(0); },
         [](const CPrxClip& c) {
             // A task is told by its type and its first parameter, the OSC argument made from
             // "/go" above.
             return std::to_string(c.GetActionTask().GetType()) + "|" +
                    c.GetActionTask().GetParameter1().SaveToString();
         }},
    };

    // Stays untouched through the whole test and supplies the value that each row's member has
    // before an assignment.
    const CPrxClip fresh;
    EXPECT_EQ(fresh.GetType(), ctNone);
    EXPECT_EQ(fresh.GetIpAddress(), CIpAddress());
    EXPECT_EQ(fresh.GetIpAddress().GetPort(), 0u);
    EXPECT_EQ(fresh.GetConnection(), CConnection());
    EXPECT_EQ(fresh.GetPlayback().GetType(), CPrxClipPlayback::c_type);
    EXPECT_EQ(Settings(fresh.GetUniverse()), Settings(CBaseUniverse()));
    // Both lists are filled in the order of the table, so index k means the same kind in kinds,
    // defaults and copied.
    std::vector<std::string> defaults;
    std::vector<std::string> copied;
    for (const auto& row : kinds) {
        defaults.push_back(row.held(fresh));
        // A new item per row, so that the reference text cannot be influenced by an assignment of
        // another kind.
        CPrxClip alone;
        row.assign(alone);
        copied.push_back(row.held(alone));
        // Without this difference the loop below could not tell a member that was filled from one
        // that was left alone.
        EXPECT_NE(copied.back(), defaults.back()) << "kind " << row.kind << ": the source differs from a new item";
    }
    // One item filled kind after kind: the kind is the last one's, each
    // member filled so far holds its copy, the others their defaults.
    CPrxClip item;
    // Checks the whole table after every assignment. After k = 1, for example, the universe and
    // fixture members must read as copied and the members from the group on as defaults. An
    // assignment that reset an earlier member or touched a later one would show at once.
    for (size_t k = 0; k < std::size(kinds); ++k) {
        kinds[k].assign(item);
        EXPECT_EQ(item.GetType(), kinds[k].kind);
        for (size_t other = 0; other < std::size(kinds); ++other) {
            EXPECT_EQ(kinds[other].held(item), other <= k ? copied[other] : defaults[other])
                << "after kind " << kinds[k].kind << ", member of kind " << kinds[other].kind;
        }
    }
    // The action snapshots fill the same members as their mirrors, and the
    // getters hand out copies.
    static_assert(std::is_same_v<decltype(item.GetAction()), CPrxClipAction>);
    // The type of a call expression names a reference if the function returns one, so changing
    // these getters to return references stops the build here.
    static_assert(std::is_same_v<decltype(item.GetActionTask()), CPrxClipActionTask>);
    CPrxClipAction action;
    action = *go_mirror;
    CPrxClip snapshots;
    snapshots = action;
    EXPECT_EQ(snapshots.GetType(), ctAction);
    // The task is taken from the action snapshot and not from a mirror, so this also covers the
    // tasks that the snapshot copied along.
    snapshots = action.GetItem(0);
    EXPECT_EQ(snapshots.GetType(), ctActionTask);
    for (size_t k = 0; k < std::size(kinds); ++k) {
        // Only these two members of the item were filled, so the other rows would still read as
        // defaults.
        if (kinds[k].kind == ctAction || kinds[k].kind == ctActionTask) {
            EXPECT_EQ(kinds[k].held(snapshots), copied[k]) << "kind " << kinds[k].kind;
        }
    }
    // Filled from a universe, then from a text: 24, and the universe stays.
    CPrxClip both;
    both = *UniverseMirrors().GetItem(0u);
    both = std::string("Name");
    EXPECT_EQ(both.GetType(), ctString);
    EXPECT_EQ(both.GetUniverse().GetLabel(), "Stage");
}

// Contains looks at the first item alone; Clear tells also when empty; an
// index beyond the list gives a new item; each Add stores its own copy.
TEST_F(PrxClipboardEndToEnd, TheClipboardHoldsIndependentCopiesAndLooksAtItsFirstItem) {
    CPrxClipboard clipboard;
    m_observer.AddSubject(&clipboard);
    // An empty clipboard does not contain even ctNone, although GetItem on it returns an item of
    // that kind.
    EXPECT_FALSE(clipboard.Contains(ctNone));
    EXPECT_FALSE(clipboard.Contains(ctString));
    clipboard.Clear();
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});
    // The index equals the count, here 0, which is the first one outside the list.
    EXPECT_EQ(clipboard.GetItem(clipboard.GetCount()).GetType(), ctNone);

    CPrxClip item;
    item = std::string("Text");
    clipboard.Add(item);
    // The same item once more: duplicates are kept, so the count reaches 3 after the address
    // below.
    clipboard.Add(item);
    // The kind changes, but the item keeps "Text" in its string member, which the stored copy at
    // index 2 shows further down.
    item = CIpAddress("127.0.0.9");
    clipboard.Add(item);
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll, ncAll}));
    EXPECT_TRUE(clipboard.Contains(ctString));
    // An address is in the list, but at index 2, and only index 0 decides.
    EXPECT_FALSE(clipboard.Contains(ctIpAddress));
    // Changes the local item after it was stored; the copies in the clipboard must go on reading
    // "Text".
    item = std::string("Changed");
    ASSERT_EQ(clipboard.GetCount(), 3u);
    EXPECT_EQ(clipboard.GetItem(0u).GetString(), "Text");
    EXPECT_EQ(clipboard.GetItem(1).GetString(), "Text");
    EXPECT_EQ(clipboard.GetItem(2).GetType(), ctIpAddress);
    EXPECT_EQ(clipboard.GetItem(2).GetString(), "Text");
    EXPECT_EQ(clipboard.GetItem(3).GetType(), ctNone);
    EXPECT_EQ(clipboard.GetItem(3).GetString(), "");
    clipboard.Clear();
    EXPECT_EQ(clipboard.GetCount(), 0u);
    EXPECT_FALSE(clipboard.Contains(ctString));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});
}

// Three universes cut and pasted back: the clipboard tells the clear and
// each add before the universes go, and each pasted universe is written to
// the show as the cut one was.
TEST_F(PrxClipboardEndToEnd, CutUniversesPasteBackAsTheyWere) {
    // Universe 0 stays through the cut, and 1 to 3 are cut. That shows the removal takes only what
    // it was given.
    Universes(4);
    UniverseMirrors().GetItem(0u)->SetLabel("Kept");
    SetThreeUniverses(UniverseMirrors(), 1);
    // The settings were made on the mirrors and must reach the engine before its universes are
    // saved as the reference.
    Run();
    std::vector<std::string> before;
    for (unsigned u = 1; u < 4; ++u) {
        before.push_back(UniverseXml(*EngineUniverses().GetItem(u)));
    }
    // Proves that the sACN number is really in the reference text. Otherwise a setting missing
    // from both texts would compare as equal. before[1] belongs to universe 2, the second one set
    // up.
    EXPECT_NE(before[1].find("sacn_universe=\"7\""), std::string::npos) << before[1];

    CPrxClipboard clipboard;
    m_observer.AddSubject(&clipboard);
    m_observer.on_notice = [&](CSubject*, unsigned) {
        EXPECT_EQ(EngineUniverses().GetCount(), 4u) << "told before the universes go";
    };
    CutUniverses(clipboard, UniverseMirrors(), 1, 3);
    // Must be taken off before the text is added below. That Add tells the observer too, at a time
    // when the engine has one universe and not four.
    m_observer.on_notice = nullptr;
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll, ncAll, ncAll}));
    Run();
    ASSERT_EQ(EngineUniverses().GetCount(), 1u);
    ASSERT_EQ(UniverseMirrors().GetCount(), 1u);

    // Another kind in between is skipped.
    CPrxClip text;
    text = std::string("Not a universe");
    // The clipboard now holds four items, three of them universes, so the paste must bring the
    // count from 1 to 4 and not to 5.
    clipboard.Add(text);
    PasteUniverses(clipboard, UniverseMirrors());
    Run();
    ASSERT_EQ(EngineUniverses().GetCount(), 4u);
    EXPECT_EQ(EngineUniverses().GetItem(0u)->GetLabel(), "Kept");
    for (unsigned u = 1; u < 4; ++u) {
        // The pasted universes follow the kept one at 1 to 3, so universe u is compared with
        // before[u - 1]. The next line then checks that the mirrors agree with the engine.
        EXPECT_EQ(UniverseXml(*EngineUniverses().GetItem(u)), before[u - 1]) << u;
        EXPECT_EQ(Settings(*UniverseMirrors().GetItem(u)), Settings(*EngineUniverses().GetItem(u))) << u;
    }

    // A clipboard of another kind, an empty one or none: nothing is sent.
    std::vector<CCmdMacro> sent;
    // Records the macros on their way to the engine, so that the four calls below are judged by
    // what they send and not only by an unchanged show.
    m_pump->on_to_engine = [&](const CCmdMacro& macro) { sent.push_back(macro); };
    CPrxClipboard other;
    other.Add(text);
    PasteUniverses(other, UniverseMirrors());
    PasteUniverses(CPrxClipboard(), UniverseMirrors());
    FixtureMirrors().Add(&other, 0u);
    // The cast gives the null pointer the clipboard's type, so that the same overload of Add is
    // chosen as in the line above.
    FixtureMirrors().Add(static_cast<const CPrxClipboard*>(nullptr), 0u);
    Run();
    EXPECT_TRUE(sent.empty());
}

// Two fixtures, one with inverted pan and the virtual dimmer and one of a
// user-library type, copied and pasted at the front in one undoable macro.
TEST_F(PrxClipboardEndToEnd, CopiedFixturesPasteAtTheFrontAndUndoAsOne) {
    const CPrxPersonality mover = Mover();
    const CPrxPersonality par = UserPar();
    ASSERT_TRUE(mover.IsValid());
    ASSERT_TRUE(par.IsValid());
    Universes(1);
    FixtureMirrors().Add(mover, 1, -1);
    Run();
    // Run lies between the two additions, so the mover is at index 0 and the user-library type at
    // index 1 before anything is copied.
    FixtureMirrors().Add(par, 1, -1);
    Run();
    ASSERT_EQ(Patch().GetCount(), 2u);
    CPrxFixture* moved = FixtureMirrors().GetItem(0, true);
    moved->SetInvertPan(true);
    moved->SetVirtualDimmer(true);
    Run();
    // With both settings on, the mirror's short text reads "PD"; the snapshot and the pasted
    // fixture are held against the same text.
    ASSERT_EQ(moved->GetProperties(), "PD");
    ASSERT_TRUE(Patch().GetItem(0u)->GetVirtualDimmer());

    CPrxClipboard clipboard;
    clipboard.Clear();
    CPrxClip item;
    for (unsigned i = 0; i < 2; ++i) {
        item = *FixtureMirrors().GetItem(i, true);
        clipboard.Add(item);
    }
    // Checked before the paste, so that a value lost in copying can be told from one lost on the
    // way to the engine.
    const CPrxClipFixture copy = clipboard.GetItem(0u).GetFixture();
    EXPECT_EQ(copy.GetLabel(), moved->GetLabel());
    EXPECT_TRUE(copy.GetInvertPan());
    EXPECT_TRUE(copy.GetVirtualDimmer());
    EXPECT_EQ(copy.GetPropertiesString(), "PD");
    EXPECT_EQ(copy.GetAddress().address, moved->GetAddress().address);

    std::vector<CCmdMacro> sent;
    m_pump->on_to_engine = [&](const CCmdMacro& macro) { sent.push_back(macro); };
    FixtureMirrors().Add(&clipboard, 0u);
    Run();
    // Taken off before the undo, whose traffic would otherwise be recorded as well.
    m_pump->on_to_engine = nullptr;
    ASSERT_FALSE(sent.empty());
    std::vector<int> subs;
    // Looks at the first macro alone, which must hold both additions. Its items follow the
    // clipboard's order, so the mover gives 0 and the user-library fixture 1.
    for (const CCmdItem& add : ItemsOf(sent.front())) {
        subs.push_back(add.GetIndexSub());
    }
    EXPECT_EQ(subs, (std::vector<int>{0, 1})) << "factory, then user library";

    ASSERT_EQ(Patch().GetCount(), 4u);
    for (unsigned i = 0; i < 2; ++i) {
        const CFixture* pasted = Patch().GetItem(i);
        // The two pasted fixtures took places 0 and 1 and pushed the originals to 2 and 3, so a
        // pair lies two apart.
        const CFixture* original = Patch().GetItem(i + 2);
        EXPECT_EQ(pasted->GetPersonality().ToString(), original->GetPersonality().ToString()) << i;
        EXPECT_EQ(pasted->GetInvertPan(), original->GetInvertPan()) << i;
        EXPECT_EQ(pasted->GetVirtualDimmer(), original->GetVirtualDimmer()) << i;
        // Type and settings are the same, but the label must differ, so a paste does not repeat
        // the name of its original.
        EXPECT_NE(pasted->GetLabel(), original->GetLabel()) << i;
    }
    // The comparison above would also hold if both fixtures had lost a setting, so the values are
    // checked by themselves here.
    EXPECT_TRUE(Patch().GetItem(0u)->GetInvertPan());
    EXPECT_TRUE(Patch().GetItem(0u)->GetVirtualDimmer());
    EXPECT_EQ(FixtureMirrors().GetItem(0, true)->GetProperties(), "PD");

    // A single undo must bring the count from 4 back to 2, with the original mover in front again.
    m_root->Undo();
    Run();
    ASSERT_EQ(Patch().GetCount(), 2u);
    EXPECT_EQ(Patch().GetItem(0u)->GetLabel(), moved->GetLabel());
}

// A snapshot of one fader playback assigned to another: the engine's second
// playback takes the cuelist, bundle, fader start and background, and each
// comes off again with its own undo.
TEST_F(PrxClipboardEndToEnd, APlaybackSnapshotCarriesItsSettingsToAnother) {
    CCuelist* cuelist = m_engine->GetCueManager()->Add("Chorus", -1, false);
    cuelist->AddCue(0, false, false);
    Run();
    CPrxPlayback* source = PlaybackMirrors().GetItemPlayback(ptFader, 1);
    CPrxPlayback* target = PlaybackMirrors().GetItemPlayback(ptFader, 2);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    // The cuelist is given by its label, so it has to exist in the engine under this name when the
    // command arrives.
    source->Assign(std::string("Chorus"));
    source->SetBundle(4);
    source->SetFaderStart(true);
    source->SetBackground(true);
    Run();
    // Held as const: the target is changed through its mirror and only read here.
    const CPlayback* engine_target = Playbacks().GetItemPlayback(ptFader, 2);

    CPrxClipPlayback snapshot;
    snapshot = *source;
    CPrxClipPlayback copy;
    // Goes through a second snapshot on purpose. The checks and the assignment below use this
    // copy, so a field forgotten between snapshots would show.
    copy = snapshot;
    EXPECT_EQ(copy.GetType(), CPrxClipPlayback::c_type);
    EXPECT_EQ(copy.GetLabel(), "Chorus");
    EXPECT_EQ(copy.GetBundle(), 4u);
    EXPECT_TRUE(copy.GetFaderStart());
    EXPECT_TRUE(copy.GetBackground());
    EXPECT_EQ(copy.GetIntensity(), CPrxClipPlayback().GetIntensity()) << "not taken from the playback";

    std::vector<CCmdMacro> sent;
    m_pump->on_to_engine = [&](const CCmdMacro& macro) { sent.push_back(macro); };
    // A null target is accepted and sends nothing.
    copy.Assign(nullptr);
    Run();
    EXPECT_TRUE(sent.empty());
    copy.Assign(target);
    Run();
    m_pump->on_to_engine = nullptr;
    std::vector<TCmdCommand> commands;
    // The setters' macros; the mirror's requests travel too.
    for (const CCmdMacro& macro : sent) {
        // Keeps only the undoable macros, since the mirror's requests come in between at no fixed
        // place. What is left must hold one command per setter.
        if (macro.GetUndoable()) {
            ASSERT_EQ(macro.GetCount(), 1u);
            commands.push_back(macro.GetItem(0u).GetCommand());
        }
    }
    EXPECT_EQ(commands,
              (std::vector<TCmdCommand>{C::ccAssign, C::ccSetBundle, C::ccSetFaderStart, C::ccSetBackground}));
    EXPECT_EQ(engine_target->GetLabel(), "Chorus");
    EXPECT_EQ(engine_target->GetBundle(), 4u);
    EXPECT_TRUE(engine_target->GetFaderStart());
    EXPECT_TRUE(engine_target->GetBackground());

    // The undos go back in the reverse order of the four commands. After a step the test also
    // looks at a setting that must still be there, so an undo that took back too much would be
    // noticed.
    m_root->Undo();
    Run();
    EXPECT_FALSE(engine_target->GetBackground());
    EXPECT_TRUE(engine_target->GetFaderStart());
    m_root->Undo();
    Run();
    EXPECT_FALSE(engine_target->GetFaderStart());
    EXPECT_EQ(engine_target->GetBundle(), 4u);
    m_root->Undo();
    Run();
    // The target had no bundle setting of its own before the paste, so the undo brings 4 back to
    // 0.
    EXPECT_EQ(engine_target->GetBundle(), 0u);
    EXPECT_EQ(engine_target->GetLabel(), "Chorus");
    m_root->Undo();
    Run();
    EXPECT_EQ(engine_target->GetLabel(), "");

    // A label naming no cuelist leaves the playback unassigned.
    CPrxClipPlayback gone = snapshot;
    // The snapshot holds the cuelist's label and no link to the cuelist, so it stays usable for
    // the assignment below and still says "Chorus".
    m_engine->GetCueManager()->Remove(cuelist);
    Run();
    gone.Assign(target);
    Run();
    EXPECT_EQ(engine_target->GetLabel(), "");
}

// Group snapshots: a copy replaces the member list, and the manager's paste
// sends the Add of 41, the members at the slots from 256 on and the undo;
// the engine has no such slots, so no group of it changes.
TEST_F(PrxClipboardEndToEnd, GroupSnapshotsPasteThroughTheManager) {
    const CPrxPersonality mover = Mover();
    Universes(1);
    FixtureMirrors().Add(mover, 3, -1);
    Run();
    ASSERT_EQ(Patch().GetCount(), 3u);
    // Deliberately not in patch order: fixture 2 comes before fixture 0, so the checks on the
    // member list also prove that the group's own order is kept.
    std::vector<CFixtureSub*> subs = {Patch().GetItem(2u), Patch().GetItem(0u)};
    CGroup* front = m_engine->GetGroupManager()->GetItem(5u);
    front->SetLabel("Front");
    front->Add(subs);
    CGroup* back = m_engine->GetGroupManager()->GetItem(6u);
    back->SetLabel("Back");
    back->Add(std::vector<CFixtureSub*>{Patch().GetItem(1u)});
    // Has a label but no members, to show that such a group is still added but sends no member
    // items.
    m_engine->GetGroupManager()->GetItem(7u)->SetLabel("Empty");
    Run();
    CPrxGroupManager& groups = *m_root->GetGroupManager();
    ASSERT_EQ(groups.GetItem(5u)->GetCount(), 2u);

    CPrxClipGroup snapshot;
    snapshot = *groups.GetItem(5u);
    EXPECT_EQ(snapshot.GetLabel(), "Front");
    const std::vector<std::string> members = {Patch().GetItem(2u)->GetLabel(), Patch().GetItem(0u)->GetLabel()};
    EXPECT_EQ(snapshot.GetList(), members);
    CPrxClipGroup other;
    other = *groups.GetItem(6u);
    // The first assignment left one member from "Back". Appending would give three labels here,
    // while replacing gives the two of "Front".
    other = *groups.GetItem(5u);
    EXPECT_EQ(other.GetList(), members) << "replaced, not appended";
    CPrxClipGroup empty;
    empty = *groups.GetItem(7u);
    CPrxClipGroupMember member;
    member = *groups.GetItem(6u)->GetItem(0u);
    EXPECT_EQ(member.GetLabel(), Patch().GetItem(1u)->GetLabel());

    std::vector<CCmdMacro> sent;
    m_pump->on_to_engine = [&](const CCmdMacro& macro) { sent.push_back(macro); };
    groups.Add(std::vector<CPrxClipGroup>{});
    Run();
    EXPECT_TRUE(sent.empty());
    // Slot 0 is remembered to show afterwards that the paste did not rename an existing group.
    CPrxGroup* slot = groups.GetItem(0u);
    const std::string slot_label = slot->GetLabel();
    groups.Add(std::vector<CPrxClipGroup>{snapshot, empty});
    Run();
    m_pump->on_to_engine = nullptr;
    // Both groups have to travel together, so that a single undo covers them.
    ASSERT_EQ(sent.size(), 1u);
    // The first pasted group is addressed as 256 and the second would be 257, but the empty one
    // has no members, so that number appears only in the undo.
    EXPECT_EQ(ItemTexts(ItemsOf(sent[0])), ItemTexts({
                                               KitItem(R::GroupManager, C::Add, {}, CArg(std::string("Front"))),
                                               KitItem(R::Group, C::Add, {256}, CArg(members[0])),
                                               KitItem(R::Group, C::Add, {256}, CArg(members[1])),
                                               KitItem(R::GroupManager, C::Add, {}, CArg(std::string("Empty"))),
                                           }));
    // There is one removal for a pasted group, with or without members, so the undo has two items
    // although the macro has four.
    EXPECT_EQ(ItemTexts(UndoItemsOf(sent[0])), ItemTexts({KitItem(R::GroupManager, C::Remove, {}, CArg(256u)),
                                                          KitItem(R::GroupManager, C::Remove, {}, CArg(257u))}));
    // Goes through slots 0 to 255: group 5 must keep its two members, group 6 its one, and the
    // others none.
    for (unsigned g = 0; g < 256; ++g) {
        const CGroup* engine_group = m_engine->GetGroupManager()->GetItem(g);
        EXPECT_EQ(engine_group->GetCount(), g == 5 ? 2u : g == 6 ? 1u : 0u) << g;
    }
    EXPECT_EQ(slot->GetLabel(), slot_label);
    EXPECT_EQ(groups.GetItem(5u)->GetCount(), 2u);
}

// The universe round trip with the engine thread running: the GUI pumps
// its frames, bounded in time. The data folder is a new one, so that the
// engine's start loads no show that could replace the universes made.
using PrxClipboardEngineThread = CProxyEndToEnd;

// The alias uses the plain base, so the SetUp above does not run here: no pump, no personality
// files and no shared observer. The suite still gets a name of its own.
TEST_F(PrxClipboardEngineThread, CutUniversesPasteBackAsTheyWere) {
    CProxyLantara& root = StartEngineThread();
    {
        CPrxUniverseManager& mirrors = *root.GetUniverseManager();
        // Pumps until the condition holds and returns false when the limit passes, so the ASSERT
        // around it ends the test instead of letting it hang.
        const auto pump_until = [this](const std::function<bool()>& done) { return PumpFrames(done, 10); };
        // One universe tells that the engine routes commands; whatever the
        // new show has besides stays in front of three more.
        mirrors.Add();
        ASSERT_TRUE(pump_until([&] { return mirrors.GetCount() >= 1; }));
        // Taken before the three additions, so it is both the index of the first of them and the
        // count expected after the cut.
        const unsigned first = mirrors.GetCount();
        for (unsigned u = 0; u < 3; ++u) {
            mirrors.Add();
        }
        ASSERT_TRUE(pump_until([&] { return mirrors.GetCount() == first + 3; }));
        SetThreeUniverses(mirrors, first);
        ASSERT_TRUE(pump_until([&] { return mirrors.GetItem(first + 1)->GetsAcnUniverse() == 7; }));
        std::vector<std::string> before;
        for (unsigned u = first; u < first + 3; ++u) {
            // Reads the mirrors and not the engine's universes, which belong to the running
            // thread. That is why this test compares the settings and not the saved XML.
            before.push_back(Settings(*mirrors.GetItem(u)));
        }

        CPrxClipboard clipboard;
        CRecordingObserver observer;
        observer.AddSubject(&clipboard);
        CutUniverses(clipboard, mirrors, first, 3);
        EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll, ncAll, ncAll}));
        // The cut must have come back before the paste. Otherwise the wait for first + 3 would be
        // met at once by the universes not yet removed, and the originals would be compared with
        // themselves.
        ASSERT_TRUE(pump_until([&] { return mirrors.GetCount() == first; }));
        PasteUniverses(clipboard, mirrors);
        ASSERT_TRUE(pump_until([&] { return mirrors.GetCount() == first + 3; }));
        for (unsigned u = first; u < first + 3; ++u) {
            EXPECT_EQ(Settings(*mirrors.GetItem(u)), before[u - first]) << u;
        }
        // Lets go of the clipboard while both locals still exist, and before the thread is
        // stopped.
        observer.RemoveAllSubjects();
        StopEngineThread();
    }
}

} // namespace prx_clipboard_end_to_end_test
