/*
 * Keeps one language's phrases in an ordered map and looks them up with growing tolerance for
 * case. Exists and Translate both rest on Find, which tries three spellings by key before it falls
 * back to a scan of the whole map. Add uses a narrower check of its own, so a phrase may be stored
 * in more than one spelling.
 */
#include "app/Language.h"

#include "base/Tvar.h"

#include <iterator>

CLanguage::CLanguage(const std::string& label, const std::string& iconLabel)
    : m_label(label), m_icon_label(iconLabel) {}

std::string CLanguage::GetItemPhrase(uint32_t index) const {
    if (index >= m_phrases.size()) {
        return std::string();
    }
    // Map iterators move one step at a time, so the cost grows with the index.
    return std::next(m_phrases.begin(), static_cast<std::ptrdiff_t>(index))->first;
}

std::string CLanguage::Capitalised(const std::string& phrase) {
    std::string result = phrase;
    // "play ALL" becomes "Play all".
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = i == 0 ? tvar::UpperAscii(result[i]) : tvar::LowerAscii(result[i]);
    }
    return result;
}

std::string CLanguage::TitleCase(const std::string& phrase) {
    std::string result = phrase;
    for (std::size_t i = 0; i < result.size(); ++i) {
        // Only a blank starts a new word: "play ALL" becomes "Play All", but "on/off" becomes
        // "On/off".
        result[i] = i == 0 || phrase[i - 1] == ' ' ? tvar::UpperAscii(result[i]) : tvar::LowerAscii(result[i]);
    }
    return result;
}

void CLanguage::Add(const std::string& phrase, const std::string& translation) {
    if (m_phrases.count(phrase) != 0 || m_phrases.count(Capitalised(phrase)) != 0) {
        return;
    }
    m_phrases.emplace(phrase, translation);
}

const std::string* CLanguage::Find(const std::string& phrase, bool ignoringCase) const {
    // The spelling as written wins over the altered ones, and each try is a key lookup.
    for (const std::string& form : {phrase, Capitalised(phrase), TitleCase(phrase)}) {
        const auto it = m_phrases.find(form);
        if (it != m_phrases.end()) {
            return &it->second;
        }
    }
    if (ignoringCase) {
        // Among several entries that differ only in case, the first in byte order is taken.
        for (const auto& [known, translation] : m_phrases) {
            if (tvar::EqualsIC(known, phrase)) {
                return &translation;
            }
        }
    }
    return nullptr;
}

bool CLanguage::Exists(const std::string& phrase, bool strict) const {
    return Find(phrase, !strict) != nullptr;
}

bool CLanguage::Translate(const std::string& phrase, std::string& translation) const {
    const std::string* found = Find(phrase, true);
    translation = found != nullptr ? *found : phrase;
    return found != nullptr;
}

bool CLanguage::operator<(const CLanguage& other) const {
    const std::string& a = m_label;
    const std::string& b = other.m_label;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // The first pair of differing keys decides; letters with equal keys do not separate two
        // labels.
        const int left = tvar::LabelSortKey(a[i]);
        const int right = tvar::LabelSortKey(b[i]);
        if (left != right) {
            return left < right;
        }
    }
    return a.size() < b.size();
}
