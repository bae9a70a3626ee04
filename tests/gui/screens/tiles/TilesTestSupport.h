/*
 * Builds the world that the tile tests run in: personality XML is put together as strings, written
 * to a library file, loaded by the real engine and then mirrored into the root proxy. SetUp does
 * this before each test; the test then patches fixtures by model label, programs or selects them
 * in the engine and looks at the tiles on the screen. Engine changes reach the tiles through
 * Carry, which clocks the engine and the proxy and pumps the messages between them. The channel
 * numbers given to the XML builders are offsets from the start of the fixture, counted from 0.
 */
#pragma once

// The fixture tiles' test fixture: fixtures of project-made personalities
// patched through the real engine, values set through its programmer, the
// tiles on the top area against the real root proxy.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/core/ProgrammerTestSupport.h"
#include "gui/screens/tiles/Block.h"
#include "gui/screens/tiles/BlockAttribute.h"
#include "gui/screens/tiles/BlockFixture.h"
#include "gui/screens/tiles/BlockFixturePanel.h"
#include "gui/screens/tiles/BlockFixtureSub.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"
#include "proxy/dashboard/PrxDashboardGrid.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"

#include <string>
#include <vector>

namespace tiles_test {

// One part of an RGB cell, starting at the channel.
inline std::string RgbPart(unsigned channel) {
    // The three colours take consecutive channels: RgbPart(1) writes offsets 1, 2 and 3, so the
    // next free channel is channel + 3.
    return "<part attribute=\"Colour RGB\"><range function=\"Red\" offset=\"" + std::to_string(channel) +
           "\">0,255</range><range function=\"Green\" offset=\"" + std::to_string(channel + 1) +
           "\">0,255</range><range function=\"Blue\" offset=\"" + std::to_string(channel + 2) +
           "\">0,255</range></part>";
}
inline std::string DimmerPart(unsigned channel) {
    return "<part attribute=\"Dimmer\"><range function=\"Control\" offset=\"" + std::to_string(channel) +
           "\">0,255</range></part>";
}
inline std::string ControlPart(const std::string& attribute, unsigned channel) {
    return "<part attribute=\"" + attribute + "\"><range function=\"Control\" offset=\"" + std::to_string(channel) +
           "\">0,255</range></part>";
}
// A model of that class with `cells` cells made by `cell`.
template <class TCell>
std::string CellModel(const std::string& label, const std::string& kind, unsigned width, unsigned cells, TCell cell) {
    // A width of 0 leaves the matrix_width attribute out altogether. The model's own dimmer takes
    // channel 0, so the cell callback has to start at channel 1.
    std::string model = "<model label=\"" + label + "\" class=\"" + kind + "\"" +
                        (width > 0 ? " matrix_width=\"" + std::to_string(width) + "\"" : std::string()) + ">" +
                        DimmerPart(0);
    // The callback gets the cell's index from 0 and must work out its own offsets; nothing here
    // shifts them per cell.
    for (unsigned i = 0; i < cells; ++i) {
        model += "<sub>" + cell(i) + "</sub>";
    }
    return model + "</model>";
}

// Patch finds a model by its label, so the labels must stay unique and in step with the tests.
inline std::string TileModels() {
    std::string models;
    models += "<model label=\"Dim\" class=\"Dimmer\">" + DimmerPart(0) + "</model>";
    models += "<model label=\"Rgb\" class=\"Led\">" + RgbPart(0) + "</model>";
    models += "<model label=\"RgbDim\" class=\"Led\">" + DimmerPart(0) + RgbPart(1) + "</model>";
    models += R"(<model label="Cmy" class="Yoke wash"><part attribute="Colour CMY">
        <range function="Cyan" offset="0">0,255</range><range function="Magenta" offset="1">0,255</range>
        <range function="Yellow" offset="2">0,255</range></part></model>)";
    // Both slots sit on channel 0 and divide its values: 0 to 9 is the first gobo, 10 to 19 the
    // second.
    models += R"(<model label="Gobo" class="Yoke spot"><part attribute="Gobo">
        <slot><gobo>STD_OPEN</gobo><range function="On" offset="0">0,9</range></slot>
        <slot><gobo>SHP_STAR</gobo><range function="On" offset="0">10,19</range></slot></part></model>)";
    models += "<model label=\"Five\" class=\"Yoke spot\">" + DimmerPart(0) + ControlPart("Shutter", 1) +
              ControlPart("Focus", 2) + ControlPart("Zoom", 3) +
              R"(<part attribute="Position"><range function="Pan" offset="4">0,255</range>
                 <range function="Tilt" offset="5">0,255</range></part></model>)";
    // Iris brings Iris FX: four in all.
    models += "<model label=\"Four\" class=\"Yoke spot\">" + ControlPart("Iris", 0) + ControlPart("Focus", 1) +
              ControlPart("Zoom", 2) + "</model>";
    // Three channels a cell after the dimmer: cell 15 starts at 1 + 3 * 15 = 46 and ends at 48.
    // Sixteen cells four wide fill four rows.
    models += CellModel("Panel16", "Panel", 4, 16, [](unsigned i) { return RgbPart(1 + 3 * i); });
    // One cell fewer leaves the last row of four incomplete.
    models += CellModel("Panel15", "Panel", 4, 15, [](unsigned i) { return RgbPart(1 + 3 * i); });
    models += CellModel("Dim13", "Dimmer", 0, 13, [](unsigned i) { return DimmerPart(1 + i); });
    // A head takes six channels: dimmer, three colours, pan and tilt. Head 1 has them at 7, 8 to
    // 10, 11 and 12. A change of the stride has to be made in all four offsets.
    models += CellModel("Heads", "Yoke spot", 0, 3, [](unsigned i) {
        return DimmerPart(1 + 6 * i) + RgbPart(2 + 6 * i) +
               "<part attribute=\"Position\"><range function=\"Pan\" offset=\"" + std::to_string(5 + 6 * i) +
               "\">0,255</range><range function=\"Tilt\" offset=\"" + std::to_string(6 + 6 * i) +
               "\">0,255</range></part>";
    });
    // Nothing the class is told by.
    models += R"(<model label="Odd">)" + ControlPart("Focus", 0) + "</model>";
    models += CellModel("Bar20", "Led", 0, 20, [](unsigned i) { return RgbPart(1 + 3 * i); });
    return models;
}

class TilesTest : public CScreenTest {
public:
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }

protected:
    void SetUp() override {
        CScreenTest::SetUp();
        // The file must be there before the library entry is loaded, and the engine's models must
        // be loaded before the mirror can ask for them.
        WriteFile(User() / "Tiles.xml", Wrap("Tiles", TileModels().c_str()));
        m_tiles = Library().Add("Tiles", true, true);
        m_tiles->LoadBlocking();
        Reports();
        LoadMirror("Tiles");
    }

    // The manufacturer's models in the library mirror, as a loaded show
    // brings them.
    void LoadMirror(const std::string& label) {
        CPrxPersManager* mirror = m_root->GetPersonalityManager();
        mirror->Receive(KitReport(TCmdRecepient::PersManager, {}, ncAll));
        Carry();
        for (unsigned m = 0; m < Library().GetCount(); ++m) {
            // The mirror's item is picked by the engine's index, so both lists must have the same
            // order. The count check covers a mirror that has not yet received that many entries.
            if (Library().GetItem(m)->GetLabel() == label && m < mirror->GetCount()) {
                mirror->GetItem(m)->Load();
                Carry(40);
                return;
            }
        }
        ADD_FAILURE() << "no manufacturer " << label;
    }

    // A fixture of the tile models patched at the next free place, mirrored.
    CPrxFixture* Patch(const std::string& label, bool virtualDimmer = false) {
        CPersModel* model = m_tiles->GetItem(label);
        EXPECT_NE(model, nullptr) << label;
        // The personality takes the model's first item, or null when the model has none.
        CFixture* fixture =
            Fixtures().Add(CPersonality(m_tiles, model, model->GetCount() > 0 ? model->GetItem(0u) : nullptr),
                           std::string(), -1, true);
        if (virtualDimmer) {
            fixture->SetVirtualDimmer(true, true);
        }
        m_fixtures.push_back(fixture);
        // The mirror of the new fixture exists only after this notice has been carried across, so
        // the lookup in Mirror has to come last.
        Fixtures().Notify(ncAll);
        Carry();
        return Mirror(fixture);
    }
    CPrxFixture* Mirror(const CFixture* fixture) {
        CPrxFixture* mirror = m_root->GetFixtureManager()->GetItem(fixture->GetLabel());
        EXPECT_NE(mirror, nullptr) << "no mirror of " << fixture->GetLabel();
        return mirror;
    }
    // The programmer sets the value of the engine's fixture or cell; the
    // codes come back through Pump.
    void Program(CFixtureSub* sub, TAttribute attribute, const CArg& value) {
        // The value goes into the programmer first; the list notice and the frames after it bring
        // the result to the tiles before the caller goes on.
        m_engine->GetProgrammer()->GetOrAdd(sub)->Add(attribute, value);
        m_engine->GetProgrammer()->Notify(ncList);
        Carry();
    }
    // One frame clocks the engine's managers before the proxy and pumps last, so that a change
    // made in the engine can travel within the frame. The proxy advances 0.04 a frame: 0.32 for
    // the default 8 frames, 1.6 for the 40 that LoadMirror uses.
    void Carry(int frames = 8) {
        for (int i = 0; i < frames; ++i) {
            m_engine->GetPersonalityManager()->OnClock();
            m_engine->GetProgrammer()->OnClock(c_cycle);
            Fixtures().OnClock(c_cycle);
            m_root->OnClock(0.04f);
            Pump();
        }
    }
    void Select(const std::vector<CFixtureSub*>& subs) {
        m_engine->GetSelectionFixture()->Set(subs);
        Carry();
    }
    static CArg Rgb(float red, float green, float blue) {
        CColour16 colour;
        colour.SetRed(red);
        colour.SetGreen(green);
        colour.SetBlue(blue);
        return CArg(colour);
    }
    // The tile's part of the screen after a repaint.
    COrvelImage Shown(CArea2* area) {
        Repaint();
        return m_screen.Crop(area->GetRectAbsolute());
    }
    // Looks at direct children only and compares the class name for equality. The cast is
    // unchecked, so TArea must be the class that `kind` names.
    template <class TArea> std::vector<TArea*> ChildrenOf(CArea2* area, const std::string& kind) {
        std::vector<TArea*> found;
        for (unsigned i = 0; i < area->GetCountArea(); ++i) {
            if (area->GetItemArea(i)->GetMyClassName() == kind) {
                found.push_back(static_cast<TArea*>(area->GetItemArea(i)));
            }
        }
        return found;
    }

    CPersManufacturer* m_tiles = nullptr;
    // In the order of the Patch calls; tests address fixtures by this index, which is not the
    // tile's index.
    std::vector<CFixture*> m_fixtures;
};

} // namespace tiles_test
