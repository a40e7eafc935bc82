/*
 * The main window. It builds the menu commands and three cycle pages in a tab widget, with a
 * hidden "Full Screen off" tab that shows only in full-screen mode. It restores the tab, language
 * and each page's last settings from the settings namespace, and sends commands to the active
 * page. It opens and saves case files and keeps the recent-cases list, newest first. The settings
 * are written once, on close or on destruction, whichever comes first; FSettingsSaved keeps the
 * second call from writing them again.
 */
#include "MFrostline.h"

#include "AppIcons.h"
#include "CaseFiles.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "DAboutFrostline.h"
#include "DDetailed.h"
#include "DLanguage.h"
#include "FrostlineSettings.h"
#include "TEjectorPageWidget.h"
#include "TGasBypassPageWidget.h"
#include "TOneStagePageWidget.h"
#include "kivPictureFile.h"
#include "kivPrintWidget.h"
#include "kivStyle.h"
#include "kivTr.h"
#include "kivWindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {
// Designed size of the client area, from below the menu to the bottom of the window.
constexpr int ClientWidth = 1080;
constexpr int ClientHeight = 711;
} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setFont(kivFont(11));
    setWindowIcon(icons::Program());
    FormCreate();
}

TForm1::~TForm1() {
    // A window destroyed without closing still writes its settings; there is nobody left to
    // tell of a failure but the log.
    if (FSettingsSaved) return;
    // Reached only when closeEvent never called SaveSettings, which sets FSettingsSaved first.
    if (const QString reason = SaveSettings(); !reason.isEmpty()) qWarning().noquote() << reason;
}

// FormDestroy: remember the page and write the settings.
QString TForm1::SaveSettings() {
    // Set before writing, so a failed write is not tried again by the destructor.
    FSettingsSaved = true;
    settings::TabIdx() = FPCMain->currentIndex();
    for (const TCyclePageWidget* page : Pages())
        settings::PageSettings(page->Variant()) = page->Settings();
    return settings::SaveSettings();
}

// A file that cannot be written must not keep the program from closing, but the user hears of
// it while the window is still there.
void TForm1::closeEvent(QCloseEvent* event) {
    // The warning is modal and comes before the base class closes the window, so closing goes
    // ahead whatever the result.
    if (const QString reason = SaveSettings(); !reason.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             kivTr("The settings could not be saved.") + QStringLiteral("\n\n") +
                                 reason);
    QMainWindow::closeEvent(event);
}

// Said once, when the window first shows, and without stopping it from showing.
void TForm1::ShowLoadProblem() {
    // Opened non-modally and deleted on close; showEvent queues this call, so the window is drawn
    // before the box.
    if (settings::LoadProblem().isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                kivTr("The settings were not read:") + QLatin1Char(' ') +
                                    settings::LoadProblem() + QStringLiteral("\n\n") +
                                    kivTr("Frostline starts with its default settings and "
                                          "leaves the file as it is."),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("SettingsNotRead"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::FormCreate() {
    // Created before the pages, which each keep a reference to it.
    FRefrig = std::make_unique<TRefrigerantWrapper>();
    FRefrig->SetRNumber("R744");
    // The menu must exist before the pages, because CreatePages ends in UpdateHistoryCommands,
    // which uses the undo and redo actions, and FillRecentCases needs FRecentMenu.
    CreateMenu();
    CreatePages();
    FillRecentCases();
    // Stored settings are restored before translation and text layout, so those see the restored
    // values.
    for (TCyclePageWidget* page : Pages())
        if (const auto& last = settings::PageSettings(page->Variant()))
            page->RestoreSettings(*last);
    kivTranslator().TranslateComponent(this);
    for (TCyclePageWidget* page : Pages())
        page->LayoutTexts();
    setWindowTitle(kivTr("Frostline") + QStringLiteral(". ") + kivTr("Version") + QLatin1Char(' ') +
                   kivProductVersionHandler().Version());
    // The client area (below the menu) is 1080 x 711; the pages grow their charts beyond it.
    statusBar()->setObjectName(QStringLiteral("ReadoutLine"));
    // The window height adds the menu and status bar heights to the client height: with 22 and 20
    // it is 711 + 42 = 753.
    resize(ClientWidth,
           ClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // Each page gets the client area less its tab bar; a 25-pixel bar leaves 1080 x 686.
    const QSize room(ClientWidth, ClientHeight - FPCMain->tabBar()->sizeHint().height());
    for (TCyclePageWidget* page : Pages())
        page->SetDesignedRoom(room);
    int page = settings::TabIdx();
    // A stored index outside the tabs, or the hidden tab, falls back to the one-stage page: 7 with
    // four tabs gives one stage.
    if (page < 0 || page >= FPCMain->count() || page == piFullScreenOff) page = piOneStage;
    FPCMain->setCurrentIndex(page);
    // Seeds the page that ActivePage and PCMainChange return to.
    FLastActivePage = page;
}

// Centred once, when the window first shows with its final size.
void TForm1::showEvent(QShowEvent* event) {
    // The first show centres the window and queues the load warning; later shows, such as leaving
    // full screen, do neither.
    if (!FPlaced) {
        kivCentreOnScreen(this);
        QTimer::singleShot(0, this, &TForm1::ShowLoadProblem);
    }
    FPlaced = true;
    QMainWindow::showEvent(event);
}

void TForm1::CreateMenu() {
    // Each command is also added to the window, so its shortcut still works while the menu bar is
    // hidden.
    auto action = [this](const char* name, const QString& text, const QIcon& icon,
                         const QKeySequence& key, void (TForm1::*handler)()) {
        auto* a = new QAction(icon, text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // Kept on the window too, so the shortcuts work while full screen hides the menu.
        addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    FileOpenCaseCmd = action("FileOpenCaseCmd", kivTrNoop("&Open case..."), QIcon(),
                             QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::FileOpenCaseCmdExecute);
    FileSaveCaseCmd =
        action("FileSaveCaseCmd", kivTrNoop("Save &case..."), QIcon(),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm1::FileSaveCaseCmdExecute);
    FilePrintCmd = action("FilePrintCmd", QStringLiteral("&Print..."), icons::Print(),
                          QKeySequence(Qt::CTRL | Qt::Key_P), &TForm1::FilePrintCmdExecute);
    FileLanguageCmd = action("FileLanguageCmd", QStringLiteral("&Language..."), QIcon(),
                             QKeySequence(), &TForm1::FileLanguageCmdExecute);
    FileExitCmd = action("FileExitCmd", QStringLiteral("&Exit"), icons::Exit(),
                         QKeySequence(Qt::CTRL | Qt::Key_Q), &TForm1::FileExitCmdExecute);
    EditUndoCmd = action("EditUndoCmd", kivTrNoop("&Undo"), QIcon(),
                         QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm1::EditUndoCmdExecute);
    EditRedoCmd =
        action("EditRedoCmd", kivTrNoop("&Redo"), QIcon(),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TForm1::EditRedoCmdExecute);
    EditResetCmd = action("EditResetCmd", kivTrNoop("Reset to &start values"), QIcon(),
                          QKeySequence(), &TForm1::EditResetCmdExecute);
    EditCopyCmd = action("EditCopyCmd", kivTrNoop("&Copy"), icons::Copy(),
                         QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::EditCopyCmdExecute);
    EditSaveDiagramCmd =
        action("EditSaveDiagramCmd", kivTrNoop("Save diagram &as..."), icons::Save(),
               QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::EditSaveDiagramCmdExecute);
    FullScreenCmd = action("FullScreenCmd", QStringLiteral("&Full Screen"), QIcon(),
                           QKeySequence(Qt::Key_F11), &TForm1::FullScreenCmdExecute);
    HelpAboutCmd = action("HelpAboutCmd", QStringLiteral("&About..."), QIcon(), QKeySequence(),
                          &TForm1::HelpAboutCmdExecute);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(FileOpenCaseCmd);
    // Refilled every time it is about to open.
    FRecentMenu = file->addMenu(kivTrNoop("&Recent cases"));
    FRecentMenu->setObjectName(QStringLiteral("RecentCasesMenu"));
    connect(FRecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentCases);
    file->addAction(FileSaveCaseCmd);
    file->addSeparator();
    file->addAction(FilePrintCmd);
    file->addSeparator();
    file->addAction(FileLanguageCmd);
    file->addSeparator();
    file->addAction(FileExitCmd);
    QMenu* edit = menuBar()->addMenu(kivTrNoop("&Edit"));
    edit->addAction(EditUndoCmd);
    edit->addAction(EditRedoCmd);
    edit->addAction(EditResetCmd);
    edit->addSeparator();
    edit->addAction(EditCopyCmd);
    edit->addAction(EditSaveDiagramCmd);
    menuBar()->addMenu(QStringLiteral("&Show"))->addAction(FullScreenCmd);
    menuBar()->addMenu(QStringLiteral("&Help"))->addAction(HelpAboutCmd);
}

void TForm1::CreatePages() {
    FPCMain = new QTabWidget(this);
    FPCMain->setObjectName(QStringLiteral("PCMain"));
    FPCMain->setDocumentMode(true);
    FOneStage = new TOneStagePageWidget(*FRefrig, FPCMain);
    FGasBypass = new TGasBypassPageWidget(*FRefrig, FPCMain);
    FEjector = new TEjectorPageWidget(*FRefrig, FPCMain);
    // Tab order is one stage, gas bypass, the hidden tab, then ejector, so the ejector's tab index
    // is not its index in Pages().
    FPCMain->addTab(FOneStage, QStringLiteral("One stage"));
    FPCMain->addTab(FGasBypass, QStringLiteral("One stage gas bypass"));
    auto* off = new QWidget(FPCMain);
    off->setObjectName(QStringLiteral("TSFullScreenOff"));
    FPCMain->addTab(off, QStringLiteral("Full Screen off"));
    FPCMain->addTab(FEjector, QStringLiteral("One stage ejector"));
    FPCMain->setTabVisible(piFullScreenOff, false);
    setCentralWidget(FPCMain);
    connect(FPCMain, &QTabWidget::currentChanged, this, &TForm1::PCMainChange);
    // The numbers 0 to 2 are page numbers in the order of Pages(), as LoadDetailed expects, not
    // tab indices.
    connect(FOneStage, &TCyclePageWidget::DetailedRequested, this, [this] { OpenDetailed(0); });
    connect(FGasBypass, &TCyclePageWidget::DetailedRequested, this, [this] { OpenDetailed(1); });
    connect(FEjector, &TCyclePageWidget::DetailedRequested, this, [this] { OpenDetailed(2); });
    for (TCyclePageWidget* page : Pages()) {
        connect(page, &TCyclePageWidget::HistoryChanged, this, &TForm1::UpdateHistoryCommands);
        connect(page->PaintBox(), &TChartBox::ReadoutChanged, this,
                [this](const QString& text) { statusBar()->showMessage(text); });
    }
    UpdateHistoryCommands();
}

void TForm1::UpdateHistoryCommands() {
    // Always shows the active page's history; it runs on any page's HistoryChanged and on every
    // tab change.
    EditUndoCmd->setEnabled(ActivePage()->CanUndo());
    EditRedoCmd->setEnabled(ActivePage()->CanRedo());
}

QString TForm1::OpenCase(const QString& file) {
    TCycleSettings settings;
    if (QString reason = ReadCaseFile(file, settings); !reason.isEmpty()) return reason;
    // The variant's number minus one indexes Pages(), which lists one stage, gas bypass and
    // ejector in that order.
    TCyclePageWidget* page = Pages()[std::size_t(int(settings.Variant) - 1)];
    // A case without a capacity takes the target page's current capacity.
    if (!settings.Capacity) settings.Capacity = page->Settings().Capacity;
    FPCMain->setCurrentWidget(page);
    page->ApplyAsChange(settings);
    // Only a case that opened is added to the recent list.
    RememberCase(file);
    return {};
}

QString TForm1::SaveCase(const QString& file) {
    if (QString reason = WriteCaseFile(file, ActivePage()->Settings()); !reason.isEmpty())
        return reason;
    RememberCase(file);
    return {};
}

void TForm1::RememberCase(const QString& file) {
    // Stored with its absolute path. An entry already in the list moves to the front, so opening a
    // in [b, a] gives [a, b]. The list is cut to eight only when it is saved.
    const QString path = QFileInfo(file).absoluteFilePath();
    QStringList& recent = settings::RecentCases();
    recent.removeAll(path);
    recent.prepend(path);
    FillRecentCases();
}

void TForm1::FillRecentCases() {
    FRecentMenu->clear();
    const QStringList& recent = settings::RecentCases();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString file = recent[i];
        // The label "&1 path" gives each entry an accelerator key. Each action keeps its own copy
        // of the path.
        QAction* a = FRecentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(file)));
        connect(a, &QAction::triggered, this, [this, file] {
            if (const QString reason = OpenCase(file); !reason.isEmpty())
                QMessageBox::critical(this, windowTitle(), reason);
        });
    }
    FRecentMenu->setEnabled(!recent.isEmpty());
}

QString TForm1::CaseFolder() const {
    const QStringList& recent = settings::RecentCases();
    // The folder of the newest case if it still exists, else the Documents folder if it is a
    // directory, else the home folder.
    if (!recent.isEmpty() && QFileInfo(recent.front()).absoluteDir().exists())
        return QFileInfo(recent.front()).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TForm1::FileOpenCaseCmdExecute() {
    const QString file = QFileDialog::getOpenFileName(this, kivTr("Open case"), CaseFolder(),
                                                      kivTr("Frostline case (*.json)"));
    if (file.isEmpty()) return;
    if (const QString reason = OpenCase(file); !reason.isEmpty())
        QMessageBox::critical(this, windowTitle(), reason);
}

void TForm1::FileSaveCaseCmdExecute() {
    // The suggested name is the active variant's name with .json added, in the case folder.
    const QString suggested =
        QDir(CaseFolder())
            .filePath(QString::fromLatin1(VariantName(ActivePage()->Variant()).data()) +
                      QStringLiteral(".json"));
    QString file = QFileDialog::getSaveFileName(this, kivTr("Save case"), suggested,
                                                kivTr("Frostline case (*.json)"));
    if (file.isEmpty()) return;
    // A name with no suffix gets .json ("case" becomes "case.json"); any other suffix is kept.
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".json");
    if (const QString reason = SaveCase(file); !reason.isEmpty())
        QMessageBox::critical(this, windowTitle(), reason);
}

void TForm1::EditUndoCmdExecute() {
    ActivePage()->Undo();
}

void TForm1::EditRedoCmdExecute() {
    ActivePage()->Redo();
}

void TForm1::EditResetCmdExecute() {
    ActivePage()->ResetToStart();
}

// Clicking "Full Screen off" leaves full-screen mode and returns to the page before.
void TForm1::PCMainChange(int index) {
    // Every real tab is recorded so full screen can return to it later.
    if (index != piFullScreenOff) {
        FLastActivePage = index;
        UpdateHistoryCommands();
        return;
    }
    // The hidden tab is only visible in full screen, so clicking it leaves full screen, and the
    // result hides the tab again. Moving back to the last page fires currentChanged once more,
    // which records that page and updates the commands.
    FPCMain->setTabVisible(piFullScreenOff, ToggleFullScreen(true));
    FPCMain->setCurrentIndex(FLastActivePage);
}

bool TForm1::ToggleFullScreen(bool withMenu) {
    if (!FIsFullScreen) {
        FSavedState = windowState();
        // For a maximised window, the unmaximised geometry is saved, so leaving full screen can
        // restore both size and state.
        FSavedBounds = (windowState() & Qt::WindowMaximized) ? normalGeometry() : geometry();
        // Falls back to the primary screen when the window has none yet.
        QScreen* monitor = screen() ? screen() : QGuiApplication::primaryScreen();
        setWindowFlag(Qt::FramelessWindowHint, true);
        setWindowState(Qt::WindowNoState);
        if (withMenu) menuBar()->setVisible(false);
        setGeometry(monitor->geometry());
        // show() is needed after changing the window flags, because that hides the window.
        show();
        FIsFullScreen = true;
        return true;
    }
    setWindowFlag(Qt::FramelessWindowHint, false);
    if (withMenu) menuBar()->setVisible(true);
    // A window that was maximised before full screen is maximised again; any other window gets its
    // saved bounds back.
    if (FSavedState & Qt::WindowMaximized) {
        showMaximized();
    } else {
        setGeometry(FSavedBounds);
        showNormal();
    }
    FIsFullScreen = false;
    return false;
}

void TForm1::FullScreenCmdExecute() {
    FPCMain->setTabVisible(piFullScreenOff, ToggleFullScreen(true));
}

QImage TForm1::ClientImage() {
    // The picture covers the whole tab widget, tabs included.
    return FPCMain->grab().toImage();
}

// The window as a picture and the page's values as text, as the Detailed window's table has
// them.
void TForm1::EditCopyCmdExecute() {
    // The Detailed dialog is never shown here; it only builds the table text. The clipboard takes
    // ownership of the QMimeData.
    TDetailedDlg values(this);
    LoadDetailed(values, ActivePage() == FOneStage ? 0 : ActivePage() == FGasBypass ? 1 : 2);
    auto* data = new QMimeData;
    data->setImageData(ClientImage());
    data->setText(values.TableText());
    QGuiApplication::clipboard()->setMimeData(data);
}

// The page on show, whole, without the tabs above it.
void TForm1::PrintTo(QPrinter& printer) {
    // Prints the page's sheet, so the tab bar is left out.
    kivPrintWidget(*ActivePage()->Sheet(), printer);
}

TCyclePageWidget* TForm1::ActivePage() const {
    const int index = FPCMain->currentIndex();
    // While the hidden tab is current, the page shown before it stands in. Any other index that is
    // not gas bypass or ejector gives one stage.
    const int page = index == piFullScreenOff ? FLastActivePage : index;
    if (page == piGasBypass) return FGasBypass;
    if (page == piEjector) return FEjector;
    return FOneStage;
}

QString TForm1::SaveDiagram(const QString& file) {
    // The saved picture has the chart size of the main window's mapping, whatever size the box has
    // on screen.
    const auto m = TPhChartMapping::MainWindow();
    TChartBox* box = ActivePage()->PaintBox();
    return kivSavePicture(file, QSizeF(m.Width, m.Height),
                          [box](QPainter& p) { box->PaintDiagram(p); });
}

void TForm1::EditSaveDiagramCmdExecute() {
    const QString file = kivAskPictureFile(this, kivTr("Frostline diagram"));
    if (file.isEmpty()) return;
    const QString reason = SaveDiagram(file);
    if (!reason.isEmpty()) QMessageBox::critical(this, windowTitle(), reason);
}

void TForm1::FilePrintCmdExecute() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void TForm1::FileExitCmdExecute() {
    close();
}

void TForm1::ApplyLanguage(const QString& code) {
    // The code is stored before the switch. The title is then rebuilt by hand after retranslating,
    // and each page rewrites its captions and layout.
    settings::LanguageID() = code;
    kivTranslator().UseLanguage(code);
    kivTranslator().RetranslateComponent(this);
    setWindowTitle(kivTr("Frostline") + QStringLiteral(". ") + kivTr("Version") + QLatin1Char(' ') +
                   kivProductVersionHandler().Version());
    for (TCyclePageWidget* page : Pages()) {
        page->WriteCaptions();
        page->LayoutTexts();
    }
    // Page 1 shows the new number format at once; the others at their next repaint.
    FOneStage->Calculate();
    for (TCyclePageWidget* page : Pages())
        page->Invalidate();
}

void TForm1::FileLanguageCmdExecute() {
    TLanguageDlg dlg(this);
    // The dialog opens on the language currently in use.
    dlg.SetLangCode(kivTranslator().CurrentLanguage());
    if (dlg.exec() == QDialog::Accepted) ApplyLanguage(dlg.LangCode());
}

void TForm1::HelpAboutCmdExecute() {
    TAboutFrostlineDlg dlg(this);
    dlg.exec();
}

std::array<TCyclePageWidget*, 3> TForm1::Pages() const {
    // This order defines the page numbers 0 to 2 used by OpenDetailed, LoadDetailed and OpenCase.
    return {FOneStage, FGasBypass, FEjector};
}

void TForm1::OpenDetailed(int page) {
    TDetailedDlg dlg(this);
    LoadDetailed(dlg, page);
    dlg.exec();
}

// The window gets the state of the page's last repaint (bar, kJ/kg); nothing is recomputed.
void TForm1::LoadDetailed(TDetailedDlg& dlg, int page) const {
    // The clamp keeps the Pages() index in range: 5 becomes 2, the ejector, and the switch's
    // default branch also gives ejector values.
    const TCyclePageWidget* p = Pages()[std::size_t(std::clamp(page, 0, 2))];
    dlg.SetPlant(
        {p->Settings(), p->Energies(), p->COPs().first, p->COPs().second, p->CapacityResults()});
    switch (page) {
    case 0: {
        // Values come from the page's Data as its last repaint left them, each variant with its
        // own array names.
        const TOneStagePage& d = FOneStage->Data;
        dlg.SetValues1(d.T, d.P, d.V, d.H, d.S, d.h2w, d.FLiqWarn, d.X5, d.Isotherm,
                       FOneStage->Verdict());
        break;
    }
    case 1: {
        const TGasBypassPage& d = FGasBypass->Data;
        dlg.SetValues2(d.FT, d.FP, d.FV, d.FH, d.FS, d.h2wGasBypass, d.FLiqWarnGasBypass, d.X5,
                       d.FIsotherm, FGasBypass->Verdict());
        break;
    }
    default: {
        const TEjectorPage& d = FEjector->Data;
        dlg.SetValues3(d.ET, d.EP, d.EV, d.EH, d.ES, d.h2wEjector, d.FLiqWarnEjector, d.X5,
                       d.EIsotherm, FEjector->Verdict());
        break;
    }
    }
}
