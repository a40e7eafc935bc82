/*
 * Translates program texts and whole widget trees from one gettext catalogue chosen by language
 * code. UseLanguage, or the first Translate call through EnsureLoaded, resolves the code to a
 * catalogue file below the locale folder and loads it. TextDomain and SetLocaleDir only mark the
 * catalogue for reloading. TranslateComponent walks an object and all its descendants and wraps
 * each text it handles (string properties, tab texts and tips, table and tree headers) in a
 * TTextSlot, whose record keeps the untranslated text beside the last translation. Those records
 * let a later pass translate again from the original and leave alone any text the program has set
 * meanwhile.
 */
#include "CkivTranslator.h"

#include "CkivVersionInfo.h"
#include "kivQtCatalogue.h"
#include "kivTr.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMetaProperty>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtDebug>

#include <algorithm>
#include <optional>

namespace {

// Text properties that windows carry; values of any other property are never translated.
const char* const TextProperties[] = {"windowTitle", "toolTip", "statusTip",      "whatsThis",
                                      "text",        "title",   "placeholderText"};

// Roles under which header items keep their untranslated and last translated text.
constexpr int OriginalRole = Qt::UserRole + 0x4b49;
// Both roles sit above Qt::UserRole, so the records never overwrite the roles Qt itself uses for
// display.
constexpr int LastRole = OriginalRole + 1;

// The text a slot held the first time it was translated, and the translation last written into it;
// a current text that differs from Last was written by the program.
struct TRecord {
    QString Original;
    QString Last;
};

// One translatable text wherever it lives: how to read and write it, and where its record is.
struct TTextSlot {
    std::function<QString()> Get;
    std::function<void(const QString&)> Set;
    std::function<std::optional<TRecord>()> Load;
    std::function<void(const TRecord&)> Store;
};

// Keeps the record as two dynamic properties on the object named after key, e.g. key "toolTip"
// gives "kivOrig.toolTip" and "kivLast.toolTip"; Load reports no record while the original
// property was never set.
TTextSlot PropertySlot(QObject* object, const QByteArray& key, std::function<QString()> get,
                       std::function<void(const QString&)> set) {
    const QByteArray original = "kivOrig." + key;
    const QByteArray last = "kivLast." + key;
    return {std::move(get), std::move(set),
            [=]() -> std::optional<TRecord> {
                const QVariant o = object->property(original);
                if (!o.isValid()) return std::nullopt;
                return TRecord{o.toString(), object->property(last).toString()};
            },
            [=](const TRecord& r) {
                object->setProperty(original, r.Original);
                object->setProperty(last, r.Last);
            }};
}

// Keeps the record in the item's own data under OriginalRole and LastRole of the given column; the
// lambdas capture the item pointer, so the slot must not outlive the item or adapter it points at.
template <typename TItem> TTextSlot ItemSlot(TItem* item, int column) {
    return {[=] { return item->text(column); }, [=](const QString& s) { item->setText(column, s); },
            [=]() -> std::optional<TRecord> {
                const QVariant o = item->data(column, OriginalRole);
                if (!o.isValid()) return std::nullopt;
                return TRecord{o.toString(), item->data(column, LastRole).toString()};
            },
            [=](const TRecord& r) {
                item->setData(column, OriginalRole, r.Original);
                item->setData(column, LastRole, r.Last);
            }};
}

// QTableWidgetItem has no column argument; this gives it the QTreeWidgetItem interface.
struct TTableItemAdapter {
    // Not owned; the column arguments below are ignored because a table header item holds a single
    // text.
    QTableWidgetItem* Item;
    QString text(int) const { return Item->text(); }
    void setText(int, const QString& s) const { Item->setText(s); }
    QVariant data(int, int role) const { return Item->data(role); }
    void setData(int, int role, const QVariant& v) const { Item->setData(role, v); }
};

// A menu's own action shows the menu's title, and the menu's "title" property is translated with
// the menu itself, so this action is left alone.
bool IsMenuTitleAction(const QAction* action) {
    const auto* menu = qobject_cast<const QMenu*>(action->parent());
    return menu && menu->menuAction() == action;
}

// An action's tool tip defaults to its text; such a tip follows the text by itself.
bool HasDerivedToolTip(const QAction* action) {
    // A fresh action with the same text and no tool tip yields the tip QAction derives from the
    // text; equality is taken to mean no tip of its own, and recording it would write it back as
    // an explicit tip that no longer follows later text changes.
    QAction probe;
    probe.setText(action->text());
    return probe.toolTip() == action->toolTip();
}

// Picks out properties that TranslateProperties must not touch even though the object has them.
bool SkipProperty(const QObject* object, const char* name) {
    const QByteArray property(name);
    if (property == "text" && qobject_cast<const QLineEdit*>(object))
        return true; // what the user typed
    const auto* action = qobject_cast<const QAction*>(object);
    if (!action) return false;
    return IsMenuTitleAction(action) || (property == "toolTip" && HasDerivedToolTip(action));
}

} // namespace

QString kivTr(const char* text) {
    return kivTranslator().Translate(QString::fromUtf8(text));
}

QString kivTr(const QString& text) {
    return kivTranslator().Translate(text);
}

TkivTranslator& kivTranslator() {
    // Created on first use and kept until the program exits; every kivTr call goes through this
    // one instance.
    static TkivTranslator translator;
    return translator;
}

// Until UseLanguage is called the language is the system's, e.g. "da_DK", and the catalogue loads
// lazily on the first translation.
TkivTranslator::TkivTranslator() : FLocaleDir(DefaultLocaleDir()), FLanguage(SystemLanguage()) {}

QString TkivTranslator::DefaultLocaleDir() {
    return QFileInfo(TkivVersionInfo::ProgramFileName()).absolutePath() + QStringLiteral("/locale");
}

QString TkivTranslator::SystemLanguage() {
    return QLocale::system().name();
}

// Only marks the catalogue stale; the next Translate reloads it, and windows already translated
// keep their texts until they are translated again.
void TkivTranslator::TextDomain(const QString& domain) {
    FDomain = domain;
    FLoaded = false;
}

// As with TextDomain, the next translation reloads from the new folder.
void TkivTranslator::SetLocaleDir(const QString& dir) {
    FLocaleDir = dir;
    FLoaded = false;
}

// Duplicates are ignored, so IsExcluded checks each class only once per object.
void TkivTranslator::ExcludeClass(const QString& className) {
    if (!FExcludedClasses.contains(className)) FExcludedClasses << className;
}

// Two to eight ASCII letters, then at most one region of two to eight letters or digits.
bool TkivTranslator::IsPlainCode(const QString& code) {
    // Examples: "da" and "da_DK" pass, and "pt_BR2" passes because digits are allowed after the
    // '_'. "2da", "d", "zh_Hans_CN" and "../fr" fail, so a code never carries a dot or path
    // separator into CatalogueOf.
    constexpr qsizetype MinPart = 2, MaxPart = 8;
    const QStringList parts = code.split(u'_');
    if (parts.size() > 2) return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() < MinPart || part.size() > MaxPart) return false;
        for (const QChar c : part) {
            const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            const bool digit = c >= u'0' && c <= u'9';
            // i > 0 limits digits to the region part.
            if (!letter && !(i > 0 && digit)) return false;
        }
    }
    return true;
}

QString TkivTranslator::CatalogueOf(const QString& code) const {
    // E.g. folder "locale", code "da" and domain "default" give
    // "locale/da/LC_MESSAGES/default.mo".
    return QStringLiteral("%1/%2/LC_MESSAGES/%3.mo").arg(FLocaleDir, code, FDomain);
}

// For "da_DK" gives ["da_DK", "da"], for "da" just ["da"], and for a code that is not plain an
// empty list, which Load and IsInstalled both treat as no catalogue.
QStringList TkivTranslator::CatalogueCodes(const QString& code) const {
    QStringList codes;
    if (!IsPlainCode(code)) return codes;
    codes << code;
    const qsizetype region = code.indexOf(u'_');
    if (region > 0) codes << code.left(region);
    return codes;
}

bool TkivTranslator::IsInstalled(const QString& code) const {
    if (code.isEmpty() || code == QLatin1String("vo")) return true; // no chosen language
    const QStringList codes = CatalogueCodes(code);
    if (codes.isEmpty()) return false;
    // codes.back() is the language without its region, so "en" and "en_GB" both count as installed
    // with no catalogue file.
    if (codes.back() == QLatin1String("en")) return true; // the program's own texts
    return std::any_of(codes.begin(), codes.end(),
                       [this](const QString& c) { return QFileInfo(CatalogueOf(c)).isFile(); });
}

// Unlike EnsureLoaded this always reloads, so calling it with the current code rereads the
// catalogue from disk.
void TkivTranslator::UseLanguage(const QString& requested) {
    QString code = requested;
    if (!IsInstalled(code)) {
        qWarning().noquote() << QStringLiteral("The language '%1' is not installed in %2; "
                                               "English is used.")
                                    .arg(requested, FLocaleDir);
        code = QStringLiteral("en");
    }
    FLanguage = code;
    const QLocale locale(code);
    // A code that QLocale maps to the C language (no known language), or "vo", leaves number
    // formatting on the system locale instead of falling back to C.
    const bool known = code != QLatin1String("vo") && locale.language() != QLocale::C;
    QLocale::setDefault(known ? locale : QLocale::system());
    // Receives the final code, so after a fallback it is given "en".
    kivUseQtCatalogue(code);
    Load();
}

QString TkivTranslator::CatalogueFile() {
    EnsureLoaded();
    return FCatalogueFile;
}

void TkivTranslator::EnsureLoaded() {
    if (!FLoaded) Load();
}

void TkivTranslator::Load() {
    // Set first so that a missing or refused catalogue is not retried on every Translate; only
    // TextDomain, SetLocaleDir or UseLanguage start another attempt.
    FLoaded = true;
    // Cleared before the search, so every early return leaves texts untranslated rather than in
    // the previous language.
    FCatalogue = TkivMoFile();
    FCatalogueFile.clear();
    // Only a plain code names a folder: never a path into another folder.
    for (const QString& code : CatalogueCodes(FLanguage)) {
        const QString file = CatalogueOf(code);
        // A missing file falls through to the next code, e.g. from "da_DK" to "da".
        if (!QFileInfo::exists(file)) continue;
        TkivMoFile catalogue = TkivMoFile::FromFile(file);
        // An unreadable catalogue ends the search; the language-only catalogue is not tried in its
        // place.
        if (!catalogue.IsValid()) return;
        if (!catalogue.IsUtf8()) {
            // No catalogue can translate this: it says that translation is off.
            ShowMessage(
                kivNoTr("Localization problem"),
                QString::fromUtf8(
                    kivNoTr("The translation for the language code %1 (in %2) does not have "
                            "charset=utf-8 in its Content-Type. Translations are turned off."))
                    .arg(FLanguage, file));
            return;
        }
        FCatalogue = std::move(catalogue);
        FCatalogueFile = file;
        return;
    }
}

void TkivTranslator::ShowMessage(const QString& title, const QString& text) const {
    // A sink set through SetMessageSink takes precedence over both the message box and the log.
    if (FMessageSink) {
        FMessageSink(title, text);
        return;
    }
    // A message box needs a widget application; under a bare QCoreApplication, or before any
    // application exists, the message goes to the log.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::warning(nullptr, title, text);
        return;
    }
    qWarning().noquote() << title << ':' << text;
}

QString TkivTranslator::Translate(const QString& text) {
    EnsureLoaded();
    return FCatalogue.Translate(text);
}

// inherits() matches subclasses too; an excluded object's children are still visited by
// TranslateComponent and checked on their own.
bool TkivTranslator::IsExcluded(const QObject* object) const {
    for (const QString& className : FExcludedClasses)
        if (object->inherits(className.toLatin1().constData())) return true;
    return false;
}

// findChildren is recursive, so every descendant is visited once, after root; the catalogue is
// loaded before the walk starts.
void TkivTranslator::TranslateComponent(QObject* root) {
    if (!root) return;
    EnsureLoaded();
    TranslateObject(root);
    for (QObject* child : root->findChildren<QObject*>())
        TranslateObject(child);
}

// A second pass needs nothing extra: the records make each slot translate again from its original.
void TkivTranslator::RetranslateComponent(QObject* root) {
    TranslateComponent(root);
}

namespace {

// The first time a text is seen it is recorded as the untranslated text; afterwards it is
// translated from that record, unless the program wrote a text of its own in between.
void TranslateSlot(TkivTranslator& translator, const TTextSlot& slot) {
    // Trace: a button first holds "Open" with no record, so "Open" becomes the original, its
    // translation "Ouvrir" is written and {Open, Ouvrir} is stored. On a later pass in another
    // language the current "Ouvrir" equals Last, so "Open" is translated afresh. Had the program
    // set "Open file 3" meanwhile, the text would no longer equal Last and would stay as it is.
    const QString current = slot.Get();
    const std::optional<TRecord> record = slot.Load();
    if (record && current != record->Last) return;
    // An empty text gets no record, so a text set later is recorded as the original on the next
    // pass.
    if (!record && current.isEmpty()) return;
    const QString original = record ? record->Original : current;
    const QString translated = translator.Translate(original);
    // Writes only on change, which avoids needless setter calls; the record is stored even when
    // nothing changed.
    if (translated != current) slot.Set(translated);
    slot.Store({original, translated});
}

} // namespace

void TkivTranslator::TranslateObject(QObject* object) {
    // An excluded object is skipped entirely, its tabs and headers included.
    if (IsExcluded(object)) return;
    TranslateProperties(object);
    TranslateTabs(object);
    TranslateHeaders(object);
}

void TkivTranslator::TranslateProperties(QObject* object) {
    const QMetaObject* meta = object->metaObject();
    // Each name is looked up on the object's meta-object, so a class without that property simply
    // skips it.
    for (const char* name : TextProperties) {
        const int index = meta->indexOfProperty(name);
        if (index < 0 || SkipProperty(object, name)) continue;
        const QMetaProperty property = meta->property(index);
        // Read-only properties, and properties of the same name that are not strings, are skipped
        // because the slot reads and writes QString values.
        if (!property.isWritable() || property.metaType().id() != QMetaType::QString) continue;
        // The property name doubles as the record key, so each property has its own
        // kivOrig/kivLast pair.
        TranslateSlot(*this, PropertySlot(
                                 object, name, [=] { return property.read(object).toString(); },
                                 [=](const QString& s) { property.write(object, s); }));
    }
}

// Tab texts are not properties, so each tab index gets its own keys, e.g. "tabText.2"; the records
// belong to the index, not to the tab, so they match a tab only while its position stays the same.
void TkivTranslator::TranslateTabs(QObject* object) {
    auto* bar = qobject_cast<QTabBar*>(object);
    if (!bar) return;
    for (int i = 0; i < bar->count(); ++i) {
        const QByteArray n = QByteArray::number(i);
        TranslateSlot(*this, PropertySlot(
                                 bar, "tabText." + n, [=] { return bar->tabText(i); },
                                 [=](const QString& s) { bar->setTabText(i, s); }));
        TranslateSlot(*this, PropertySlot(
                                 bar, "tabToolTip." + n, [=] { return bar->tabToolTip(i); },
                                 [=](const QString& s) { bar->setTabToolTip(i, s); }));
    }
}

// Table header items go through column 0 of the adapter; a tree's header item holds one text per
// column.
void TkivTranslator::TranslateHeaders(QObject* object) {
    if (auto* table = qobject_cast<QTableWidget*>(object)) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->horizontalHeaderItem(c)) {
                // The adapter lives on the stack for this iteration only; TranslateSlot uses the
                // slot at once and keeps nothing, so the captured pointer never outlives the
                // adapter.
                TTableItemAdapter adapter{item};
                TranslateSlot(*this, ItemSlot(&adapter, 0));
            }
        for (int r = 0; r < table->rowCount(); ++r)
            if (QTableWidgetItem* item = table->verticalHeaderItem(r)) {
                TTableItemAdapter adapter{item};
                TranslateSlot(*this, ItemSlot(&adapter, 0));
            }
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(object)) {
        QTreeWidgetItem* header = tree->headerItem();
        // A tree without a header item fails the header check and is skipped.
        for (int c = 0; header && c < header->columnCount(); ++c)
            TranslateSlot(*this, ItemSlot(header, c));
    }
}
