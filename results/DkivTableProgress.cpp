/*
 * Runs the progress window of a long table operation: a fixed-size dialog with an overall bar, a
 * detail bar with its label, a right-aligned hint label and a Stop button. The caption and step
 * setters act only while the window is visible, and each one ends by letting pending events run.
 * That is when a press on Stop, or Escape, reaches StopBtnClick, which calls the optional handlers
 * and sets the global TableProgressStopped for the caller to poll. ShowTableProgress builds and
 * shows a window without owner; the flag is cleared when a window is shown, closed or destroyed.
 */
#include "DkivTableProgress.h"

#include "CkivTranslator.h"
#include "kivStyle.h"
#include "kivWindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

// One flag for every window: GridToSheet's Stopped hook in the export reads it between columns,
// and any ShowTableProgress, closeEvent or destructor resets it for all readers.
bool TableProgressStopped = false;

namespace {

// Bars 361 wide from x 10 end at 371, leaving 13 pixels on the right. The Stop button spans y 100
// to 124, so a height of 134 leaves 9 pixels below it.
const QSize ClientSize(384, 134);

// Repaints the bars and delivers clicks while the caller's loop holds this thread; any handler may
// run here, including one that closes this window.
void LetEventsRun() {
    QCoreApplication::processEvents();
}

} // namespace

// Returns Path unchanged when it fits. Folders are split at either kind of separator, but the
// result is rebuilt with a backslash if Path has one, otherwise with a slash.
QString MinimizeName(const QString& Path, const QFontMetrics& Metrics, int Width) {
    if (Metrics.horizontalAdvance(Path) <= Width) return Path;
    const QChar sep = Path.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    QStringList parts = Path.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    const QString ellipsis = QStringLiteral("...");
    if (parts.size() >= 3) {
        // Keep the root (drive, or empty for an absolute path) and as many trailing parts as fit.
        const QString root = parts.first();
        // Starts with all parts but the root and the first folder, so at least one folder always
        // becomes "...". Example: "C:\a\b\f.xlsx" tries "C:\...\b\f.xlsx", then "C:\...\f.xlsx";
        // an absolute "/x/y" has an empty root and gives "/.../y".
        for (qsizetype keep = parts.size() - 2; keep >= 1; --keep) {
            const QStringList tail = parts.mid(parts.size() - keep);
            const QString candidate = root + sep + ellipsis + sep + tail.join(sep);
            if (Metrics.horizontalAdvance(candidate) <= Width) return candidate;
        }
    }
    // When no root form fits, or there are fewer than three parts, only the last part with a
    // leading "..." is tried (just the name when there was no separator). Failing that, its right
    // end is cut to Width.
    const QString name = parts.last();
    const QString shortest = parts.size() > 1 ? ellipsis + sep + name : name;
    if (Metrics.horizontalAdvance(shortest) <= Width) return shortest;
    return Metrics.elidedText(shortest, Qt::ElideRight, Width);
}

// Only a title bar is asked for, with no close or other title buttons, and the window stays above
// others.
TTableProgressDlg::TTableProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    FormCreate();
}

// Clears a Stop of this window so it cannot end the next operation.
TTableProgressDlg::~TTableProgressDlg() {
    TableProgressStopped = false;
}

void TTableProgressDlg::FormCreate() {
    setWindowTitle("Export to Excel");
    setFont(kivFont(11));
    LblOverAll = new QLabel("Progress:", this);
    LblOverAll->setObjectName("LblOverAll");
    PBOverall = new QProgressBar(this);
    PBOverall->setObjectName("PBOverall");
    PBOverall->setGeometry(10, 30, 361, 17);
    PBOverall->setTextVisible(false);
    LblOverAll->setGeometry(10, 10, 361, 16);
    LblDetail = new QLabel("Exporting:", this);
    LblDetail->setObjectName("LblDetail");
    LblDetail->setGeometry(10, 55, 250, 16);
    LblHint = new QLabel(this);
    LblHint->setObjectName("LblHint");
    LblHint->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The hint's right edge is at 371, the same as the bars'.
    LblHint->setGeometry(371 - 100, 55, 100, 16);
    LblHint->hide();
    PBDetail = new QProgressBar(this);
    PBDetail->setObjectName("PBDetail");
    PBDetail->setGeometry(10, 75, 361, 17);
    PBDetail->setTextVisible(false);
    StopBtn = new QPushButton("Stop", this);
    StopBtn->setObjectName("StopBtn");
    StopBtn->setGeometry(154, 100, 75, 25);
    connect(StopBtn, &QPushButton::clicked, this, &TTableProgressDlg::StopBtnClick);
    // Both bars count 0 to 100 until SetOverAllMax or SetDetailMax gives the real count.
    PBOverall->setRange(0, 100);
    PBDetail->setRange(0, 100);
    InitProgress();
    kivTranslator().TranslateComponent(this);

    // SetAllowStop returns early when the value is unchanged, so setting the field directly keeps
    // the 134 height below instead of the 130 that SetAllowStop(true) would compute (124 + 1 + 5).
    FAllowStop = true; // on, without resizing
    setFixedSize(ClientSize);
    kivCentreOnScreen(this);
}

void TTableProgressDlg::SetClientHeight(int Height) {
    setFixedSize(width(), Height);
}

void TTableProgressDlg::SetOverAllCaption(const QString& Value) {
    if (!isVisible()) return;
    // Shortened to the overall bar's width, measured in the label's font.
    LblOverAll->setText(MinimizeName(Value, LblOverAll->fontMetrics(), PBOverall->width()));
    LetEventsRun();
}

void TTableProgressDlg::SetDetailCaption(const QString& Value) {
    if (!isVisible()) return;
    LblDetail->setText(Value);
    LetEventsRun();
}

void TTableProgressDlg::SetDlgCaption(const QString& Value) {
    setWindowTitle(Value);
}

int TTableProgressDlg::OverAllMax() const {
    return PBOverall->maximum();
}

void TTableProgressDlg::SetOverAllMax(int Value) {
    // A new maximum also restarts the bar, so set the maximum before stepping.
    PBOverall->setMaximum(Value);
    PBOverall->setValue(0);
}

int TTableProgressDlg::DetailMax() const {
    return PBDetail->maximum();
}

void TTableProgressDlg::SetDetailMax(int Value) {
    PBDetail->setMaximum(Value);
    PBDetail->setValue(0);
}

void TTableProgressDlg::SetDetailPosition(int Value) {
    if (!isVisible()) return;
    // Out-of-range positions stop at the bar's ends.
    PBDetail->setValue(std::clamp(Value, PBDetail->minimum(), PBDetail->maximum()));
    LetEventsRun();
}

void TTableProgressDlg::Step(QProgressBar& Bar, int By) {
    if (!isVisible()) return;
    // Clamped, so stepping at the maximum stays there and DetailDeStepIt at 0 stays at 0. Example:
    // maximum 5, value 5, step 1 gives 5.
    Bar.setValue(std::clamp(Bar.value() + By, Bar.minimum(), Bar.maximum()));
    LetEventsRun();
}

void TTableProgressDlg::OverAllStepIt() {
    Step(*PBOverall, FOverAllStep);
}

void TTableProgressDlg::DetailStepIt() {
    Step(*PBDetail, FDetailStep);
}

void TTableProgressDlg::DetailDeStepIt() {
    Step(*PBDetail, -FDetailStep);
}

void TTableProgressDlg::InitProgress() {
    PBOverall->setValue(0);
    PBDetail->setValue(0);
}

void TTableProgressDlg::SetAllowStop(bool Value) {
    if (Value == FAllowStop) return;
    FAllowStop = Value;
    if (Value) {
        // Showing: the bottom of Stop plus 5, which is 130 at its first place. Hiding: just above
        // Stop, 99, or 54 after OnlyOverAll.
        SetClientHeight(StopBtn->geometry().bottom() + 1 + 5);
        StopBtn->show();
    } else {
        SetClientHeight(StopBtn->y() - 1);
        StopBtn->hide();
    }
}

void TTableProgressDlg::OnlyOverAll() {
    PBDetail->hide();
    LblDetail->hide();
    // Stop takes the detail label's place at y 55, so the height becomes 79 + 1 + 11 = 91.
    StopBtn->move(StopBtn->x(), LblDetail->y());
    SetClientHeight(StopBtn->geometry().bottom() + 1 + 11);
}

void TTableProgressDlg::StopBtnClick() {
    // Both handlers may be set and each runs. They run before the flag is set, so a handler that
    // reads TableProgressStopped still sees its old value.
    if (FOnStop) FOnStop(this);
    if (FOnStopSimple) FOnStopSimple();
    TableProgressStopped = true;
}

// Closing is its owner's business: no reject (that would be Stop), just close.
void TTableProgressDlg::closeEvent(QCloseEvent* Event) {
    // A Stop pressed before the close does not reach readers after it.
    TableProgressStopped = false;
    Event->accept();
}

// Escape acts like the Stop button; the window itself stays until its owner closes it.
void TTableProgressDlg::reject() {
    // With stopping turned off, or Stop hidden, Escape does nothing.
    if (FAllowStop && StopBtn->isVisible()) StopBtnClick();
}

std::unique_ptr<TTableProgressDlg> ShowTableProgress(bool OnlyOne, int OverAllMax,
                                                     const QString& Caption) {
    // The caller owns the window; resetting the pointer destroys it, which also clears the flag.
    auto dlg = std::make_unique<TTableProgressDlg>();
    dlg->SetDlgCaption(Caption);
    dlg->SetOverAllMax(OverAllMax);
    // The OnlyOne flag is only stored here; OnlyOverAll below is what hides the detail bar.
    dlg->SetOnlyOne(OnlyOne);
    if (OnlyOne) dlg->OnlyOverAll();
    // Cleared before the window shows, so a Stop left from an earlier operation cannot end this
    // one.
    TableProgressStopped = false;
    // Input goes to this window alone while it shows, so nothing else can change or close
    // what is being exported; no modal loop runs, the caller keeps going.
    dlg->setWindowModality(Qt::ApplicationModal);
    dlg->show();
    // One pass so the window is painted before the caller starts working.
    LetEventsRun();
    return dlg;
}
