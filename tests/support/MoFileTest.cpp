/*
 * Checks TkivMoFile, which reads a GNU MO catalogue from bytes or a file and answers lookups. Each
 * test builds catalogues with BuildMo, in one or both byte orders, then reads them with FromBytes
 * or FromFile and asks IsValid, Count, Translate, Contains, IsUtf8 and HeaderField. A catalogue
 * that fails to parse must come out empty: invalid, Count zero, and Translate handing back its
 * argument. Truncated and randomly damaged input must either be rejected or stay within the six
 * sample entries.
 */
#include "CkivMoFile.h"
#include "MoBuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The header sits under the empty msgid, the plural msgstr holds two forms split by a NUL (the
// explicit length 13 keeps that NUL), and one msgstr is empty.
TMoEntries SampleEntries() {
    return {{"", MoHeader()},
            {"&File", "&Filer"},
            {"Cancel", "Annuller"},
            {"High pressure", "H\xc3\xb8jtryk"},
            {"Point", QByteArray("Punkt\0Punkter", 13)},
            {"Untranslated", ""}};
}

} // namespace

TEST(MoFile, ReadsBothByteOrders) {
    for (const bool bigEndian : {false, true}) {
        const TkivMoFile mo = TkivMoFile::FromBytes(BuildMo(SampleEntries(), bigEndian));
        ASSERT_TRUE(mo.IsValid()) << bigEndian;
        EXPECT_EQ(mo.Count(), 6);
        EXPECT_EQ(mo.Translate("&File"), "&Filer");
        EXPECT_EQ(mo.Translate("High pressure"), QString::fromUtf8("Højtryk"));
        // Of the two plural forms only the text before the NUL, the singular, is returned.
        EXPECT_EQ(mo.Translate("Point"), "Punkt");
        // An empty msgstr counts as no translation, so the original comes back, as for a missing
        // msgid.
        EXPECT_EQ(mo.Translate("Untranslated"), "Untranslated");
        EXPECT_EQ(mo.Translate("Not there"), "Not there");
        EXPECT_TRUE(mo.IsUtf8());
    }
}

TEST(MoFile, EmptyTextIsNeverTranslatedToTheHeader) {
    const TkivMoFile mo = TkivMoFile::FromBytes(BuildMo(SampleEntries(), false));
    EXPECT_EQ(mo.Translate(""), "");
    EXPECT_FALSE(mo.Contains(""));
    EXPECT_TRUE(mo.Contains("Cancel"));
    EXPECT_FALSE(mo.Contains("Untranslated"));
}

TEST(MoFile, CharsetOfTheHeader) {
    const std::pair<QByteArray, bool> cases[] = {{"text/plain; charset=UTF-8", true},
                                                 {"text/plain; charset=utf-8", true},
                                                 {"text/plain; charset=ISO-8859-1", false},
                                                 {"text/plain", false}};
    for (const auto& [contentType, utf8] : cases) {
        const TkivMoFile mo = TkivMoFile::FromBytes(BuildMo({{"", MoHeader(contentType)}}, false));
        EXPECT_EQ(mo.IsUtf8(), utf8) << contentType.constData();
        // The field is asked for in lower case while the header writes a Content-Type line, so
        // field names match regardless of case.
        EXPECT_EQ(mo.HeaderField("content-type"), QString::fromLatin1(contentType));
    }
    // With no empty-msgid entry there is no header: the catalogue still loads, but IsUtf8 is
    // false.
    const TkivMoFile headless = TkivMoFile::FromBytes(BuildMo({{"A", "B"}}, false));
    EXPECT_TRUE(headless.IsValid());
    EXPECT_FALSE(headless.IsUtf8());
}

TEST(MoFile, ReadsTheCataloguesOfTheBuild) {
    const TkivMoFile little =
        TkivMoFile::FromFile(FROSTLINE_LOCALE_DIR "/de/LC_MESSAGES/Frostline.mo");
    const TkivMoFile big = TkivMoFile::FromFile(FROSTLINE_BIG_ENDIAN_MO);
    ASSERT_TRUE(little.IsValid());
    ASSERT_TRUE(big.IsValid());
    EXPECT_TRUE(big.IsUtf8());
    EXPECT_GT(big.Count(), 50);
    EXPECT_EQ(big.Count(), little.Count());
    for (const char* text :
         {"&File", "Cancel", "Outlet temperature from gas cooler", "% translated"})
        EXPECT_EQ(big.Translate(text), little.Translate(text)) << text;
    EXPECT_EQ(big.Translate("Cancel"), "Abbrechen");
}

TEST(MoFile, RejectsWhatIsNotACatalogue) {
    QByteArray wrongRevision = BuildMo(SampleEntries(), false, 0x00020000);
    QByteArray offsetOutside = BuildMo(SampleEntries(), false);
    // The header is 28 bytes and each originals-table entry 8 (length, then offset), so byte 43 is
    // the top byte of the second entry's offset in little-endian order.
    offsetOutside[28 + 8 + 7] = char(0x7f); // second original string starts beyond the end
    QByteArray tableOutside = BuildMo(SampleEntries(), false);
    // Bytes 12 to 15 hold the originals-table offset; byte 15 is its top byte in little-endian
    // order.
    tableOutside[15] = char(0x7f); // originals table far beyond the end
    QByteArray hugeCount = BuildMo(SampleEntries(), true);
    // In big-endian order byte 8 is the top byte of the entry count at bytes 8 to 11, raising six
    // to a count far beyond the data.
    hugeCount[8] = char(0x7f);
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},           {"short", QByteArray("\xde\x12\x04\x95", 4)},
        {"text", QByteArray(64, 'x')},     {"wrong revision", wrongRevision},
        {"string outside", offsetOutside}, {"table outside", tableOutside},
        {"huge count", hugeCount}};
    for (const auto& [name, data] : cases) {
        const TkivMoFile mo = TkivMoFile::FromBytes(data);
        EXPECT_FALSE(mo.IsValid()) << name;
        EXPECT_EQ(mo.Count(), 0) << name;
        EXPECT_EQ(mo.Translate("Cancel"), "Cancel") << name;
    }
    EXPECT_FALSE(TkivMoFile::FromFile("/nonexistent-folder/Frostline.mo").IsValid());
}

TEST(MoFile, TruncatedCatalogueIsNeverHalfRead) {
    for (const bool bigEndian : {false, true}) {
        const QByteArray whole = BuildMo(SampleEntries(), bigEndian);
        for (qsizetype length = 0; length < whole.size(); ++length) {
            const TkivMoFile mo = TkivMoFile::FromBytes(whole.left(length));
            // Only the final NUL may go; anything shorter loses a string.
            if (length == whole.size() - 1) {
                EXPECT_TRUE(mo.IsValid());
                continue;
            }
            EXPECT_FALSE(mo.IsValid()) << length;
            EXPECT_EQ(mo.Translate("&File"), "&File");
        }
    }
}

TEST(MoFile, SurvivesDamagedBytes) {
    std::mt19937 random(20240611);
    const QByteArray whole = BuildMo(SampleEntries(), false);
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = whole;
        // One to eight bytes are overwritten at random places; the checks only ask for no crash
        // and no more than six entries.
        const int flips = 1 + int(random() % 8);
        for (int i = 0; i < flips; ++i)
            damaged[random() % damaged.size()] = char(random() % 256);
        const TkivMoFile mo = TkivMoFile::FromBytes(damaged);
        EXPECT_LE(mo.Count(), 6);
        mo.Translate("&File");
        mo.IsUtf8();
    }
    for (int round = 0; round < 300; ++round) {
        QByteArray garbage(int(random() % 512), '\0');
        for (char& c : garbage)
            c = char(random() % 256);
        // Every other buffer starts with the same four bytes as the short case, so not every
        // buffer differs from a catalogue at its first bytes.
        if (round % 2 == 0 && garbage.size() >= 4)
            garbage.replace(0, 4, QByteArray("\xde\x12\x04\x95", 4));
        const TkivMoFile mo = TkivMoFile::FromBytes(garbage);
        if (!mo.IsValid()) {
            EXPECT_EQ(mo.Count(), 0);
        }
    }
}
