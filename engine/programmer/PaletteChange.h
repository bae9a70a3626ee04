#pragma once

#include "app/EnginePart.h"
#include "engine/cue/BaseChange.h"

class CEngine;
class CPaletteStream;

// One attribute value of a palette stream.
class CPaletteChange : public CEnginePart, public CBaseChange {
public:
    CPaletteChange(CPaletteStream* stream, CEngine* engine, TAttribute attribute);
    ~CPaletteChange() override;
    CPaletteChange(const CPaletteChange&) = delete;
    CPaletteChange& operator=(const CPaletteChange&) = delete;

    void Receive(const CCmdItem& item) override;

    CPaletteStream* GetStream() const { return m_stream; }
    // The index of the palette that owns the change.
    int GetPaletteIndex() const;
    // -1 without a stream or once taken out of it.
    int GetIndex() const;
    // A gobo value is the gobo's name.
    void SetArgument(const CArg& value);
    bool GetModified() const { return m_modified; }
    void Notify(unsigned code);

private:
    CPaletteStream* m_stream;
    bool m_modified = false;
};
