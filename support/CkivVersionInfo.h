#pragma once

#include "CkivIniFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// One translation entry of a version block: language identifier and code page.
struct TTransRec {
    std::uint16_t Lang = 0;
    std::uint16_t CharSet = 0;
};

// The fixed part of a version block, thirteen words in the order of the desktop's record.
struct TFixedFileInfo {
    std::uint32_t dwSignature = 0;
    std::uint32_t dwStrucVersion = 0;
    std::uint32_t dwFileVersionMS = 0;
    std::uint32_t dwFileVersionLS = 0;
    std::uint32_t dwProductVersionMS = 0;
    std::uint32_t dwProductVersionLS = 0;
    std::uint32_t dwFileFlagsMask = 0;
    std::uint32_t dwFileFlags = 0;
    std::uint32_t dwFileOS = 0;
    std::uint32_t dwFileType = 0;
    std::uint32_t dwFileSubtype = 0;
    std::uint32_t dwFileDateMS = 0;
    std::uint32_t dwFileDateLS = 0;
};

// Reads the version block of a program file.
//
// Here a program carries its version block as the Qt resource kivVersionBlockPath, a small
// ini text (sections FixedFileInfo, VarFileInfo and one "StringFileInfo\<lang><codepage>" per
// translation) that the build fills in and links into the executable. Resources can only be
// read from the running program, so any other file has no version block.
class TkivVersionInfo {
public:
    explicit TkivVersionInfo(const QString& fileName);
    // A block given as text; FromBlock("") has no version block.
    static TkivVersionInfo FromBlock(const QByteArray& block);

    bool HasVerInfo() const { return FHasVerInfo; }
    const TFixedFileInfo& FixedFileInfo() const { return FFixedFileInfo; }
    int TranslationCount() const { return static_cast<int>(FTransTable.size()); }

    // Language and code page of entry Idx as eight upper-case hex digits ("040604E4").
    QString GetTranslation(int idx) const;
    QString GetString(const QString& trans, const QString& name) const;
    void FillInStrings(QStringList& strings) const;
    void GetVerNumbers(int& major, int& minor, int& release, int& build) const;

    // The running program's file name, as the version reader expects it.
    static QString ProgramFileName();

private:
    TkivVersionInfo() = default;
    void Read(const QByteArray& block);

    TFixedFileInfo FFixedFileInfo;
    std::vector<TTransRec> FTransTable;
    bool FHasVerInfo = false;
    QByteArray FVerInfo;
    TkivIniFile FBlock; // FVerInfo parsed
};

inline constexpr const char* kivVersionBlockPath = ":/frostline/version/VersionInfo.txt";
