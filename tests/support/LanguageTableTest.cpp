/*
 * Checks the built-in language table: its row count, its order, that its codes are unique, and the
 * two lookups between code and English name. Both lookups match whole strings, case-sensitively,
 * so capitals, a region suffix or an empty string yield an empty result rather than a near match.
 */
#include "CkivLanguageTable.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(LanguageTable, HoldsTheRowsInOrder) {
    // ASSERT stops the test on a wrong count, so the fixed indexes below never read past the
    // table.
    ASSERT_EQ(kivLanguageCount, 193);
    EXPECT_STREQ(kivLanguages[0].Code, "aa");
    EXPECT_STREQ(kivLanguages[30].Name, "Danish");
    EXPECT_STREQ(kivLanguages[192].Code, "zu");
    QSet<QString> codes;
    for (const TkivLanguageRow& row : kivLanguages)
        codes.insert(row.Code);
    // A set of 193 for 193 rows means no code appears twice.
    EXPECT_EQ(codes.size(), 193);
}

TEST(LanguageTable, LooksUpExactly) {
    const std::pair<const char*, const char*> rows[] = {{"da", "Danish"},
                                                        {"de", "German"},
                                                        {"de_CH", "Swiss German"},
                                                        {"en", "English"},
                                                        {"nd", "Ndebele, North"},
                                                        {"pt_BR", "Brazilian Portuguese"},
                                                        {"zh", "Chinese"},
                                                        {"DA", ""},
                                                        {"da_DK", ""},
                                                        {"", ""},
                                                        {"xx", ""}};
    for (const auto& [code, name] : rows)
        EXPECT_EQ(kivLanguageCodeToName(code), name) << code;
    EXPECT_EQ(kivLanguageNameToCode("Danish"), "da");
    EXPECT_EQ(kivLanguageNameToCode("danish"), "");
    // Name to code need not return the code looked up: wa gives Walloon, but Walloon maps to
    // fr_BE.
    EXPECT_EQ(kivLanguageNameToCode("Walloon"), "fr_BE");
    EXPECT_EQ(kivLanguageCodeToName("wa"), "Walloon");
    EXPECT_EQ(kivLanguageNameToCode(""), "");
}
