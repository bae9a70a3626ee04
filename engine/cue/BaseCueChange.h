#pragma once

#include "app/MirrorTable.h"
#include "engine/programmer/BaseChange.h"

#include <climits>
#include <cmath>

// What a cue change shares with its GUI mirror beyond any change: the rows
// of its attribute, value and palette reference. None of them is deleted
// through this base.
class CBaseCueChange : public CBaseChange {
public:
    // In the order a code 0 asks for them; a code no row names asks for all
    // of them. The value travels as its attribute's kind, which no row can
    // name: the mirror stores it itself. The palette index travels as a
    // float and a fraction is cut off; an attribute beyond the list is none.
    static const CMirrorTable<CBaseCueChange>& MirrorTable() {
        using B = CBaseCueChange;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncAttributeBase, C::GetAttribute, SMirrorRow::c_no_set, arUnsigned},
             [](const B& state) { return CArg(static_cast<unsigned>(state.m_attribute)); },
             [](B& state, const CArg& value) {
                 const unsigned number = value.GetUnsigned();
                 return number <= static_cast<unsigned>(atParked) &&
                        MirrorStoreChanged(state.m_attribute, static_cast<TAttribute>(number));
             }},
            {{ncArgument, C::GetArgument, C::ccSetArgument, arUnknown},
             [](const B& state) { return state.m_argument; }},
            {{ncPaletteIndex, C::ccGetPaletteIndex, C::ccSetPaletteIndex, arFloat},
             [](const B& state) { return CArg(static_cast<float>(state.m_palette_index)); },
             [](B& state, const CArg& value) {
                 int index = -1;
                 return PaletteIndexFromFloat(static_cast<float>(value), index) &&
                        MirrorStoreChanged(state.m_palette_index, index);
             }},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

    // A fraction is cut off and a value beyond the integers is the nearest
    // of them: the engine's largest index travels as a float one above it.
    // False for no number.
    static bool PaletteIndexFromFloat(float value, int& index) {
        if (!std::isfinite(value)) {
            return false;
        }
        if (value >= static_cast<float>(INT_MAX)) {
            index = INT_MAX;
        } else if (value <= static_cast<float>(INT_MIN)) {
            index = INT_MIN;
        } else {
            index = static_cast<int>(value);
        }
        return true;
    }

protected:
    explicit CBaseCueChange(TAttribute attribute) : CBaseChange(attribute) {}
    CBaseCueChange(const CBaseCueChange&) = default;
    CBaseCueChange& operator=(const CBaseCueChange&) = default;
    ~CBaseCueChange() = default;
};
