#pragma once

#include "app/EnginePart.h"
#include "engine/cue/BaseChange.h"

class CPaletteChange;
class CProgrammerStream;

// One attribute the operator set by hand: a value of its own or a live link
// to a palette change.
class CProgrammerChange : public CEnginePart, public CBaseChange {
public:
    CProgrammerChange(CProgrammerStream* stream, TAttribute attribute, bool blind);
    ~CProgrammerChange() override;
    CProgrammerChange(const CProgrammerChange&) = delete;
    CProgrammerChange& operator=(const CProgrammerChange&) = delete;

    void Receive(const CCmdItem& item) override;

    // The linked palette change's value, else the own value.
    CArg GetArgument() const override;
    // Dissolves a palette link into a plain value first.
    void SetArgument(const CArg& value);
    void SetPalette(const CPaletteChange* change);
    const CPaletteChange* GetPalette() const { return m_palette; }
    CProgrammerStream* GetStream() const { return m_stream; }

private:
    CProgrammerStream* m_stream;
    const CPaletteChange* m_palette = nullptr;
    bool m_blind;
};
