#pragma once

#include <cstdint>
#include <map>
#include <string>

// One language: its label, the name of its icon and its phrases with their
// translations.
class CLanguage {
public:
    CLanguage(const std::string& label, const std::string& iconLabel);

    const std::string& GetLabel() const { return m_label; }
    const std::string& GetIconLabel() const { return m_icon_label; }
    unsigned GetCount() const { return static_cast<unsigned>(m_phrases.size()); }
    // The phrase at that position in byte order; empty out of range.
    std::string GetItemPhrase(uint32_t index) const;

    // Ignored when the phrase or its capitalised form is already known: the first definition wins.
    void Add(const std::string& phrase, const std::string& translation);
    // Strict lookups take the phrase as written, capitalised or in title case only.
    bool Exists(const std::string& phrase, bool strict) const;
    // Writes the translation, or the phrase itself when none is found.
    bool Translate(const std::string& phrase, std::string& translation) const;

    // Label order ignoring case, bytes from 0x80 up before ASCII, a prefix first.
    bool operator<(const CLanguage& other) const;

    static std::string Capitalised(const std::string& phrase);
    static std::string TitleCase(const std::string& phrase);

private:
    const std::string* Find(const std::string& phrase, bool ignoringCase) const;

    std::string m_label;
    std::string m_icon_label;
    std::map<std::string, std::string> m_phrases;
};
