#pragma once

#include "engine/core/CueTestSupport.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteChange.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/ProgrammerChange.h"
#include "engine/programmer/ProgrammerStream.h"
#include "engine/programmer/SelectionFixture.h"

#include <cmath>
#include <limits>
#include <string>

// A moving head on eleven channels: dimmer, pan, tilt and speed, red, green, blue and
// cold white, a colour wheel of two slots, a gobo wheel of two and a prism of
// one and three facets.
inline const char* const c_programmer_models = R"(
    <model label="Mover" alias="Mover" class="Yoke spot">
        <part attribute="Dimmer"><range function="Control" offset="0">0,255</range></part>
        <part attribute="Position">
            <range function="Pan" offset="1">0,255</range>
            <range function="Tilt" offset="2">0,255</range>
            <range function="Speed" offset="10">0,255</range>
        </part>
        <part attribute="Colour RGB">
            <range function="Red" offset="3">0,255</range>
            <range function="Green" offset="4">0,255</range>
            <range function="Blue" offset="5">0,255</range>
            <range function="Cold White" offset="6">0,255</range>
        </part>
        <part attribute="Colour">
            <slot><colour>White</colour><range function="On" offset="7">0,9</range></slot>
            <slot><colour>Red</colour><range function="On" offset="7">10,19</range></slot>
        </part>
        <part attribute="Gobo">
            <slot><gobo>STD_OPEN</gobo><range function="On" offset="8">0,9</range></slot>
            <slot><gobo>SHP_STAR</gobo><range function="On" offset="8">10,19</range></slot>
        </part>
        <part attribute="Prism">
            <slot><prism>1</prism><range function="On" offset="9">0,9</range></slot>
            <slot><prism>3</prism><range function="On" offset="9">10,19</range></slot>
        </part>
    </model>)";

// The cue test patch with movers as the manufacturer "Moves", and the
// engine's own programmer, fixture selection and programmer dashboard.
class ProgrammerTest : public CueTest {
protected:
    void SetUp() override {
        CueTest::SetUp();
        WriteFile(User() / "Moves.xml", Wrap("Moves", c_programmer_models));
        m_moves = Library().Add("Moves", true, true);
        m_moves->LoadBlocking();
        Reports();
    }

    CFixture* AddMover(unsigned universe, unsigned channel) {
        CPersModel* model = m_moves->GetItem("Mover");
        EXPECT_NE(model, nullptr);
        CFixture* fixture = Fixtures().Add(CPersonality(m_moves, model, model->GetItem(0u)), std::string(), -1, true);
        fixture->SetAddress(Address(universe, channel), true);
        return fixture;
    }

    CProgrammer& Programmer() { return *m_engine->GetProgrammer(); }
    CSelectionFixture& Selection() { return *m_engine->GetSelectionFixture(); }
    CDashboardProgrammer& Dashboard() { return *m_engine->GetDashboardProgrammer(); }
    CPaletteManager& Palettes() { return *m_engine->GetPaletteManager(); }

    // The programmer's value of the sub's attribute, or NaN without one.
    CArg Value(const CFixtureSub* sub, TAttribute attribute) {
        const CProgrammerStream* stream = Programmer().GetItem(sub);
        const CProgrammerChange* change = stream != nullptr ? stream->GetItem(attribute) : nullptr;
        return change != nullptr ? change->GetArgument() : CArg(std::numeric_limits<float>::quiet_NaN());
    }
    // A palette change of the palette's stream for that label, made as needed.
    CPaletteChange* PaletteValue(unsigned palette, const std::string& label, TAttribute attribute, const CArg& value) {
        CPalette* owner = Palettes().GetItem(palette);
        CPaletteStream* stream = nullptr;
        for (unsigned i = 0; i < owner->GetCount(); ++i) {
            if (owner->GetItem(i)->GetLabel() == label) {
                stream = owner->GetItem(i);
            }
        }
        if (stream == nullptr) {
            stream = owner->Add(label, -1, true);
        }
        CPaletteChange* change = stream->Add(attribute, true);
        change->SetArgument(value);
        return change;
    }
    static CCmdItem Command(TCmdRecepient recipient, TCmdCommand command, int index = -1, int sub = -1,
                            int subSub = -1) {
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetIndexSub(sub);
        item.SetIndexSubSub(subSub);
        return item;
    }
    // The replies and reports the command caused.
    std::vector<CCmdItem> Run(const CCmdItem& item) {
        Reports();
        Programmer().Receive(item);
        return Reports();
    }

    CPersManufacturer* m_moves = nullptr;
};
