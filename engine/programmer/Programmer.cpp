#include "engine/programmer/Programmer.h"
#include "engine/core/Engine.h"
#include "engine/programmer/ProgrammerStream.h"

CProgrammer::CProgrammer(CEngine* engine, CFixtureManager* fixtures, CSelectionFixture* /*selection*/)
    : CEnginePart(engine, TCmdRecepient::Programmer), m_fixtures(fixtures) {}

CProgrammer::~CProgrammer() {
    for (auto it = m_streams.rbegin(); it != m_streams.rend(); ++it) {
        delete *it;
    }
}

void CProgrammer::Receive(const CCmdItem& /*item*/) {}

void CProgrammer::SetManagers() {}

void CProgrammer::ClearManagers() {}

void CProgrammer::OnClock(float /*delta*/) {}

void CProgrammer::Release(const CFixtureSub* sub) {
    for (size_t i = m_streams.size(); i-- > 0;) {
        if (sub == nullptr || m_streams[i]->GetFixtureSub() == sub) {
            delete m_streams[i];
            m_streams.erase(m_streams.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void CProgrammer::Load(const CCue* /*cue*/) {}

void CProgrammer::Record(CPlayback* /*playback*/) {}

void CProgrammer::Delete(CPlayback* /*playback*/) {}

void CProgrammer::Reset() {}

CProgrammerStream* CProgrammer::GetItem(unsigned index) const {
    return index < m_streams.size() ? m_streams[index] : nullptr;
}

CProgrammerStream* CProgrammer::GetItem(const CFixtureSub* sub) const {
    for (CProgrammerStream* stream : m_streams) {
        if (stream->GetFixtureSub() == sub) {
            return stream;
        }
    }
    return nullptr;
}

CProgrammerStream* CProgrammer::Add(CFixtureSub* sub) {
    m_streams.push_back(new CProgrammerStream(this, m_fixtures, sub, m_blind));
    UpdateProxy(TCmdCommand::GetCount, CArg(static_cast<unsigned>(m_streams.size())));
    return m_streams.back();
}

CProgrammerStream* CProgrammer::GetOrAdd(CFixtureSub* sub) {
    CProgrammerStream* stream = GetItem(sub);
    return stream != nullptr ? stream : Add(sub);
}
