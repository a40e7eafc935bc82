// Frostline: transcritical CO2 cycles on a live log(p)-h chart.
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "CycleLog.h"
#include "FrostlineSettings.h"
#include "MFrostline.h"
#include "TErrorReport.h"

#include <QLoggingCategory>

// Debug messages of frostline.cycles are off by default, since the threshold is QtWarningMsg; they
// appear only when the logging rules enable the category at run time.
Q_LOGGING_CATEGORY(lcCycles, "frostline.cycles", QtWarningMsg)

int main(int argc, char** argv) {
    TkivApplication app(argc, argv);
    // The version handler exists before anything else reads it.
    TkivProductVersionHandler& version = kivProductVersionHandler();
    QGuiApplication::setApplicationName(version.ProductName());
    QGuiApplication::setApplicationVersion(version.Version());
    kivTranslator().TextDomain(QStringLiteral("Frostline"));
    kivTranslator().ExcludeClass(QStringLiteral("QFont"));
    settings::LoadSettings();
    // The cycle log sink is installed only when debug output is on, so cycle log lines are not
    // turned into Qt messages otherwise.
    if (lcCycles().isDebugEnabled())
        SetCycleLogSink([](const std::string& line) {
            qCDebug(lcCycles).noquote() << QString::fromStdString(line);
        });
    TForm1 form;
    form.show();
    return app.exec();
}
