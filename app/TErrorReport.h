#pragma once
// The program-wide error handler: an error that escapes a handler is shown in a report window
// the user can read and copy, and the program goes on.
#include <QApplication>
#include <QDialog>

#include <functional>

class QPlainTextEdit;

class TErrorReport {
public:
    using TSink = std::function<void(const QString& message, const QString& where)>;

    /// Shows (or hands to the installed sink) one error report, at most once for each fault
    /// (message and place): a fault that recurs at every repaint does not come back each time.
    static void Report(const QString& message, const QString& where);
    /// Replaces the report window, e.g. in tests; an empty sink restores the window. Either
    /// way the faults reported so far are forgotten.
    static void SetSink(TSink sink);
};

/// The report window: the message, where it happened, and the whole report as copyable text.
class TErrorReportDlg : public QDialog {
    Q_OBJECT
public:
    TErrorReportDlg(const QString& message, const QString& where, QWidget* parent = nullptr);
    QString ReportText() const;

private:
    QPlainTextEdit* FText;
};

/// The application: catches what escapes an event handler and reports it.
class TkivApplication : public QApplication {
    Q_OBJECT
public:
    TkivApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
