#pragma once

#include "CkivVersionInfo.h"

#include <QString>

// The product's own description, read once from the program's version block.
class TkivProductVersionInfo {
public:
    // Reads the running program's version block.
    TkivProductVersionInfo();
    // Reads the given block instead; for programs that describe another product.
    explicit TkivProductVersionInfo(const TkivVersionInfo& verInfo);
    virtual ~TkivProductVersionInfo() = default;

    bool AddCurrentYearToCopyRight() const { return FAddCurrentYearToCopyright; }
    void SetAddCurrentYearToCopyRight(bool value) { FAddCurrentYearToCopyright = value; }

    // Major.minor.release of FileVersion, for example "3.0.2".
    const QString& Version() const { return FVersion; }
    // The copyright statement; a single year is extended to a range up to this year.
    QString Copyright() const;
    const QString& ApplicationTitle() const { return FApplicationTitle; }
    const QString& CompanyName() const { return FCompanyName; }
    const QString& ProductName() const { return FProductName; }
    // The product name without blanks and tabs, used for file names.
    const QString& ProductFileName() const { return FProductFileName; }
    const QString& Comments() const { return FComments; }
    const QString& Package() const { return FPackage; }
    // FileVersion as stored, for example "3.0.2.0".
    const QString& BuildVersion() const { return FBuildVersion; }
    const QString& RegistryKey() const { return FRegistryKey; }

protected:
    // The statement as stored, without the year rule.
    const QString& StoredCopyright() const { return FCopyright; }

private:
    void ReadFrom(const TkivVersionInfo& verInfo);

    bool FAddCurrentYearToCopyright = true;
    QString FVersion;
    QString FCopyright;
    QString FApplicationTitle;
    QString FCompanyName;
    QString FProductName;
    QString FProductFileName;
    QString FComments;
    QString FPackage;
    QString FBuildVersion;
    QString FRegistryKey;
};
