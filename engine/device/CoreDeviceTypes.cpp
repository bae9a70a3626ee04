// What the device types share of the device object: the text rule of their
// replies and the name their link thread runs under.
#include "engine/device/Core.h"

#include "base/NotifyCode.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cstring>

std::string CCore::GetReplyText(const CCoreCommand& reply) {
    // A text without a NUL ends with the data area.
    const std::size_t limit = reply.HasExtendedMarker() ? std::min<std::size_t>(reply.index2, CCoreCommand::c_data_size)
                                                        : CCoreCommand::c_data_size;
    const auto* end = static_cast<const unsigned char*>(std::memchr(reply.data, 0, limit));
    return std::string(reinterpret_cast<const char*>(reply.data),
                       end != nullptr ? static_cast<std::size_t>(end - reply.data) : limit);
}

std::string CCore::GetLinkThreadName() const {
    if (m_thread == nullptr) {
        return {};
    }
    const char* name = SDL_GetThreadName(m_thread);
    return name != nullptr ? name : "";
}

bool CCore::ParseEchoedLabel(const CCoreCommand& reply) {
    if (reply.type != dcSetLabel) {
        return false;
    }
    SetLabel(GetReplyText(reply));
    Notify(ncLabel);
    return true;
}
