#pragma once

#include "app/EnginePart.h"
#include "engine/programmer/BaseProgrammerChange.h"

class CPaletteChange;
class CPipeList;
class CProgrammerStream;

// One attribute the operator set by hand: a value of its own or a live link
// to a palette change. Unless blind it puts its value into the fixture sub's
// pipe list every cycle, with itself as the source.
class CProgrammerChange : public CEnginePart, public CBaseProgrammerChange {
public:
    CProgrammerChange(CProgrammerStream* stream, TAttribute attribute, bool blind);
    // Leaves every pipe of the fixture sub, then reports its removal.
    ~CProgrammerChange() override;
    CProgrammerChange(const CProgrammerChange&) = delete;
    CProgrammerChange& operator=(const CProgrammerChange&) = delete;

    void Receive(const CCmdItem& item) override;
    // Also marks the programmer dashboard for rebuilding.
    void UpdateProxy(int index, int indexSub, TCmdCommand command, const CArg& argument) override;
    using CEnginePart::UpdateProxy;

    // The linked palette change's value, else the own value.
    CArg GetArgument() const override;
    // Dissolves a palette link into a plain value first.
    void SetArgument(const CArg& value);
    void SetPalette(const CPaletteChange* change);
    const CPaletteChange* GetPalette() const { return m_palette; }
    // Keeps the palette's current value as a plain one.
    void ReleasePalette();
    bool GetBlind() const { return m_blind; }
    void SetBlind(bool blind);
    void OnClock();

    CProgrammerStream* GetStream() const { return m_stream; }
    // -1 without a stream or once taken out of it.
    int GetIndex() const;
    void Notify(unsigned code);

private:
    void SendPipe();
    void ReportValue();

    CProgrammerStream* m_stream;
    const CPaletteChange* m_palette = nullptr;
    bool m_blind;
    // The list that holds the own value as sent; a value that has not
    // changed since is not sent again while the list still has it. Only
    // compared, never dereferenced.
    const CPipeList* m_sent = nullptr;
};
