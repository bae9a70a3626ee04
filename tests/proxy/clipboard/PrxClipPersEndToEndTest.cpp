// Personality snapshots against a real engine root with the factory files
// and the Acme test file: a model and a manufacturer copied from their
// mirrors into clipboard items, pasted into user manufacturers, and the
// engine's saved elements of copy and source compared canonicalised.

#include "../personality/PersLibraryEndToEnd.h"
#include "engine/core/Engine.h"
#include "engine/personality/PersModel.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/personality/PrxPersChange.h"
#include "proxy/personality/PrxPersRange.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersSlotColour.h"
#include "proxy/personality/PrxPersSub.h"
#include "proxy/personality/PrxPersWheel.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <functional>
#include <string>

namespace prx_clip_pers_end_to_end_test {

namespace fs = std::filesystem;

// The element with the label taken out, in xmllint's canonical form.
std::string Canonical(TiXmlElement element, bool with_log) {
    element.RemoveAttribute("label");
    if (!with_log) {
        element.RemoveChild(element.FirstChildElement("changelogs"));
    }
    return CanonicalXml(element);
}

// The engine's element of the model, as its writer saves it.
std::string Canonical(CPersModel& model, bool with_log) {
    TiXmlElement element("model");
    model.Save(&element);
    return Canonical(element, with_log);
}

class PrxClipPersEndToEnd : public CPersLibraryEndToEnd {
protected:
    void SetUp() override {
        m_shipped_gobos = true;
        CPersLibraryEndToEnd::SetUp();
        StartMirror();
        m_engine->StartUp();
        Run();
        m_acme = FactoryPosition("Acme");
        Load(m_acme);
        m_beam = Mirror()->GetItem(m_acme)->GetItem(std::string("Beam 700"));
        ASSERT_NE(m_beam, nullptr);
    }

    unsigned FactoryPosition(const std::string& label) const {
        const int position = Engine()->IndexOf(Engine()->GetItemFactory(label));
        EXPECT_GE(position, 0) << label;
        return position >= 0 ? static_cast<unsigned>(position) : 0u;
    }

    // A user manufacturer of that label, through an empty manufacturer paste.
    CPrxPersManufacturer* UserManufacturer(const std::string& label) {
        Mirror()->Add(CPrxClipManufacturer(label, {}));
        Run();
        return Mirror()->GetItem(label, true);
    }

    CPersModel* Twin(const CPrxPersManufacturer& maker, unsigned model) const {
        return Engine()->GetItem(static_cast<unsigned>(maker.GetIndex()))->GetItem(model);
    }

    // What the file lacks of a full model: a common sub-fixture with a
    // wheel and a third change entry.
    void CompleteBeam() {
        m_beam->AddSub(1);
        Run();
        ASSERT_EQ(m_beam->GetCountSub(), 1u);
        m_beam->GetItemSub(0)->AddWheel(ptDimmer, false);
        m_beam->AddChange("cy \"q\"", "Sub-fixture \xc3\xa9");
        Run();
        ASSERT_EQ(m_beam->GetCountChange(), 3u);
    }

    unsigned m_acme = 0;
    CPrxPersModel* m_beam = nullptr;
};

TEST_F(PrxClipPersEndToEnd, APastedModelSavesAsItsSourceApartFromTheLabel) {
    CompleteBeam();
    CPrxClip item;
    item = *m_beam;
    ASSERT_EQ(item.GetType(), ctModel);
    const CPrxClipModel clip = item.GetModel();
    ASSERT_EQ(clip.GetCountMode(), 2u);
    ASSERT_EQ(clip.GetCountChange(), 3u);
    CPrxPersManufacturer* mine = UserManufacturer("Mine");
    ASSERT_NE(mine, nullptr);

    mine->Add(clip);
    Run();
    ASSERT_EQ(mine->GetCount(), 1u);
    // The user manufacturer may have moved the factory ones.
    const std::string source = Canonical(*Engine()->GetItemFactory("Acme")->GetItem(0u), true);
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(Canonical(*Twin(*mine, 0), true), source);

    // A second paste is a model of its own; one undo takes it away.
    mine->Add(clip);
    Run();
    ASSERT_EQ(mine->GetCount(), 2u);
    EXPECT_EQ(Canonical(*Twin(*mine, 1), true), source);
    m_root->Undo();
    Run();
    EXPECT_EQ(mine->GetCount(), 1u);
    EXPECT_EQ(Canonical(*Twin(*mine, 0), true), source);
}

// Each snapshot holds what its mirror shows, one row per class; a model
// whose width follows its sub-fixtures keeps 0, not the width shown.
TEST_F(PrxClipPersEndToEnd, SnapshotsHoldWhatTheirMirrorsShow) {
    const CPrxPersManufacturer& acme = *Mirror()->GetItem(m_acme);
    const CPrxPersModel& par = *acme.GetItem(std::string("Par"));
    ASSERT_TRUE(par.MatrixWidthIsAutomatic());
    ASSERT_EQ(par.GetMatrixWidth(), 2u);
    const CPrxPersMode& extended = *m_beam->GetItemMode(1);
    const CPrxPersWheel* colours = nullptr;
    const CPrxPersWheel* gobos = nullptr;
    for (unsigned w = 0; w < m_beam->GetCountWheel(); ++w) {
        const CPrxPersWheel* wheel = m_beam->GetItemWheel(w);
        colours = wheel->GetPart() == ptColourFix ? wheel : colours;
        gobos = wheel->GetPart() == ptGobo ? wheel : gobos;
    }
    ASSERT_NE(colours, nullptr);
    ASSERT_NE(gobos, nullptr);
    const CPrxPersSlot& open = *gobos->GetItemSlot(0);
    ASSERT_NE(open.GetGobo(), nullptr);
    CPrxClipModel model;
    model = par;
    CPrxClipMode mode;
    mode = extended;
    CPrxClipWheel wheel;
    wheel = *gobos;
    CPrxClipSlot slot;
    slot = *colours->GetItemSlot(1);
    CPrxClipSlot gobo;
    gobo = open;
    CPrxClipPersChange change;
    change = *m_beam->GetItemChange(1);
    const struct {
        const char* what;
        std::string copied;
        std::string shown;
    } rows[] = {
        {"model",
         model.GetLabel() + "|" + std::to_string(model.GetSettings().width) + "|" + std::to_string(model.GetCountSub()),
         par.GetLabel() + "|0|" + std::to_string(par.GetCountSub())},
        {"mode",
         mode.GetLabel() + "|" + std::to_string(mode.GetMatrixWidth()) + "|" + std::to_string(mode.GetMatrixMapping()),
         extended.GetLabel() + "|" + std::to_string(extended.GetMatrixWidth()) + "|" +
             std::to_string(extended.GetMatrixMappingMethod())},
        {"wheel",
         std::to_string(wheel.GetCountSlot()) + "|" + std::to_string(wheel.GetCountRange()) + "|" +
             std::to_string(wheel.GetItemRange(0).GetOffset()) + "|" + std::to_string(wheel.GetItemRange(0).GetMin()),
         std::to_string(gobos->GetCountSlot()) + "|" + std::to_string(gobos->GetCountRange()) + "|" +
             std::to_string(gobos->GetItemRange(0)->GetOffset()) + "|" +
             std::to_string(gobos->GetItemRange(0)->GetMin())},
        {"slot colours", slot.GetColours().at(1).GetLabel() + "|" + std::to_string(slot.GetColours().size()),
         colours->GetItemSlot(1)->GetItemColour(1)->GetLabel() + "|" +
             std::to_string(colours->GetItemSlot(1)->GetCountColour())},
        {"gobo slot",
         gobo.GetGobo() + "|" + std::to_string(gobo.GetPart()) + "|" + std::to_string(gobo.GetCountRange()),
         open.GetGobo()->GetTag() + "|" + std::to_string(open.GetPart()) + "|" + std::to_string(open.GetCountRange())},
        {"change", change.GetUserName() + "|" + change.GetNotes() + "|" + change.GetDate().Save(),
         "bob|Gobos & prism|" + m_beam->GetItemChange(1)->GetDate().Save()},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.copied, row.shown) << row.what;
    }
}

// A manufacturer of two models pasted through the library mirror: Beam 700
// comes back with its log, Par (copied without one) with the "Initial
// version" entry its add gave it. A manufacturer not loaded copies no model.
TEST_F(PrxClipPersEndToEnd, APastedManufacturerSavesItsModelsAsTheSources) {
    CPrxClip item;
    item = *Mirror()->GetItem(m_acme);
    ASSERT_EQ(item.GetType(), ctManufacturer);
    const CPrxClipManufacturer clip = item.GetManufacturer();
    ASSERT_EQ(clip.GetCount(), 2u);
    EXPECT_EQ(clip.GetItem(1).GetCountChange(), 0u);
    Mirror()->Add(clip);
    Run();
    CPrxPersManufacturer* copy = nullptr;
    for (unsigned m = 0; m < Mirror()->GetCount(); ++m) {
        if (Mirror()->GetItem(m)->GetUser()) {
            copy = Mirror()->GetItem(m);
        }
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLabel(), "Acme - Copy") << "the factory's label is taken";
    ASSERT_EQ(copy->GetCount(), 2u);
    CPersManufacturer& acme = *Engine()->GetItemFactory("Acme");
    EXPECT_EQ(Canonical(*Twin(*copy, 0), true), Canonical(*acme.GetItem(0u), true));
    EXPECT_EQ(Canonical(*Twin(*copy, 1), false), Canonical(*acme.GetItem(1u), false));
    const CPrxPersModel* par = copy->GetItem(1u);
    ASSERT_EQ(par->GetCountChange(), 1u);
    EXPECT_EQ(par->GetItemChange(0)->GetNotes(), "Initial version");

    for (unsigned m = 0; m < Mirror()->GetCount(); ++m) {
        if (Engine()->GetItem(m)->GetState() != pmsLoaded) {
            item = *Mirror()->GetItem(m);
            EXPECT_EQ(item.GetManufacturer().GetCount(), 0u) << Mirror()->GetItem(m)->GetLabel();
            EXPECT_EQ(item.GetManufacturer().GetLabel(), Mirror()->GetItem(m)->GetLabel());
        }
    }
}

// A slot naming a gobo the engine's library does not hold gets none, and
// the rest of the paste goes on.
TEST_F(PrxClipPersEndToEnd, AnUnknownGoboTagLeavesTheSlotWithoutOne) {
    CPrxClipModel clip;
    clip = *m_beam;
    const float pan = m_beam->GetAnglePan();
    CPrxClipSlot lost("NO_SUCH_GOBO", 1, {}, {CPrxClipRange(rtOn, 21, 0, 9)});
    const CPrxClipWheel gobos(ptGobo, "", 5.0f, {lost}, {CPrxClipRange(rtOn, 20, 0, 9)});
    const CPrxClipModel model("Lost \"one\"", {}, {}, {gobos}, {}, clip.GetSettings());
    CPrxPersManufacturer* mine = UserManufacturer("Mine");
    ASSERT_NE(mine, nullptr);
    mine->Add(model);
    Run();
    ASSERT_EQ(mine->GetCount(), 1u);
    const CPrxPersModel* pasted = mine->GetItem(0u);
    EXPECT_EQ(pasted->GetLabel(), "Lost \"one\"");
    ASSERT_EQ(pasted->GetCountWheel(), 1u);
    const CPrxPersWheel* wheel = pasted->GetItemWheel(0);
    ASSERT_EQ(wheel->GetCountSlot(), 1u);
    EXPECT_EQ(wheel->GetItemSlot(0)->GetGobo(), nullptr);
    EXPECT_EQ(wheel->GetItemSlot(0)->GetCountRange(), 1u);
    ASSERT_EQ(wheel->GetCountRange(), 1u);
    EXPECT_EQ(wheel->GetItemRange(0)->GetOffset(), 20u);
    EXPECT_EQ(pasted->GetAnglePan(), pan);
}

// The model paste once more with the engine thread running: the GUI pumps
// its frames, bounded in time, and the engine's writer saves the user
// manufacturer to its file.
TEST_F(PrxClipPersEndToEnd, APastedModelSavesAsItsSourceWithTheEngineThreadRunning) {
    const std::string source = Canonical(*Engine()->GetItemFactory("Acme")->GetItem(0u), true);
    const fs::path user = Engine()->GetPath() / "User";
    // The mirror is complete once its snapshot pastes as this run's does.
    auto paste = [](const CPrxClipModel& clip) {
        CCmdMacro macro;
        clip.SetCommands(macro, 0, 0);
        return ItemTexts(ItemsOf(macro));
    };
    CPrxClipModel reference;
    reference = *m_beam;
    const std::vector<std::string> complete = paste(reference);
    ReleaseEngine();
    CProxyLantara& root = StartEngineThread();
    {
        const auto pump_until = [this](const std::function<bool()>& done) { return PumpFrames(done); };
        CPrxPersManager* library = root.GetPersonalityManager();
        auto acme = [&] { return library->GetItemFactory("Acme"); };
        ASSERT_TRUE(pump_until([&] { return acme() != nullptr; }));
        acme()->Load();
        CPrxClip item;
        ASSERT_TRUE(pump_until([&] {
            const CPrxPersModel* beam = acme()->GetCount() == 2 ? acme()->GetItem(std::string("Beam 700")) : nullptr;
            if (beam != nullptr) {
                item = *beam;
            }
            return beam != nullptr && paste(item.GetModel()) == complete;
        }));
        library->Add(CPrxClipManufacturer("Mine", {}));
        ASSERT_TRUE(pump_until([&] { return library->GetItem("Mine", true) != nullptr; }));
        library->GetItem("Mine", true)->Add(item.GetModel());
        ASSERT_TRUE(pump_until([&] { return library->GetItem("Mine", true)->GetCount() == 1; }));
        library->GetItem("Mine", true)->Save();
        ASSERT_TRUE(pump_until([&] { return fs::exists(user / "Mine.xml"); }));
        StopEngineThread();
    }
    TiXmlDocument document((user / "Mine.xml").string());
    ASSERT_TRUE(document.LoadFile());
    const TiXmlElement* maker = document.RootElement()->FirstChildElement("manufacturer");
    ASSERT_NE(maker, nullptr);
    const TiXmlElement* model = maker->FirstChildElement("model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Canonical(*model, true), source);
}

} // namespace prx_clip_pers_end_to_end_test
