/*
 * Reads the running program's version block, an ini text linked in as a resource, and exposes its
 * fixed numbers, translation pairs and per-translation strings. The constructor loads the block
 * only when the given file is the running program; FromBlock passes text straight to Read. Read
 * parses the block once into FBlock and FTransTable, which the getters then query. Every getter
 * yields empty text or zeros when no block was read.
 */
#include "CkivVersionInfo.h"

#include "kivRegularFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace {

// Passed to the reader as the largest block it accepts.
constexpr qint64 MaxBlockSize = 64 * 1024; // bytes; the block is a few hundred
constexpr std::uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t FixedInfoStrucVersion = 0x00010000;

const char* const StringNames[] = {"Comments",        "CompanyName",      "FileDescription",
                                   "FileVersion",     "InternalName",     "LegalCopyright",
                                   "LegalTrademarks", "OriginalFilename", "PrivateBuild",
                                   "ProductName",     "ProductVersion",   "SpecialBuild"};

// toUInt with base 0 accepts "0x3F", octal with a leading 0, or decimal; a missing key or
// unparsable text gives 0.
std::uint32_t ReadWord(const TkivIniFile& ini, const char* key) {
    bool ok = false;
    const std::uint32_t value = ini.ReadString("FixedFileInfo", key).toUInt(&ok, 0);
    return ok ? value : 0;
}

// "3.0.2.0" to the two words of the fixed part; missing parts count as 0.
void VersionWords(const QString& text, std::uint32_t& ms, std::uint32_t& ls) {
    const QStringList parts = text.split(u'.');
    std::uint32_t n[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        n[i] = parts[i].toUShort();
    ms = (n[0] << 16) | n[1];
    ls = (n[2] << 16) | n[3];
}

} // namespace

TkivVersionInfo::TkivVersionInfo(const QString& fileName) {
    // Canonical paths resolve links and relative names, so any spelling of the program's path
    // matches, while every other file keeps no version block.
    if (QFileInfo(fileName).canonicalFilePath() != QFileInfo(ProgramFileName()).canonicalFilePath())
        return;
    QByteArray block;
    QString problem;
    // A failed read with an empty problem text stays silent.
    if (kivReadRegularFile(QString::fromLatin1(kivVersionBlockPath), MaxBlockSize, block, problem))
        Read(block);
    else if (!problem.isEmpty())
        qWarning().noquote() << problem << "The program has no version block.";
}

TkivVersionInfo TkivVersionInfo::FromBlock(const QByteArray& block) {
    TkivVersionInfo info;
    info.Read(block);
    return info;
}

QString TkivVersionInfo::ProgramFileName() {
    // Before a QCoreApplication exists the path comes from the process's /proc/self/exe link,
    // resolved to the executable file.
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

void TkivVersionInfo::Read(const QByteArray& block) {
    // An empty block means no version info, and all getters return empty or zero.
    FHasVerInfo = !block.isEmpty();
    if (!FHasVerInfo) return;
    FVerInfo = block;
    FBlock = TkivIniFile::FromText(block);
    const TkivIniFile& ini = FBlock;
    // Without this section the fixed part stays all zero, signature included.
    if (ini.SectionExists("FixedFileInfo")) {
        FFixedFileInfo.dwSignature = FixedInfoSignature;
        FFixedFileInfo.dwStrucVersion = FixedInfoStrucVersion;
        VersionWords(ini.ReadString("FixedFileInfo", "FileVersion"), FFixedFileInfo.dwFileVersionMS,
                     FFixedFileInfo.dwFileVersionLS);
        VersionWords(ini.ReadString("FixedFileInfo", "ProductVersion"),
                     FFixedFileInfo.dwProductVersionMS, FFixedFileInfo.dwProductVersionLS);
        FFixedFileInfo.dwFileFlagsMask = ReadWord(ini, "FileFlagsMask");
        FFixedFileInfo.dwFileFlags = ReadWord(ini, "FileFlags");
        FFixedFileInfo.dwFileOS = ReadWord(ini, "FileOS");
        FFixedFileInfo.dwFileType = ReadWord(ini, "FileType");
        FFixedFileInfo.dwFileSubtype = ReadWord(ini, "FileSubtype");
    }
    // "Translation=0x0406 0x04E4 0x0409 0x04E4": pairs of language and code page.
    const QStringList words =
        ini.ReadString("VarFileInfo", "Translation").split(u' ', Qt::SkipEmptyParts);
    // Words are taken in pairs and an odd trailing word is dropped; base 0 lets "0x0406 0x04E4"
    // parse as hex into one entry.
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        FTransTable.push_back({static_cast<std::uint16_t>(words[i].toUShort(nullptr, 0)),
                               static_cast<std::uint16_t>(words[i + 1].toUShort(nullptr, 0))});
}

// Entry {0x0406, 0x04E4} is padded to "0406" and "04e4", joined and upper-cased to "040604E4".
QString TkivVersionInfo::GetTranslation(int idx) const {
    if (!FHasVerInfo || idx < 0 || idx >= TranslationCount()) return QString();
    const TTransRec& t = FTransTable[idx];
    return QStringLiteral("%1%2")
        .arg(t.Lang, 4, 16, QLatin1Char('0'))
        .arg(t.CharSet, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString TkivVersionInfo::GetString(const QString& trans, const QString& name) const {
    if (!FHasVerInfo) return QString();
    // E.g. trans "040604E4" reads from section "StringFileInfo\040604E4".
    return FBlock.ReadString(QStringLiteral("StringFileInfo\\") + trans, name);
}

void TkivVersionInfo::FillInStrings(QStringList& strings) const {
    strings.clear();
    for (int t = 0; t < TranslationCount(); ++t) {
        const QString trans = GetTranslation(t);
        for (const char* name : StringNames)
            strings << QStringLiteral("  %1 = \"%2\"")
                           .arg(QLatin1String(name), GetString(trans, QLatin1String(name)));
    }
}

void TkivVersionInfo::GetVerNumbers(int& major, int& minor, int& release, int& build) const {
    // Uses the first translation's FileVersion; missing or non-numeric parts become 0, so "3.1"
    // gives 3, 1, 0, 0.
    const QStringList parts = GetString(GetTranslation(0), "FileVersion").split(u'.');
    int* const numbers[] = {&major, &minor, &release, &build};
    for (int i = 0; i < 4; ++i)
        *numbers[i] = i < parts.size() ? parts[i].toInt() : 0;
}
