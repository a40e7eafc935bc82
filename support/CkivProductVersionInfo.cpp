#include "CkivProductVersionInfo.h"

#include <QDate>
#include <QRegularExpression>

TkivProductVersionInfo::TkivProductVersionInfo() {
    ReadFrom(TkivVersionInfo(TkivVersionInfo::ProgramFileName()));
}

TkivProductVersionInfo::TkivProductVersionInfo(const TkivVersionInfo& verInfo) {
    ReadFrom(verInfo);
}

void TkivProductVersionInfo::ReadFrom(const TkivVersionInfo& verInfo) {
    const QString trans = verInfo.GetTranslation(0);
    FBuildVersion = verInfo.GetString(trans, "FileVersion");
    // A block always has three parts; a shorter one gives what is there rather than garbage.
    static const QRegularExpression separators(QStringLiteral("[,.]"));
    // Example: "3,0,2,0" splits on commas and dots into four parts, keeps the first three and
    // gives "3.0.2".
    FVersion = FBuildVersion.split(separators).mid(0, 3).join(u'.');
    FCopyright = verInfo.GetString(trans, "LegalCopyright");
    FCompanyName = verInfo.GetString(trans, "CompanyName");
    FProductName = verInfo.GetString(trans, "ProductName");
    FComments = verInfo.GetString(trans, "Comments");
    FPackage = verInfo.GetString(trans, "Package");
    FProductFileName = FProductName;
    FProductFileName.remove(u' ').remove(u'\t');
    FApplicationTitle = FCompanyName + u' ' + FProductName;
    FRegistryKey = FCompanyName + u'\\' + FProductName;
    FAddCurrentYearToCopyright = true;
}

QString TkivProductVersionInfo::Copyright() const {
    QString text = FCopyright;
    const qsizetype comma = text.indexOf(u',');
    // A dash is taken as an existing range, and with no comma there is no place to insert, so both
    // cases return the text unchanged. Otherwise " - " and the current year go in just before the
    // first comma.
    if (!FAddCurrentYearToCopyright || text.contains(u'-') || comma < 0) return text;
    return text.insert(comma, QStringLiteral(" - %1").arg(QDate::currentDate().year()));
}
