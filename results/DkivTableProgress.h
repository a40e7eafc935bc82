#pragma once
// The progress window of a long table operation: an overall bar, an optional detail bar and a
// Stop button. It stays on top without a modal loop of its own; its step operations let
// pending events run, which is when a press on Stop is seen.
#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

using TOnStopEvent = void (*)();

/// Set when Stop is pressed; cleared by ShowTableProgress and when the window closes or goes.
extern bool TableProgressStopped;

class TTableProgressDlg : public QDialog {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TTableProgressDlg(QWidget* parent = nullptr);
    ~TTableProgressDlg() override;

    /// @name Texts; the captions act only while the window shows
    /// @{
    /// Shortened like a file path (leading folders become an ellipsis) to the bar's width.
    void SetOverAllCaption(const QString& Value);
    void SetDetailCaption(const QString& Value);
    void SetDlgCaption(const QString& Value);
    /// @}

    /// @name Bars
    /// @{
    int OverAllMax() const;
    /// Also puts the bar back to 0.
    void SetOverAllMax(int Value);
    int OverAllStep() const { return FOverAllStep; }
    void SetOverAllStep(int Value) { FOverAllStep = Value; }
    int DetailMax() const;
    void SetDetailMax(int Value);
    int DetailStep() const { return FDetailStep; }
    void SetDetailStep(int Value) { FDetailStep = Value; }
    /// Acts only while the window shows.
    void SetDetailPosition(int Value);
    void OverAllStepIt();
    void DetailStepIt();
    void DetailDeStepIt();
    /// Both bars to 0.
    void InitProgress();
    /// @}

    /// @name Stop
    /// @{
    bool AllowStop() const { return FAllowStop; }
    /// A change resizes the window to show or hide the Stop button.
    void SetAllowStop(bool Value);
    bool OnlyOne() const { return FOnlyOne; }
    void SetOnlyOne(bool Value) { FOnlyOne = Value; }
    void SetOnStop(TNotifyEvent Handler) { FOnStop = std::move(Handler); }
    void SetOnStopSimple(TOnStopEvent Handler) { FOnStopSimple = Handler; }
    /// @}

    /// Only the overall bar: the detail bar and its label go, Stop moves up.
    void OnlyOverAll();

    void StopBtnClick();

    QLabel* LblOverAll;
    QProgressBar* PBOverall;
    QLabel* LblDetail;
    QLabel* LblHint;
    QProgressBar* PBDetail;
    QPushButton* StopBtn;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void reject() override;

private:
    void FormCreate();
    void SetClientHeight(int Height);
    void Step(QProgressBar& Bar, int By);

    bool FAllowStop = false;
    bool FOnlyOne = false;
    int FOverAllStep = 1;
    int FDetailStep = 1;
    TNotifyEvent FOnStop;
    TOnStopEvent FOnStopSimple = nullptr;
};

/// Creates (without owner) and shows a progress window: caption, overall maximum, and when
/// OnlyOne the overall bar alone. Clears TableProgressStopped.
std::unique_ptr<TTableProgressDlg> ShowTableProgress(bool OnlyOne, int OverAllMax,
                                                     const QString& Caption);

/// A path shortened to fit Width pixels of Metrics: leading folders give way to "...".
QString MinimizeName(const QString& Path, const class QFontMetrics& Metrics, int Width);
