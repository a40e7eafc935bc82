#include "CkivIniFile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {

// Names compare without regard to case: their case-folded form is the key of the hashes.
QString Folded(const QString& name) {
    return name.toCaseFolded();
}

} // namespace

TkivIniFile::TkivIniFile(const QString& fileName) : FFileName(fileName) {
    if (fileName.isEmpty()) return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return;
    if (file.size() > MaxFileSize) {
        qWarning().noquote() << QStringLiteral("%1 is larger than %2 bytes and is ignored.")
                                    .arg(fileName)
                                    .arg(MaxFileSize);
        return;
    }
    Parse(file.readAll());
}

TkivIniFile TkivIniFile::FromText(const QByteArray& text) {
    TkivIniFile ini;
    ini.Parse(text);
    return ini;
}

void TkivIniFile::Parse(const QByteArray& text) {
    TSection* current = nullptr;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = &SectionForWriting(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (current == nullptr || eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        if (EntryIndex(*current, key) >= 0) continue;
        current->Index.insert(Folded(key), qsizetype(current->Entries.size()));
        current->Entries.push_back({key, line.mid(eq + 1).trimmed()});
    }
}

qsizetype TkivIniFile::SectionIndex(const QString& name) const {
    return FSectionIndex.value(Folded(name), -1);
}

qsizetype TkivIniFile::EntryIndex(const TSection& section, const QString& key) {
    return section.Index.value(Folded(key), -1);
}

const TkivIniFile::TEntry* TkivIniFile::FindEntry(const QString& section,
                                                  const QString& key) const {
    const qsizetype s = SectionIndex(section);
    if (s < 0) return nullptr;
    const qsizetype e = EntryIndex(FSections[s], key);
    return e < 0 ? nullptr : &FSections[s].Entries[e];
}

TkivIniFile::TSection& TkivIniFile::SectionForWriting(const QString& name) {
    const qsizetype s = SectionIndex(name);
    if (s >= 0) return FSections[s];
    FSectionIndex.insert(Folded(name), qsizetype(FSections.size()));
    FSections.push_back({name, {}, {}});
    return FSections.back();
}

QStringList TkivIniFile::Sections() const {
    QStringList names;
    for (const TSection& s : FSections)
        names << s.Name;
    return names;
}

bool TkivIniFile::SectionExists(const QString& section) const {
    return SectionIndex(section) >= 0;
}

QStringList TkivIniFile::ReadSection(const QString& section) const {
    QStringList keys;
    const qsizetype s = SectionIndex(section);
    if (s >= 0)
        for (const TEntry& e : FSections[s].Entries)
            keys << e.Key;
    return keys;
}

bool TkivIniFile::ValueExists(const QString& section, const QString& key) const {
    return FindEntry(section, key) != nullptr;
}

QString TkivIniFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    const TEntry* e = FindEntry(section, key);
    return e ? e->Value : defaultValue;
}

int TkivIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    const int value = ReadString(section, key).toInt(&ok);
    return ok ? value : defaultValue;
}

void TkivIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    TSection& s = SectionForWriting(section);
    const qsizetype e = EntryIndex(s, key);
    if (e >= 0) {
        s.Entries[e].Value = value;
        return;
    }
    s.Index.insert(Folded(key), qsizetype(s.Entries.size()));
    s.Entries.push_back({key, value});
}

void TkivIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TkivIniFile::EraseSection(const QString& section) {
    const qsizetype s = SectionIndex(section);
    if (s < 0) return;
    FSections.erase(FSections.begin() + s);
    FSectionIndex.clear();
    for (qsizetype i = 0; i < qsizetype(FSections.size()); ++i)
        FSectionIndex.insert(Folded(FSections[std::size_t(i)].Name), i);
}

QByteArray TkivIniFile::ToText() const {
    QByteArray text;
    for (const TSection& s : FSections) {
        if (!text.isEmpty()) text += '\n';
        text += '[' + s.Name.toUtf8() + "]\n";
        for (const TEntry& e : s.Entries)
            text += e.Key.toUtf8() + '=' + e.Value.toUtf8() + '\n';
    }
    return text;
}

bool TkivIniFile::UpdateFile() const {
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(ToText());
    return file.commit();
}
