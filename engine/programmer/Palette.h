#pragma once

#include "app/EnginePart.h"

#include <string>
#include <vector>

class CEngine;
class CFixtureSub;
class CPaletteManager;
class CPaletteStream;

// A named set of attribute values, one stream per fixture sub.
class CPalette : public CEnginePart {
public:
    static constexpr int c_max_stream = 256;

    CPalette(CPaletteManager* manager, CEngine* engine, const std::string& label);
    ~CPalette() override;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    void Receive(const CCmdItem& item) override;

    // -1 without a manager.
    int GetIndex() const;
    const std::string& GetLabel() const { return m_label; }
    unsigned GetCount() const { return static_cast<unsigned>(m_streams.size()); }
    CPaletteStream* GetItem(unsigned index) const;
    // The stream bound to the fixture sub, or null.
    CPaletteStream* GetItem(const CFixtureSub* sub) const;
    int IndexOf(const CPaletteStream* stream) const;
    // The fixture sub's stream, else the first stream.
    CPaletteStream* GetBestItem(const CFixtureSub* sub) const;
    // Positions 1 to count - 1 insert there, any other appends; null at the
    // limit.
    CPaletteStream* Add(const std::string& label, int position, bool quiet);
    void ReleaseFixture(const CFixtureSub* sub);
    void Refresh(const CFixtureSub* sub);
    // Its own flag, else the first modified stream's.
    bool GetModified() const;
    void Notify(unsigned code);

private:
    CPaletteManager* m_manager;
    CEngine* m_engine;
    std::string m_label;
    std::vector<CPaletteStream*> m_streams;
    bool m_modified = false;
};
