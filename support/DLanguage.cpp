/*
 * Shows a dialog listing English first and then one row per subfolder of the locale folder, each
 * with the share translated as stored in TranslatePct.ini. Each row shows the language's own name
 * but keeps the language table's name in the item's user data. LangCode turns that stored name
 * back into a code, and SetLangCode goes the other way. The constructor must build the controls
 * before they are translated, and translate them before the buttons are fitted, because the
 * translated captions decide the button widths.
 */
#include "DLanguage.h"

#include "CkivIniFile.h"
#include "CkivLanguageTable.h"
#include "CkivTranslator.h"
#include "kivTr.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace {

const QString NoLanguage = QStringLiteral("vo");
// Shown for English and for every language that TranslatePct.ini does not mention.
const QString FullyTranslated = QStringLiteral("100");

} // namespace

// The steps run in this order: controls exist, their designed English texts are translated, the
// buttons are widened to the translated captions, and only then are the rows added.
TLanguageDlg::TLanguageDlg(QWidget* parent, const QString& localeDir) : QDialog(parent) {
    CreateControls();
    kivTranslator().TranslateComponent(this);
    FitButtons();
    FillList(localeDir.isEmpty() ? kivTranslator().LocaleDir() : localeDir);
}

void TLanguageDlg::CreateControls() {
    setWindowTitle("Select language");
    setFixedSize(330, 300);

    LVItems = new QTableWidget(0, 2, this);
    LVItems->setObjectName("LVItems");
    LVItems->setGeometry(8, 8, 314, 246);
    LVItems->setHorizontalHeaderItem(0, new QTableWidgetItem("Language"));
    LVItems->setHorizontalHeaderItem(1, new QTableWidgetItem("% translated"));
    LVItems->setColumnWidth(0, 200);
    LVItems->setColumnWidth(1, 100);
    LVItems->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LVItems->horizontalHeader()->setHighlightSections(false);
    LVItems->verticalHeader()->hide();
    LVItems->setShowGrid(true);
    LVItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVItems->setSelectionMode(QAbstractItemView::SingleSelection);
    LVItems->setEditTriggers(QAbstractItemView::NoEditTriggers);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(166, 266, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setGeometry(247, 266, 75, 25);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// The pairs are read into FTranslatePct before the folder rows are added, because each row looks
// up its percentage there.
void TLanguageDlg::FillList(const QString& localeDir) {
    AddRow(kivNoTr("English"), FullyTranslated); // language names are not translated
    const QDir folder(localeDir);
    const TkivIniFile ini(folder.filePath(QStringLiteral("TranslatePct.ini")));
    for (const QString& key : ini.ReadSection(QStringLiteral("TranslatePct")))
        FTranslatePct << key + u'=' + ini.ReadString(QStringLiteral("TranslatePct"), key);
    // Sorted by name, as the desktop this window comes from lists folders.
    const QStringList codes =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Each folder name is taken as a language code and turned into the table's name for that
    // language.
    for (const QString& code : codes)
        AddRow(kivLanguageCodeToName(code), StoredPercent(code));
}

// The '=' in the prefix keeps "de" from matching "de_AT=…". For example, with code "de" the pair
// "DE=87" matches case-insensitively and gives "87". With no matching pair the result is "100".
QString TLanguageDlg::StoredPercent(const QString& code) const {
    const QString prefix = code + u'=';
    for (const QString& pair : FTranslatePct)
        if (pair.startsWith(prefix, Qt::CaseInsensitive)) return pair.mid(prefix.size());
    return FullyTranslated;
}

// Each language is shown by its own name ("Dansk", "Deutsch"); the row keeps the table's name,
// which gives its code back.
void TLanguageDlg::AddRow(const QString& caption, const QString& percent) {
    const int row = LVItems->rowCount();
    LVItems->insertRow(row);
    // The cell shows the language's own name, while the user data keeps the caption that LangCode
    // later maps back to a code.
    auto* name = new QTableWidgetItem(kivLanguageOwnName(caption));
    name->setData(Qt::UserRole, caption);
    LVItems->setItem(row, 0, name);
    LVItems->setItem(row, 1, new QTableWidgetItem(percent));
    // The row height follows the font, plus 6 pixels of padding.
    LVItems->setRowHeight(row, LVItems->fontMetrics().height() + 6);
}

QString TLanguageDlg::LangCode() const {
    // With single row selection, every selected item lies in one row, so the first item's row is
    // the chosen one.
    const QList<QTableWidgetItem*> selected = LVItems->selectedItems();
    if (selected.isEmpty()) return NoLanguage;
    const QString code = kivLanguageNameToCode(
        LVItems->item(selected.first()->row(), 0)->data(Qt::UserRole).toString());
    return code.isEmpty() ? NoLanguage : code;
}

void TLanguageDlg::SetLangCode(const QString& code) {
    // Row 0 (English) is selected first, so it stays selected when no other row matches.
    LVItems->selectRow(0);
    QString name = kivLanguageCodeToName(code);
    // This falls back to the language without its region: for example, "de_AT" becomes "de".
    if (name.isEmpty()) name = kivLanguageCodeToName(code.left(2));
    if (name.isEmpty()) return;
    for (int row = 0; row < LVItems->rowCount(); ++row) {
        // The code's name is compared case-insensitively with the name kept in each row's user
        // data, not with the shown text.
        if (LVItems->item(row, 0)
                ->data(Qt::UserRole)
                .toString()
                .compare(name, Qt::CaseInsensitive) == 0) {
            LVItems->selectRow(row);
            return;
        }
    }
}

// The buttons are refitted because the new translation may change their caption widths.
void TLanguageDlg::ReTranslate() {
    kivTranslator().RetranslateComponent(this);
    FitButtons();
}

// The buttons keep their designed width unless a translation needs more; Cancel stays at the
// right edge, OK beside it.
void TLanguageDlg::FitButtons() {
    // Worked example: if Cancel needs 90 pixels, both buttons get a width of 90. Cancel then sits
    // at x = 322 − 90 = 232, and OK at 232 − 6 − 90 = 136.
    constexpr int designedWidth = 75, right = 322, gap = 6;
    const int width =
        std::max({designedWidth, OKBtn->sizeHint().width(), CancelBtn->sizeHint().width()});
    CancelBtn->setGeometry(right - width, CancelBtn->y(), width, CancelBtn->height());
    OKBtn->setGeometry(CancelBtn->x() - gap - width, OKBtn->y(), width, OKBtn->height());
}
