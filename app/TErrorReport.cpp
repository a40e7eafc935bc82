/*
 * Keeps exceptions that escape event handling from ending the program. TkivApplication::notify
 * catches them and hands the message and the receiver to TErrorReport::Report. Report passes each
 * distinct fault once, either to an installed sink or, when there is none, to a report window.
 * Three function-local statics hold the shared state: the sink, the set of faults already
 * reported, and a guarded pointer to the open window. SetSink both swaps the sink and empties that
 * set, so a fault can be reported again afterwards.
 */
#include "TErrorReport.h"

#include "CkivTranslator.h"
#include "kivTr.h"

#include <QClipboard>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

// Empty by default; an empty sink sends reports to the window.
TErrorReport::TSink& Sink() {
    static TErrorReport::TSink sink;
    return sink;
}

// The faults reported so far, as message and place.
QSet<QString>& Reported() {
    // Grows with each new fault and is emptied only by SetSink.
    static QSet<QString> reported;
    return reported;
}

// One report window at a time: a repaint that fails again behind the window must not open a
// stack of them.
QPointer<TErrorReportDlg>& OpenReport() {
    // QPointer turns null when the dialog is deleted on close, which lets the next report open a
    // window again.
    static QPointer<TErrorReportDlg> open;
    return open;
}

void ShowWindow(const QString& message, const QString& where) {
    if (OpenReport()) return;
    // Shown from the event loop, not from inside the failed handler.
    QTimer::singleShot(0, qApp, [message, where] {
        // Checked again here: another report queued in the same pass may have opened its window
        // before this one runs.
        if (OpenReport()) return;
        auto* dlg = new TErrorReportDlg(message, where, QApplication::activeWindow());
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        OpenReport() = dlg;
        // open() shows the dialog window-modal and returns at once, so the event loop keeps
        // running.
        dlg->open();
    });
}

} // namespace

void TErrorReport::Report(const QString& message, const QString& where) {
    // A fault is the pair joined by a newline, e.g. message "bad value" at "QSlider TBTe" gives
    // "bad value\nQSlider TBTe"; the same message from another widget counts as a different fault.
    const QString fault = message + QLatin1Char('\n') + where;
    if (Reported().contains(fault)) return;
    Reported().insert(fault);
    if (Sink()) {
        Sink()(message, where);
        return;
    }
    ShowWindow(message, where);
}

void TErrorReport::SetSink(TSink sink) {
    Sink() = std::move(sink);
    Reported().clear();
}

TErrorReportDlg::TErrorReportDlg(const QString& message, const QString& where, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ErrorReportDlg"));
    setWindowTitle(kivTrNoop("Error report"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    head->addWidget(icon, 0, Qt::AlignTop);
    auto* intro = new QLabel(
        kivTr("An error occurred. The program goes on; you can copy this report."), this);
    intro->setWordWrap(true);
    head->addWidget(intro, 1);
    layout->addLayout(head);
    FText = new QPlainTextEdit(this);
    FText->setReadOnly(true);
    // The copyable text is the message, the place, the local time in ISO form, then the
    // application name and version.
    FText->setPlainText(kivTr("Error") + QStringLiteral(": ") + message + QLatin1Char('\n') +
                        kivTr("Where") + QStringLiteral(": ") + where + QLatin1Char('\n') +
                        kivTr("Time") + QStringLiteral(": ") +
                        QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char('\n') +
                        QStringLiteral("%1 %2").arg(QGuiApplication::applicationName(),
                                                    QGuiApplication::applicationVersion()));
    FText->setMinimumSize(460, 120);
    layout->addWidget(FText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Our own text, so the catalogue translates it with the rest of the window.
    buttons->button(QDialogButtonBox::Close)->setText(kivTrNoop("Close"));
    auto* copy = buttons->addButton(kivTrNoop("Copy"), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(ReportText()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    kivTranslator().TranslateComponent(this);
}

QString TErrorReportDlg::ReportText() const {
    return FText->toPlainText();
}

TkivApplication::TkivApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TkivApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // Any exception thrown while the event is delivered lands in the handlers below; the place
        // is the receiver's class name and object name, e.g. "QSlider TBTe".
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        TErrorReport::Report(QString::fromUtf8(e.what()),
                             QString::fromLatin1(receiver->metaObject()->className()) +
                                 QLatin1Char(' ') + receiver->objectName());
    } catch (...) {
        TErrorReport::Report(kivTr("Unknown error"),
                             QString::fromLatin1(receiver->metaObject()->className()) +
                                 QLatin1Char(' ') + receiver->objectName());
    }
    // Reached only after a caught exception: the event counts as not handled and the program goes
    // on.
    return false;
}
