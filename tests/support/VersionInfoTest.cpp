/*
 * Checks TkivVersionInfo against the test program's own version block, against a file without one,
 * and against blocks given as text through FromBlock. A translation is an eight-digit hex key.
 * GetString reads a named value under that key and gives an empty string for unknown names, keys
 * or files. GetVerNumbers splits FileVersion into four ints. FillInStrings writes a fixed set of
 * twelve names for each translation.
 */
#include "CkivVersionInfo.h"

#include <gtest/gtest.h>

TEST(VersionInfo, ReadsTheProgramsOwnBlock) {
    const TkivVersionInfo info(TkivVersionInfo::ProgramFileName());
    ASSERT_TRUE(info.HasVerInfo());
    // The block lists exactly one translation, and that key is used for every GetString below.
    ASSERT_EQ(info.TranslationCount(), 1);
    EXPECT_EQ(info.GetTranslation(0), "040604E4");
    EXPECT_EQ(info.GetString("040604E4", "ProductName"), "Frostline");
    EXPECT_EQ(info.GetString("040604E4", "FileVersion"), "3.0.2.0");
    EXPECT_FALSE(info.GetString("040604E4", "CompanyName").isEmpty());
    EXPECT_TRUE(info.GetString("040604E4", "LegalCopyright").contains(u'-'));
    EXPECT_TRUE(info.GetString("040604E4", "Comments").isEmpty());

    const TFixedFileInfo& fixed = info.FixedFileInfo();
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00030000u);
    EXPECT_EQ(fixed.dwFileVersionLS, 0x00020000u);

    // The outputs start at -1 so any field left unwritten shows up in the comparison.
    int major = -1, minor = -1, release = -1, build = -1;
    info.GetVerNumbers(major, minor, release, build);
    EXPECT_EQ(QList<int>({major, minor, release, build}), QList<int>({3, 0, 2, 0}));
}

TEST(VersionInfo, TranslationIndexOutsideTheTableIsEmpty) {
    const TkivVersionInfo info(TkivVersionInfo::ProgramFileName());
    EXPECT_TRUE(info.GetTranslation(-1).isEmpty());
    // Index 1 is just past the single entry; both ends of the range give an empty string.
    EXPECT_TRUE(info.GetTranslation(1).isEmpty());
}

TEST(VersionInfo, AnotherFileHasNoBlock) {
    // An executable with no version block reads as empty everywhere rather than failing.
    const TkivVersionInfo info("/bin/sh");
    EXPECT_FALSE(info.HasVerInfo());
    EXPECT_EQ(info.TranslationCount(), 0);
    EXPECT_TRUE(info.GetTranslation(0).isEmpty());
    EXPECT_TRUE(info.GetString("040604E4", "ProductName").isEmpty());
}

TEST(VersionInfo, FillInStringsListsTwelveNamesPerTranslation) {
    // The Translation line holds pairs of hex numbers. 0x0409 0x04B0 becomes the key 040904B0 by
    // joining the four digits of each, so two pairs give two translations, in line order.
    const TkivVersionInfo info =
        TkivVersionInfo::FromBlock("[VarFileInfo]\nTranslation=0x0409 0x04B0 0x0406 0x04E4\n"
                                   "[StringFileInfo\\040904B0]\nProductName=One\n"
                                   "[StringFileInfo\\040604E4]\nProductName=Two\nComments=x\n");
    ASSERT_EQ(info.TranslationCount(), 2);
    EXPECT_EQ(info.GetTranslation(0), "040904B0");
    // The list is pre-filled to show that FillInStrings clears it before writing.
    QStringList lines{"stale"};
    info.FillInStrings(lines);
    // Two translations times twelve names. Within each group Comments is first, ProductName is
    // tenth and SpecialBuild is twelfth; missing values appear as empty quotes.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], "  Comments = \"\"");
    EXPECT_EQ(lines[9], "  ProductName = \"One\"");
    EXPECT_EQ(lines[12], "  Comments = \"x\"");
    EXPECT_EQ(lines[21], "  ProductName = \"Two\"");
    EXPECT_EQ(lines[23], "  SpecialBuild = \"\"");
}

TEST(VersionInfo, VersionNumbersThatAreNotNumbersGiveZero) {
    const TkivVersionInfo info =
        TkivVersionInfo::FromBlock("[VarFileInfo]\nTranslation=0x0406 "
                                   "0x04E4\n[StringFileInfo\\040604E4]\nFileVersion=4.x.7\n");
    int major = -1, minor = -1, release = -1, build = -1;
    info.GetVerNumbers(major, minor, release, build);
    EXPECT_EQ(QList<int>({major, minor, release, build}), QList<int>({4, 0, 7, 0}));
}

TEST(VersionInfo, GarbageBlockReadsAsEmptyStrings) {
    // Six bytes that are not text still count as a block, with no translations. Only the empty
    // block gives HasVerInfo false.
    const TkivVersionInfo info = TkivVersionInfo::FromBlock(QByteArray("\x01\x02\xff\x00zz", 6));
    EXPECT_TRUE(info.HasVerInfo());
    EXPECT_EQ(info.TranslationCount(), 0);
    EXPECT_TRUE(info.GetString(info.GetTranslation(0), "ProductName").isEmpty());
    EXPECT_FALSE(TkivVersionInfo::FromBlock("").HasVerInfo());
}
