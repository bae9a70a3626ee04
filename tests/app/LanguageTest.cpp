/*
 * Checks CLanguage by itself, without files or a manager: which spellings of a phrase find its
 * translation, which calls of Add take effect, how the case helpers change a text and how labels
 * are ordered. Lookup and Add are tested on one German sample, so a change to its phrases affects
 * both.
 */
#include "app/Language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The phrases differ in form on purpose of the lookup steps: "Open file" is capitalised, "Save As"
// is in title case, "EXIT NOW" is neither, and "close" is found only by its exact text or by the
// search in any case.
CLanguage German() {
    CLanguage language("Deutsch", "de");
    language.Add("Open file", "Datei öffnen");
    language.Add("Save As", "Speichern unter");
    language.Add("EXIT NOW", "Jetzt beenden");
    language.Add("close", "schließen");
    return language;
}

struct LookupCase {
    const char* phrase;
    const char* translation; // nullptr: not found
    bool strict;             // found by Exists with strict true
};

class LanguageLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(LanguageLookup, TriesExactCapitalisedTitleThenAnyCase) {
    const LookupCase& c = GetParam();
    const CLanguage language = German();
    // On a miss Translate overwrites this with the phrase itself, so the text must differ from
    // every expected result.
    std::string result = "unchanged";
    EXPECT_EQ(language.Translate(c.phrase, result), c.translation != nullptr);
    EXPECT_EQ(result, c.translation != nullptr ? c.translation : c.phrase);
    EXPECT_EQ(language.Exists(c.phrase, false), c.translation != nullptr);
    EXPECT_EQ(language.Exists(c.phrase, true), c.strict);
}

// "OPEN FILE" capitalised is "Open file", which is stored. "save as" gives "Save as", which is
// not, and then "Save As" in title case. "Close" stays "Close" in both forms, so strict mode
// misses the stored "close". A part of a phrase or a trailing blank finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageLookup,
    testing::Values(LookupCase{"Open file", "Datei öffnen", true}, LookupCase{"OPEN FILE", "Datei öffnen", true},
                    LookupCase{"open FILE", "Datei öffnen", true}, LookupCase{"save as", "Speichern unter", true},
                    LookupCase{"SAVE AS", "Speichern unter", true},
                    // Stored in neither form: only the last step finds it.
                    LookupCase{"Exit now", "Jetzt beenden", false}, LookupCase{"exit now", "Jetzt beenden", false},
                    LookupCase{"close", "schließen", true}, LookupCase{"Close", "schließen", false},
                    LookupCase{"Open", nullptr, false}, LookupCase{"Open file ", nullptr, false},
                    LookupCase{"", nullptr, false}));

TEST(Language, FirstDefinitionWins) {
    CLanguage language = German();
    language.Add("Open file", "other");
    language.Add("open file", "other"); // its capitalised form is known
    language.Add("OPEN FILE", "other");
    language.Add("Save as", "Sichern als"); // new: "Save As" is neither the text nor its capitalised form
    // Four phrases come from German() and one is "Save as"; the three spellings of "Open file"
    // added nothing.
    EXPECT_EQ(language.GetCount(), 5u);
    std::string result;
    EXPECT_TRUE(language.Translate("open file", result));
    EXPECT_EQ(result, "Datei öffnen");
    // The capitalised form is tried before title case, so "Save as" now answers where "Save As"
    // did before.
    EXPECT_TRUE(language.Translate("save as", result));
    EXPECT_EQ(result, "Sichern als");

    // Byte order: capitals before small letters.
    EXPECT_EQ(language.GetItemPhrase(0), "EXIT NOW");
    EXPECT_EQ(language.GetItemPhrase(4), "close");
    // The position equal to the count gives an empty text.
    EXPECT_EQ(language.GetItemPhrase(5), "");
    EXPECT_EQ(language.GetLabel(), "Deutsch");
    EXPECT_EQ(language.GetIconLabel(), "de");
}

TEST(Language, CaseForms) {
    EXPECT_EQ(CLanguage::Capitalised("hELLO wORLD"), "Hello world");
    // Both blanks are kept, and the letter after them still becomes a capital.
    EXPECT_EQ(CLanguage::TitleCase("hELLO wORLD  x"), "Hello World  X");
    // Only ASCII letters change.
    EXPECT_EQ(CLanguage::Capitalised("élan ÉLAN"), "élan Élan");
    EXPECT_EQ(CLanguage::Capitalised(""), "");
}

TEST(Language, OrderOfLabels) {
    // "english" and "Español" differ first at n and s, so case plays no part. "ENGLISH" and
    // "english" are not less either way round, which makes them equal for sorting.
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"Deutsch", "English", true},
        {"english", "Español", true},
        {"Eng", "English", true},
        {"English", "Eng", false},
        {"ENGLISH", "english", false},
        {"english", "ENGLISH", false},
        // Bytes from 0x80 up sort before every ASCII character.
        {"Čeština", "Afrikaans", true},
        {"Afrikaans", "Čeština", false},
        {"Ab", "A\xC3\xA9", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLanguage(c.a, "").operator<(CLanguage(c.b, "")), c.less) << c.a << " < " << c.b;
    }
}

} // namespace
