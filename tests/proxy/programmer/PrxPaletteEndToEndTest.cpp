// The palette mirrors and the layer and palette selections against a real
// engine root: engine cycles and GUI frames alternate on one thread, the
// real queues carrying the requests, replies and reports between them.

#include "engine/TestEngine.h"
#include "engine/matrix/Matrix.h"
#include "engine/matrix/SelectionLayer.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/SelectionPalette.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxSelectionLayer.h"
#include "proxy/programmer/PrxPaletteManager.h"
#include "proxy/programmer/PrxSelectionPalette.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_palette_end_to_end_test {

// A palette as lines of text, one per stream: "label: attribute=value ...".
template <class TPalette> std::vector<std::string> PaletteLines(const TPalette& palette) {
    std::vector<std::string> lines{palette.GetLabel()};
    for (unsigned s = 0; s < palette.GetCount(); ++s) {
        const auto* stream = palette.GetItem(s);
        std::string line = stream->GetLabel() + ":";
        for (unsigned c = 0; c < stream->GetCount(); ++c) {
            const auto* change = stream->GetItem(c);
            line += " " + AttributeToString(change->GetAttribute()) + "=" + change->GetArgument().SaveToString();
        }
        lines.push_back(line);
    }
    return lines;
}

// A stand-in for a sub-fixture mirror: Add names streams by GetLabel().
struct SPaletteEndToEndSub {
    std::string label;
    const std::string& GetLabel() const { return label; }
};

class PrxPaletteEndToEnd : public testing::Test {
protected:
    PrxPaletteEndToEnd() : m_root(&m_engine) {
        m_engine.SetProxy(&m_root);
        m_observer.AddSubject(Mirror());
        Run();
    }
    ~PrxPaletteEndToEnd() override { m_engine.SetProxy(nullptr); }

    // Engine cycles and GUI frames, one after the other.
    void Run(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            m_engine.GetCommands();
            m_engine.OnClock(0.025f);
            m_engine.OnClockUi(0.04f);
        }
    }

    CPaletteManager& Engine() const { return *m_engine.GetPaletteManager(); }
    CPrxPaletteManager* Mirror() const { return m_root.GetPaletteManager(); }

    // Mirror and engine agree on palette p.
    void ExpectInStep(unsigned p) {
        ASSERT_NE(Mirror()->GetItem(p), nullptr);
        EXPECT_EQ(PaletteLines(*Mirror()->GetItem(p)), PaletteLines(*Engine().GetItem(p))) << "palette " << p;
    }

    // Palette 3 "Wash" with two streams of values.
    void Record() {
        CPalette* palette = Engine().GetItem(3);
        palette->SetLabel("Wash");
        CPaletteStream* first = palette->Add("Spot 1", -1, false);
        first->Add(atDimmer, false)->SetArgument(CArg(1.0f));
        first->Add(atZoom, false)->SetArgument(CArg(0.5f));
        palette->Add("Spot 2", -1, false)->Add(atIris, false)->SetArgument(CArg(0.25f));
        Run();
    }

    CTestEngine m_engine;
    CProxyLantara m_root;
    CRecordingObserver m_observer;
};

// The bank's announcement builds 256 palette mirrors with the engine's
// labels; a second count of 256 is not told as a list change.
TEST_F(PrxPaletteEndToEnd, TheBankIsMirrored) {
    ASSERT_EQ(Mirror()->GetCount(), 256u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(Mirror()->GetItem(255)->GetLabel(), CPalette::c_default_label);
    EXPECT_EQ(Mirror()->GetCountWithContent(), 256u);
    Engine().Notify(ncList);
    Run();
    EXPECT_EQ(Mirror()->GetCount(), 256u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

// Engine edits show in the mirror: labels, streams and their changes.
TEST_F(PrxPaletteEndToEnd, EngineEditsShow) {
    Record();
    ExpectInStep(3);
    EXPECT_EQ(Mirror()->GetItem("wash"), Mirror()->GetItem(3));
    EXPECT_EQ(Mirror()->GetItem(3)->GetAttribute(atIris), CArg(0.25f));
    Engine().GetItem(3)->GetItem(0u)->GetItem(1u)->SetArgument(CArg(0.75f));
    Engine().GetItem(3)->Remove(Engine().GetItem(3)->GetItem(1u));
    Run();
    ExpectInStep(3);
    Engine().New();
    Run();
    ExpectInStep(3);
    EXPECT_EQ(Mirror()->GetItem(3)->GetCount(), 0u);
}

// Every row of the manager, a palette, a stream and a change asks, and is
// answered with its kind and stored, as the engine's palettes keep them.
TEST_F(PrxPaletteEndToEnd, ThePaletteRowsAreAnsweredByTheEngine) {
    Record();
    ExpectMirrorRowsAnswered(m_engine, m_root, CPrxPaletteManager::MirrorTable(),
                             CCmdItem(TCmdRecepient::PaletteManager, TCmdCommand::Notify), *Mirror());
    CCmdItem address(TCmdRecepient::Palette, TCmdCommand::Notify);
    address.SetIndex(3);
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePalette::MirrorTable(), address,
                          static_cast<const CBasePalette&>(*Engine().GetItem(3)),
                          static_cast<const CBasePalette&>(*Mirror()->GetItem(3)));
    address.SetRecepient(TCmdRecepient::PaletteStream);
    address.SetIndexSub(0);
    ExpectMirrorRowsAgree(m_engine, m_root, CBasePaletteStream::MirrorTable(), address,
                          static_cast<const CBasePaletteStream&>(*Engine().GetItem(3)->GetItem(0u)),
                          static_cast<const CBasePaletteStream&>(*Mirror()->GetItem(3)->GetItem(0)));
    address.SetRecepient(TCmdRecepient::PaletteChange);
    address.SetIndexSubSub(1);
    ExpectMirrorRowsAnswered(m_engine, m_root, CPrxPaletteChange::MirrorTable(), address,
                             *Mirror()->GetItem(3)->GetItem(0)->GetItem(1));
    EXPECT_EQ(Mirror()->GetItem(3)->GetLabel(), "Wash");
    EXPECT_EQ(Mirror()->GetItem(3)->GetItem(0)->GetLabel(), "Spot 1");
    EXPECT_EQ(Mirror()->GetItem(3)->GetItem(0)->GetItem(1)->GetAttribute(), atZoom);
    ExpectInStep(3);
}

// Edits through the mirrors reach the engine; undo takes them back.
TEST_F(PrxPaletteEndToEnd, MirrorEditsAndUndo) {
    Record();
    CPrxPalette* palette = Mirror()->GetItem(3);
    const std::vector<std::string> recorded = PaletteLines(*palette);
    palette->SetLabel("Beam");
    Run();
    palette->GetItem(0)->Add(atZoom, CArg(0.125f));
    Run();
    palette->GetItem(1)->Add(atFocus, CArg(0.5f));
    Run();
    ExpectInStep(3);
    EXPECT_EQ(palette->GetLabel(), "Beam");
    EXPECT_EQ(palette->GetAttribute(atZoom), CArg(0.125f));
    EXPECT_EQ(palette->GetAttribute(atFocus), CArg(0.5f));
    EXPECT_NE(PaletteLines(*palette), recorded);
    m_root.Undo();
    Run();
    m_root.Undo();
    Run();
    ExpectInStep(3);
    EXPECT_EQ(palette->GetLabel(), "Wash");

    // Clear and Remove give back identical streams and values on undo.
    const std::vector<std::string> before = PaletteLines(*palette);
    palette->Clear();
    Run();
    EXPECT_EQ(palette->GetCount(), 0u);
    m_root.Undo();
    Run();
    EXPECT_EQ(PaletteLines(*palette), before);
    ExpectInStep(3);
    palette->Remove({palette->GetItem(0)});
    Run();
    m_root.Undo();
    Run();
    ExpectInStep(3);
    EXPECT_EQ(PaletteLines(*palette), before) << "a removed stream comes back where it stood";

    // Three streams appended to two; the undo removes exactly those.
    const std::vector<std::string> two = PaletteLines(*palette);
    SPaletteEndToEndSub subs[] = {{"Beam 1"}, {"Beam 2"}, {"Beam 3"}};
    palette->Add(std::vector<SPaletteEndToEndSub*>{&subs[0], &subs[1], &subs[2]});
    Run();
    ASSERT_EQ(palette->GetCount(), 5u);
    EXPECT_EQ(palette->GetItem(4)->GetLabel(), "Beam 3");
    m_root.Undo();
    Run();
    EXPECT_EQ(PaletteLines(*palette), two);
    ExpectInStep(3);
}

// The palette selection follows the engine's selection.
TEST_F(PrxPaletteEndToEnd, SelectionFollowsTheEngine) {
    CPrxSelectionPalette& selection = *m_root.GetSelectionPalette();
    const auto mirrored = [this](std::initializer_list<unsigned> indices) {
        std::vector<CPrxPalette*> palettes;
        for (unsigned i : indices) {
            palettes.push_back(Mirror()->GetItem(i));
        }
        return palettes;
    };
    selection.Set(Mirror()->GetItem(7));
    Run();
    EXPECT_EQ(selection.GetList(), mirrored({7}));
    selection.Set(mirrored({2, 9, 4}));
    Run();
    EXPECT_EQ(selection.GetList(), mirrored({2, 9, 4}));
    selection.Toggle(Mirror()->GetItem(9));
    selection.Add(Mirror()->GetItem(0));
    Run();
    EXPECT_EQ(selection.GetList(), mirrored({2, 4, 0}));
    EXPECT_EQ(m_engine.GetSelectionPalette()->GetCount(), 3u);
    // A change on the engine side alone.
    m_engine.GetSelectionPalette()->Clear();
    Run();
    EXPECT_EQ(selection.GetCount(), 0u);
}

// The layer selection is the palette selection's twin over the matrix's
// layers; a layer the matrix deletes leaves it through the engine's
// announcement.
TEST_F(PrxPaletteEndToEnd, LayerSelectionFollowsTheEngine) {
    CMatrix& matrix = *m_engine.GetMatrix();
    for (int i = 0; i < 4; ++i) {
        matrix.AddLayer();
    }
    Run();
    CPrxMatrix& layers = *m_root.GetMatrix();
    ASSERT_EQ(layers.GetCountLayer(), 4u);
    CPrxSelectionLayer& selection = *m_root.GetSelectionLayer();
    selection.Set(std::vector<CPrxMatrixLayer*>{layers.GetItemLayer(3), layers.GetItemLayer(1)});
    Run();
    EXPECT_EQ(selection.GetList(), (std::vector<CPrxMatrixLayer*>{layers.GetItemLayer(3), layers.GetItemLayer(1)}));
    EXPECT_EQ(m_engine.GetSelectionLayer()->GetCount(), 2u);
    selection.Remove(layers.GetItemLayer(3));
    Run();
    EXPECT_EQ(selection.GetList(), std::vector<CPrxMatrixLayer*>{layers.GetItemLayer(1)});
    selection.Set(std::vector<CPrxMatrixLayer*>{});
    Run();
    EXPECT_EQ(selection.GetCount(), 0u);
}

} // namespace prx_palette_end_to_end_test
