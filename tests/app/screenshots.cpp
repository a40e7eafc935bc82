// Renders the main window's pages and the Detailed window to PNG files, for a look and for
// the README: screenshots <folder> [language] [Detailed] [impossible]. "impossible" sets an
// evaporation at 15 degC under a high pressure of 50 bar; "hotday" 92 bar and a gas cooler
// outlet of 50 degC, where the ejector finds no separator pressure; "warnings" a hot compressor
// outlet and a wet compressor inlet; "limit" 60 bar and then 50 degC, which page 3's limit
// check lowers; "dialogs" adds the error report, About and language windows and the word on a
// settings file that was not read; "large" opens the main window at 1600 x 1000. Set
// QT_SCALE_FACTOR=2 for 200 %. Runs offscreen in a throw-away home, so the real settings file
// stays untouched.
#include "CkivIniFile.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "DAboutFrostline.h"
#include "DDetailed.h"
#include "DLanguage.h"
#include "FrostlineSettings.h"
#include "MFrostline.h"
#include "TCyclePageWidget.h"
#include "TErrorReport.h"
#include "TSliderPanel.h"

#include <QSlider>

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

const char* const PageNames[] = {"one-stage", "gas-bypass", "ejector"};
const int PageIndexes[] = {TForm1::piOneStage, TForm1::piGasBypass, TForm1::piEjector};

void Save(QWidget* widget, const QString& file) {
    QCoreApplication::processEvents(); // scroll bars show or hide through queued calls
    widget->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    // A desktop-sized screen of its own unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FROSTLINE_SOURCE_DIR
                                   "/tests/results/offscreen_screen.json");
    TkivApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: screenshots <folder> [language] [Detailed]\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    const QString language = args.size() > 2 ? args[2] : QStringLiteral("en");
    kivTranslator().TextDomain(QStringLiteral("Frostline"));
    kivTranslator().SetLocaleDir(QStringLiteral(FROSTLINE_LOCALE_DIR));
    kivTranslator().UseLanguage(language);

    // "dialogs": the window's word on a settings file it did not read, as a user sees it.
    if (args.contains(QStringLiteral("dialogs"))) {
        QFile oversized(kivProductVersionHandler().IniFileName());
        if (oversized.open(QIODevice::WriteOnly))
            oversized.write(QByteArray(TkivIniFile::MaxFileSize + 1, ';'));
        oversized.close();
        settings::LoadSettings();
    }
    TForm1 form;
    form.show();
    QCoreApplication::processEvents(); // the window's first word, if it has one
    if (auto* box = form.findChild<QWidget*>(QStringLiteral("SettingsNotRead"))) {
        Save(box, out.filePath(QStringLiteral("settings-not-read.png")));
        box->close();
    }
    if (args.contains(QStringLiteral("large"))) form.resize(1600, 1000);
    // Slider moves on every page, in order: the kind of panel and the position.
    const std::vector<std::pair<QString, std::vector<std::pair<const char*, int>>>> settings = {
        {QStringLiteral("impossible"), {{"Te", 15}, {"Pg", 50}}},
        {QStringLiteral("hotday"), {{"Pg", 92}, {"Tgo", 50}}},
        {QStringLiteral("warnings"),
         {{"Te", -30}, {"Pg", 120}, {"Tgo", 30}, {"EtaIs", 20}, {"Eo", -30}, {"EpsT", 0}}},
        {QStringLiteral("limit"), {{"Pg", 60}, {"Tgo", 50}}},
    };
    for (const auto& [option, moves] : settings) {
        if (!args.contains(option)) continue;
        for (const auto& [kind, position] : moves)
            for (TCyclePageWidget* page : form.Pages())
                for (TSliderPanel* panel : page->findChildren<TSliderPanel*>())
                    if (panel->objectName().startsWith(QStringLiteral("Panel") +
                                                       QLatin1String(kind)))
                        panel->Slider()->setValue(position);
    }
    for (int i = 0; i < 3; ++i) {
        form.PCMain()->setCurrentIndex(PageIndexes[i]);
        QCoreApplication::processEvents();
        form.Pages()[i]->PaintBox()->grab(); // a computation fills the labels first
        Save(&form, out.filePath(QStringLiteral("%1.png").arg(QLatin1String(PageNames[i]))));
        if (!args.contains(QStringLiteral("Detailed"))) continue;
        QTimer::singleShot(0, [&] {
            QWidget* dlg = QApplication::activeModalWidget();
            if (!dlg) return;
            const QString name = QStringLiteral("detailed-%1").arg(QLatin1String(PageNames[i]));
            auto* detailed = static_cast<TDetailedDlg*>(dlg);
            Save(detailed, out.filePath(name + QStringLiteral("-chart.png")));
            detailed->PCMain->setCurrentIndex(1);
            Save(detailed, out.filePath(name + QStringLiteral("-table.png")));
            detailed->reject();
        });
        form.OpenDetailed(i);
    }
    if (args.contains(QStringLiteral("dialogs"))) {
        TErrorReportDlg report(QStringLiteral("Floating point overflow"),
                               QStringLiteral("PBCycleOneStage: repaint"));
        report.show();
        Save(&report, out.filePath(QStringLiteral("error-report.png")));
        TAboutFrostlineDlg about;
        about.show();
        Save(&about, out.filePath(QStringLiteral("about.png")));
        TLanguageDlg languages;
        languages.SetLangCode(language);
        languages.show();
        Save(&languages, out.filePath(QStringLiteral("language.png")));
    }
    settings::TabIdx() = 0;
    return 0;
}
