#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTableWidget;

// "Select language": English plus one row per catalogue folder, with how much of each
// language is translated (TranslatePct.ini in the locale folder).
class TLanguageDlg : public QDialog {
    Q_OBJECT
public:
    // localeDir empty: the translation runtime's locale folder.
    explicit TLanguageDlg(QWidget* parent = nullptr, const QString& localeDir = QString());

    // The code of the selected row, "vo" when none or when the row's language is unknown.
    QString LangCode() const;
    // Selects the row of code (or of its language without region); English otherwise.
    void SetLangCode(const QString& code);
    void ReTranslate();

    QTableWidget* LVItems;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void CreateControls();
    void FitButtons();
    void FillList(const QString& localeDir);
    void AddRow(const QString& caption, const QString& percent);
    QString StoredPercent(const QString& code) const;

    // key=value pairs of section TranslatePct.
    QStringList FTranslatePct;
};
