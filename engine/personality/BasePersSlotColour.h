#pragma once

#include "app/MirrorTable.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/NotifyCode.h"

#include <string>

// What a colour of a wheel slot shares with its GUI mirror: the colour and
// the name it was given. Both are set together, by one command of two
// values.
class CBasePersSlotColour {
public:
    // The change code of the colour value.
    static constexpr unsigned c_code_colour = NotifyAttribute(atColour1);

    const CColour8& GetColour() const { return m_colour; }
    const std::string& GetLabel() const { return m_label; }

    // The values the mirror keeps. Both at once travel as one value reply
    // (colour, then label), which is no row: code 0 and a code no row names
    // ask for that instead.
    static const CMirrorTable<CBasePersSlotColour>& MirrorTable() {
        using B = CBasePersSlotColour;
        static constexpr SMirrorField<B> c_fields[] = {
            // The first colour of the value, narrowed to eight bits; a value
            // without a colour leaves the held one.
            {{c_code_colour, TCmdCommand::GetColour, SMirrorRow::c_no_set, arColour},
             [](const B& colour) { return CArg(colour.m_colour); },
             [](B& colour, const CArg& value) {
                 return value.GetCountColour() != 0 &&
                        MirrorStoreChanged(colour.m_colour, value.GetColour().ToColour8());
             }},
            MirrorMember<&B::m_label>(ncLabel, TCmdCommand::GetLabel),
        };
        static constexpr CMirrorTable<B> c_table(c_fields);
        return c_table;
    }

protected:
    CBasePersSlotColour() = default;
    CBasePersSlotColour(const CColour8& colour, const std::string& label) : m_colour(colour), m_label(label) {}

    CColour8 m_colour;
    std::string m_label;
};
