#pragma once
// The main window: three working pages and the hidden "Full Screen off" page, the menu, print,
// copy, full screen and the settings written when it closes.
#include "CRefrigWrapper.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QPrinter;
class QTabWidget;
class QWidget;
class TCyclePageWidget;
class TDetailedDlg;
class TEjectorPageWidget;
class TGasBypassPageWidget;
class TOneStagePageWidget;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    enum TPageIndex { piOneStage = 0, piGasBypass = 1, piFullScreenOff = 2, piEjector = 3 };

    QTabWidget* PCMain() const { return FPCMain; }
    TOneStagePageWidget* PageOneStage() const { return FOneStage; }
    TGasBypassPageWidget* PageGasBypass() const { return FGasBypass; }
    TEjectorPageWidget* PageEjector() const { return FEjector; }
    bool FullScreen() const { return FIsFullScreen; }
    std::array<TCyclePageWidget*, 3> Pages() const;

    QAction* FileOpenCaseCmd;
    QAction* FileSaveCaseCmd;
    QAction* FilePrintCmd;
    QAction* FileLanguageCmd;
    QAction* FileExitCmd;
    QAction* EditUndoCmd;
    QAction* EditRedoCmd;
    QAction* EditResetCmd;
    QAction* EditCopyCmd;
    QAction* EditSaveDiagramCmd;
    QAction* FullScreenCmd;
    QAction* HelpAboutCmd;

    /// @name Cases: a page's settings as the command-line tool's --json output
    /// @{
    /// Opens the case on the page of its variant, as one undo step; the reason for the user
    /// when it cannot (empty when opened). A case without a capacity leaves the page's.
    QString OpenCase(const QString& file);
    /// Saves the active page's case; the reason of a failure, else empty.
    QString SaveCase(const QString& file);
    /// The recent-cases submenu of File, newest first.
    QMenu* RecentCasesMenu() const { return FRecentMenu; }
    /// @}

    /// Prints the page on show, drawn at the printer's resolution, scaled to fit the paper.
    void PrintTo(QPrinter& printer);
    /// Image of the client area, as Copy puts it on the clipboard.
    QImage ClientImage();
    /// The active page's diagram as PNG, SVG or PDF; returns why it failed, else empty.
    QString SaveDiagram(const QString& file);
    /// The working page on show (the one before "Full Screen off").
    TCyclePageWidget* ActivePage() const;
    /// Switches between normal and full-screen mode; returns true for full screen.
    bool ToggleFullScreen(bool withMenu);
    /// After a confirmed language choice: switch, retranslate, recompute page 1.
    void ApplyLanguage(const QString& code);

    void FileOpenCaseCmdExecute();
    void FileSaveCaseCmdExecute();
    void FilePrintCmdExecute();
    void FileLanguageCmdExecute();
    void FileExitCmdExecute();
    void EditUndoCmdExecute();
    void EditRedoCmdExecute();
    void EditResetCmdExecute();
    void EditCopyCmdExecute();
    void EditSaveDiagramCmdExecute();
    void FullScreenCmdExecute();
    void HelpAboutCmdExecute();

    /// The Detailed window of a page (0: one stage, 1: gas bypass, 2: ejector), modal.
    void OpenDetailed(int page);
    /// A Detailed window loaded with a page's last repaint (0, 1, 2 as for OpenDetailed).
    void LoadDetailed(TDetailedDlg& dlg, int page) const;

protected:
    void showEvent(QShowEvent* event) override;
    /// Writes the settings; a failure is told in a message before the window goes.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void CreateMenu();
    void CreatePages();
    void PCMainChange(int index);
    /// Undo and redo enabled as the page on show allows.
    void UpdateHistoryCommands();
    void FillRecentCases();
    void RememberCase(const QString& file);
    /// The folder case dialogs start in: the last case's, else the documents folder.
    QString CaseFolder() const;
    QString SaveSettings();
    void ShowLoadProblem();
    std::unique_ptr<TRefrigerantWrapper> FRefrig;
    QTabWidget* FPCMain = nullptr;
    QMenu* FRecentMenu = nullptr;
    TOneStagePageWidget* FOneStage = nullptr;
    TGasBypassPageWidget* FGasBypass = nullptr;
    TEjectorPageWidget* FEjector = nullptr;
    int FLastActivePage = 0;
    bool FIsFullScreen = false;
    bool FPlaced = false;
    bool FSettingsSaved = false;
    Qt::WindowStates FSavedState;
    QRect FSavedBounds;
};
