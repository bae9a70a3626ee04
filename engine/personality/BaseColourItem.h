#pragma once

#include "app/MirrorTable.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/NotifyCode.h"

#include <string>

// What a named colour of a colour library shares with its GUI mirror: its
// label and its colour. Labels may repeat within a library.
class CBaseColourItem {
public:
    // The change code of the colour value.
    static constexpr unsigned c_code_colour = NotifyAttribute(atColour1);

    const std::string& GetLabel() const { return m_label; }
    const CColour8& GetColour() const { return m_colour; }

    // The values the mirror keeps. Both at once travel as one value reply
    // (colour, then label), which is no row: code 0 and a code no row names
    // ask for that instead.
    static const CMirrorTable<CBaseColourItem>& MirrorTable() {
        using B = CBaseColourItem;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            // A colour value without a colour reads as the all-zero colour.
            {{c_code_colour, C::GetColour, C::SetColour, arColour},
             [](const B& item) { return CArg(item.m_colour); },
             [](B& item, const CArg& value) {
                 return MirrorStoreChanged(item.m_colour, CColour8(value.GetColour(0)));
             }},
            MirrorMember<&B::m_label>(ncLabel, C::GetLabel, C::SetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    explicit CBaseColourItem(const CColour8& colour) : m_colour(colour) {}

    std::string m_label;
    CColour8 m_colour;
};
