/*
 * Turns a listed entry's path and byte count into display text.
 */
#include "app/BaseFile.h"

std::string CBaseFile::GetLabel() const {
    const std::string text = m_path.string();
    const size_t slash = text.find_last_of('/');
    // Without a slash the whole text is the label.
    return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string CBaseFile::GetSize() const {
    return SizeToString(m_size);
}

std::string CBaseFile::SizeToString(uint32_t size) {
    if (size < 1024u) {
        return std::to_string(size);
    }
    if (size < 1048576u) {
        // Division drops the remainder: 1,536 bytes show as "1kB".
        return std::to_string(size / 1024u) + "kB";
    }
    return std::to_string(size / 1048576u) + "MB";
}
