#pragma once

#include "app/MirrorTable.h"

#include <string>

// What a palette stream shares with its GUI mirror: the label it was
// recorded or read with, which names the fixture sub it binds to. The
// changes are each end's own list.
class CBasePaletteStream {
public:
    // The values the mirror keeps, in the order a code 0 asks for them; a
    // code no row names asks for all of them. The count is the change
    // list's, which each end keeps its own way.
    static const CMirrorTable<CBasePaletteStream>& MirrorTable() {
        using B = CBasePaletteStream;
        using C = TCmdCommand;
        static constexpr SMirrorField<B> c_fields[] = {
            {{ncLabel, C::GetLabel, C::SetLabel, arString},
             [](const B& stream) { return CArg(stream.m_label); },
             [](B& stream, const CArg& value) {
                 if (!MirrorStoreChanged(stream.m_label, value.GetString())) {
                     return false;
                 }
                 stream.OnLabelStored();
                 return true;
             }},
            {{ncList, C::GetCount, SMirrorRow::c_no_set, arUnsigned}},
        };
        static constexpr CMirrorTable<B> c_table(c_fields, CMirrorTable<B>::TUnknownCode::AsksEverything);
        return c_table;
    }

protected:
    CBasePaletteStream() = default;
    virtual ~CBasePaletteStream() = default;

    // After a mirror stored another label.
    virtual void OnLabelStored() {}

    std::string m_label;
};
