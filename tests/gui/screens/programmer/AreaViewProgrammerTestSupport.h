#pragma once

// The programmer panel's test fixture, shared by the test files of its pages.

#include "gui/screens/ScreenTestSupport.h"

#include "base/Colour16.h"
#include "base/Fx.h"
#include "engine/personality/GoboManager.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/screens/programmer/AreaViewProgrammer.h"
#include "gui/screens/programmer/DialogFx.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/screens/programmer/DialogProgrammerFan.h"
#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxGoboManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <functional>

namespace area_view_programmer_test {

// Movers of the programmer test patch against the real engine programmer,
// selection and dashboard, the panel on the top area as the console has it.
class AreaViewProgrammerTest : public CScreenTest {
public:
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }

protected:
    // `count` movers, selected in order.
    void Select(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            m_subs.push_back(AddMover(1, 1 + 16 * i));
        }
        // As a loaded show does, the patch announces itself to its mirror.
        Fixtures().Notify(ncAll);
        Carry();
        Selection().Set(m_subs);
        Carry();
        ASSERT_EQ(m_root->GetSelectionFixture()->GetCount(), count);
    }
    void Program(unsigned index, TAttribute attribute, const CArg& value) {
        Programmer().GetOrAdd(m_subs[index])->Add(attribute, value);
        Programmer().Notify(ncList);
        Dashboard().InvalidateProgrammer();
    }
    void Carry(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            m_engine->GetPersonalityManager()->OnClock();
            Dashboard().OnClock(0.0f);
            m_root->OnClock(0.04f);
            Pump();
        }
    }
    CAreaViewProgrammer* Open(int width = 900, int height = 400) {
        // The set-up changed the engine behind the mirror's back: it asks
        // for everything, as after a loaded show.
        CPrxDashboardProgrammer* dashboard = m_root->GetDashboardProgrammer();
        dashboard->Receive(KitReport(TCmdRecepient::DashboardProgrammer, {}, ncAll));
        for (unsigned i = 0; i < dashboard->GetCount(); ++i) {
            dashboard->Receive(KitReport(TCmdRecepient::DashboardProgWheel, {static_cast<int>(i)}, ncAll));
        }
        Carry();
        m_panel = Place(new CAreaViewProgrammer(m_top.get(), m_root.get()), 0, 0, width, height);
        Carry();
        Sent();
        return m_panel;
    }
    void ToPage(TProgrammerPage page) {
        Dashboard().SetPage(page);
        Carry();
        Sent();
    }
    void Click(CArea2* button) {
        Press(button);
        Release(button);
    }
    void Move(CAreaFaderSoft* fader, float level) {
        fader->SetLevel(level);
        CAreaViewProgrammer::WrapperChange(m_panel, fader);
    }
    // The values the GUI sent, as "index attribute value" ("all" for the
    // whole selection).
    std::vector<std::string> Values() {
        std::vector<std::string> texts;
        for (const SScreenSent& item : Sent()) {
            if (item.recipient == static_cast<int>(TCmdRecepient::DashboardProgrammer) &&
                item.command == static_cast<int>(TCmdCommand::SetValue)) {
                texts.push_back((item.indices.empty() ? std::string("all") : std::to_string(item.indices[0])) + " " +
                                item.argument1 + " " + item.argument2);
            }
        }
        return texts;
    }
    static std::string Value(const std::string& index, TAttribute attribute, const CArg& value) {
        return index + " " + CArg(static_cast<unsigned>(attribute)).SaveToString() + " " + value.SaveToString();
    }
    // A reply of the engine to the wheel's mirror, as the queue brings it.
    static void Reply(CPrxDashboardProgWheel* wheel, TCmdCommand command, const CArg& value) {
        CCmdItem item(TCmdRecepient::DashboardProgWheel, command);
        item.SetIndex(wheel->GetIndex());
        item.SetArgument1(value);
        wheel->Receive(item);
    }
    static CArg Fx(TShape shape) {
        CFx fx;
        fx.SetShape(shape);
        return CArg(fx);
    }
    CPrxDashboardProgWheel* Wheel(TAttribute attribute) { return m_root->GetDashboardProgrammer()->GetItem(attribute); }
    // The Colour Mix faders in table order: red .. UV, cyan, magenta, yellow.
    std::vector<CAreaFaderSoft*> MixFaders() const {
        std::vector<CAreaFaderSoft*> faders;
        for (const CAreaViewProgrammer::SControl& control : m_panel->GetControls()) {
            if (control.row->page == ppColourmix && control.row->kind == CAreaViewProgrammer::ckFader) {
                faders.push_back(static_cast<CAreaFaderSoft*>(control.area));
            }
        }
        return faders;
    }
    static CArg Rgb(float red, float green) {
        CColour16 colour;
        colour.SetRed(red);
        colour.SetGreen(green);
        return CArg(colour);
    }

    std::vector<CFixtureSub*> m_subs;
    CAreaViewProgrammer* m_panel = nullptr;

protected:
    // The shipped gobo libraries, the wheel types of the test data
    // ("Wheelwright": "Twin Gobo", "Gobo Wash", "Bare") and the built-in
    // matrix-layer type, in the engine and in the GUI's mirror.
    void LoadWheelTypes() {
        m_platform->DeterminePaths(m_home.string(), (m_home / "bin" / "LantaraPro").string(), "LantaraPro");
        const std::filesystem::path gobos = CApp::GetPathResourcesShared() / "glyphs" / "gobo";
        std::filesystem::create_directories(gobos.parent_path());
        std::filesystem::copy(TestDataPath("../../resources/glyphs/gobo"), gobos,
                              std::filesystem::copy_options::recursive);
        // The engine names a slot's gobo only when its own libraries know it.
        m_engine->GetGoboManager()->Load();
        m_root->GetGoboManager()->Load();
        WriteFile(User() / "Wheelwright.xml", ReadFile(TestDataPath("personalities/Wheelwright.xml")));
        Library().Add("Wheelwright", true, true)->LoadBlocking();
        WriteFile(Factory() / "Marrowfield.xml",
                  ReadFile(TestDataPath("../../resources/personalities/Marrowfield.xml")));
        Library().Add("Marrowfield", true, false)->LoadBlocking();
        Reports();
        CPrxPersManager* mirror = m_root->GetPersonalityManager();
        mirror->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
        Carry();
        for (unsigned i = 0; i < mirror->GetCount(); ++i) {
            mirror->GetItem(i)->Load();
        }
        Carry(40);
    }
    // A fixture of that Wheelwright model at the channel, added to m_subs.
    CFixture* AddWheelFixture(const std::string& model, unsigned channel) {
        CPersManufacturer* maker = Library().GetItem("Wheelwright", true);
        CPersModel* found = maker != nullptr ? maker->GetItem(model) : nullptr;
        EXPECT_NE(found, nullptr) << model;
        CFixture* fixture = Fixtures().Add(CPersonality(maker, found, nullptr), std::string(), -1, true);
        fixture->SetAddress(Address(1, channel), true);
        m_subs.push_back(fixture);
        return fixture;
    }
    // Selects m_subs in order, as Select does.
    void SelectAdded() {
        Fixtures().Notify(ncAll);
        Carry();
        Selection().Set(m_subs);
        Carry();
    }
};

} // namespace area_view_programmer_test
