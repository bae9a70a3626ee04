#include "engine/programmer/Palette.h"

#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/PaletteStream.h"

#include <algorithm>

CPalette::CPalette(CPaletteManager* manager, CEngine* engine, const std::string& label)
    : CEnginePart(manager, TCmdRecepient::Palette), m_manager(manager), m_engine(engine), m_label(label) {}

CPalette::~CPalette() {
    for (auto it = m_streams.rbegin(); it != m_streams.rend(); ++it) {
        delete *it;
    }
}

void CPalette::Receive(const CCmdItem& /*item*/) {}

int CPalette::GetIndex() const {
    return m_manager != nullptr ? m_manager->IndexOf(this) : -1;
}

CPaletteStream* CPalette::GetItem(unsigned index) const {
    return index < m_streams.size() ? m_streams[index] : nullptr;
}

CPaletteStream* CPalette::GetItem(const CFixtureSub* sub) const {
    for (CPaletteStream* stream : m_streams) {
        if (stream->GetFixtureSub() == sub) {
            return stream;
        }
    }
    return nullptr;
}

int CPalette::IndexOf(const CPaletteStream* stream) const {
    const auto found = std::find(m_streams.begin(), m_streams.end(), stream);
    return found == m_streams.end() ? -1 : static_cast<int>(found - m_streams.begin());
}

CPaletteStream* CPalette::GetBestItem(const CFixtureSub* sub) const {
    CPaletteStream* stream = GetItem(sub);
    if (stream == nullptr && !m_streams.empty()) {
        stream = m_streams.front();
    }
    return stream;
}

CPaletteStream* CPalette::Add(const std::string& label, int position, bool quiet) {
    if (m_streams.size() >= static_cast<size_t>(c_max_stream)) {
        return nullptr;
    }
    auto* stream = new CPaletteStream(this, m_engine, label);
    // Position 0 appends too: nothing is put in front of the first stream.
    if (position >= 1 && static_cast<size_t>(position) < m_streams.size()) {
        m_streams.insert(m_streams.begin() + position, stream);
    } else {
        m_streams.push_back(stream);
    }
    m_modified = true;
    if (!quiet) {
        Notify(3);
    }
    return stream;
}

bool CPalette::GetModified() const {
    return m_modified || std::any_of(m_streams.begin(), m_streams.end(),
                                     [](const CPaletteStream* stream) { return stream->GetModified(); });
}

void CPalette::Notify(unsigned code) {
    CCmdItem item(TCmdRecepient::Palette, TCmdCommand::Notify);
    item.SetIndex(GetIndex());
    item.SetArgument1(CArg(code));
    NotifyUpwards(item);
}

void CPalette::ReleaseFixture(const CFixtureSub* sub) {
    for (CPaletteStream* stream : m_streams) {
        if (stream->GetFixtureSub() == sub) {
            stream->ReleaseFixture();
        }
    }
}

void CPalette::Refresh(const CFixtureSub* /*sub*/) {
    for (CPaletteStream* stream : m_streams) {
        stream->RefreshFixture();
    }
}
