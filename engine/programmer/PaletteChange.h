#pragma once

#include "app/EnginePart.h"
#include "engine/programmer/BasePaletteChange.h"

class CPaletteStream;
class TiXmlElement;
class TiXmlNode;
struct SProgrammerContext;

// One attribute value of a palette stream. Programmer changes may link to it
// and follow its value live.
class CPaletteChange : public CEnginePart, public CBasePaletteChange {
public:
    // The programmer is the context's.
    CPaletteChange(CPaletteStream* stream, const SProgrammerContext* context, TAttribute attribute);
    ~CPaletteChange() override;
    CPaletteChange(const CPaletteChange&) = delete;
    CPaletteChange& operator=(const CPaletteChange&) = delete;

    // Handles its commands whatever the recipient kind.
    void Receive(const CCmdItem& item) override;

    // Position in the stream, -1 when unknown.
    int GetIndex() const;
    CPaletteStream* GetStream() const { return m_stream; }
    // The index of the palette that owns the change.
    int GetPaletteIndex() const;
    void SetAttribute(TAttribute attribute);
    // A gobo value that names its gobo by tag is stored as that name; an
    // untagged slot index stays a number.
    void SetArgument(const CArg& value);

    bool GetModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Fills a "change" element.
    void Save(TiXmlElement* element);
    void Load(TiXmlNode* node);
    void Notify(unsigned code);

private:
    CPaletteStream* m_stream;
    const SProgrammerContext* m_context;
    bool m_modified = false;
};
