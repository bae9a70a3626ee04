#include "proxy/clipboard/PrxClipCueStream.h"

#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

CPrxClipCueStream& CPrxClipCueStream::operator=(const CPrxProgrammerStream& stream) {
    if (const CPrxFixtureSub* sub = stream.GetFixtureSub(); sub != nullptr) {
        m_label = sub->GetLabel();
    }
    m_changes.clear();
    m_changes.reserve(stream.GetCount());
    for (unsigned i = 0; i < stream.GetCount(); ++i) {
        CPrxClipCueChange copy;
        copy = *stream.GetItem(i);
        m_changes.push_back(copy);
    }
    return *this;
}
