/*
 * Reads, edits and writes back a settings file of [Section] and key=value lines without losing the
 * lines it does not understand. Parse splits the text into lines, and ParseLine puts each one into
 * the preamble, a section header, a kept line or an entry. SectionForWriting, AddEntry and Reindex
 * keep the two hashes (folded section name to position, folded key to line) in step with the
 * vectors; any insertion or erasure must rebuild them. Writes change Value and clear Raw, so
 * ToText rebuilds only the lines that changed. UpdateFile refuses to write when a file was there
 * but could not be read.
 */
#include "CkivIniFile.h"

#include "kivRegularFile.h"
#include "kivSafeFile.h"

#include <QDebug>

namespace {

// Names compare without regard to case: their case-folded form is the key of the hashes.
QString Folded(const QString& name) {
    return name.toCaseFolded();
}

} // namespace

TkivIniFile::TkivIniFile(const QString& fileName) : FFileName(fileName) {
    if (fileName.isEmpty()) return;
    QByteArray text;
    // A false result with an empty FReadProblem is a missing file, so there is no warning and the
    // file may still be written later.
    if (kivReadRegularFile(fileName, MaxFileSize, text, FReadProblem)) {
        Parse(text);
        return;
    }
    if (!FReadProblem.isEmpty())
        qWarning().noquote() << FReadProblem << QStringLiteral("Its settings are not used.");
}

TkivIniFile TkivIniFile::FromText(const QByteArray& text) {
    TkivIniFile ini;
    ini.Parse(text);
    return ini;
}

void TkivIniFile::Parse(const QByteArray& text) {
    if (text.isEmpty()) return;
    QList<QByteArray> lines = text.split('\n');
    // For "a=1\n" the split gives "a=1" and an empty line. Dropping the empty one keeps ToText
    // from adding a blank line on every save.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast(); // the last line end
    TSection* current = nullptr;
    for (const QByteArray& raw : lines)
        ParseLine(raw, current);
}

void TkivIniFile::ParseLine(const QByteArray& raw, TSection*& current) {
    // trimmed() also strips the CR of a CRLF line for parsing, while Raw keeps the CR and writes
    // it back unchanged.
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.startsWith(u'[') && line.endsWith(u']') && line.size() >= 2) {
        // The header as read is handed over so that it is written back exactly. For a repeated
        // section the earlier one is returned, and the second header line is not kept.
        current = &SectionForWriting(line.mid(1, line.size() - 2).trimmed(), raw);
        return;
    }
    if (current == nullptr) {
        FPreamble.push_back(raw);
        return;
    }
    const bool comment = line.startsWith(u';') || line.startsWith(u'#');
    const qsizetype eq = line.indexOf(u'=');
    const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
    // A line like "=x" (eq is 0) has no key and is kept as it stands. So is a repeated key, which
    // makes the first occurrence the one read.
    if (comment || key.isEmpty() || EntryIndex(*current, key) >= 0) {
        current->Lines.push_back({raw, false, {}, {}});
        return;
    }
    // The line's position is taken before push_back, so it is the index the new line gets.
    current->Index.insert(Folded(key), qsizetype(current->Lines.size()));
    current->Lines.push_back({raw, true, key, line.mid(eq + 1).trimmed()});
}

qsizetype TkivIniFile::SectionIndex(const QString& name) const {
    return FSectionIndex.value(Folded(name), -1);
}

qsizetype TkivIniFile::EntryIndex(const TSection& section, const QString& key) {
    return section.Index.value(Folded(key), -1);
}

const TkivIniFile::TLine* TkivIniFile::FindEntry(const QString& section, const QString& key) const {
    const qsizetype s = SectionIndex(section);
    if (s < 0) return nullptr;
    const qsizetype e = EntryIndex(FSections[std::size_t(s)], key);
    return e < 0 ? nullptr : &FSections[std::size_t(s)].Lines[std::size_t(e)];
}

// A section named twice in a file is read as one: the lines of the second join the first.
TkivIniFile::TSection& TkivIniFile::SectionForWriting(const QString& name,
                                                      const QByteArray& header) {
    const qsizetype s = SectionIndex(name);
    if (s >= 0) return FSections[std::size_t(s)];
    // Same order as in ParseLine: the size before push_back is the new section's position.
    FSectionIndex.insert(Folded(name), qsizetype(FSections.size()));
    FSections.push_back({name, header, {}, {}});
    return FSections.back();
}

// A new key goes after the section's last entry, before any comment or blank line that ends it.
void TkivIniFile::AddEntry(TSection& section, const QString& key, const QString& value) {
    // With no entries, at stays 0 and the key goes first. For the lines "a=1", ";c" and a blank
    // line, at becomes 1, so the new key lands between "a=1" and ";c".
    std::size_t at = 0;
    for (std::size_t i = 0; i < section.Lines.size(); ++i)
        if (section.Lines[i].IsEntry) at = i + 1;
    section.Lines.insert(section.Lines.begin() + std::ptrdiff_t(at), {{}, true, key, value});
    // The insertion shifts every later line by one, so each stored position is rebuilt.
    section.Index.clear();
    for (std::size_t i = 0; i < section.Lines.size(); ++i)
        if (section.Lines[i].IsEntry)
            section.Index.insert(Folded(section.Lines[i].Key), qsizetype(i));
}

void TkivIniFile::Reindex() {
    // After an erase, every section behind the erased one has moved up by one.
    FSectionIndex.clear();
    for (std::size_t i = 0; i < FSections.size(); ++i)
        FSectionIndex.insert(Folded(FSections[i].Name), qsizetype(i));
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
    if (s < 0) return keys;
    for (const TLine& line : FSections[std::size_t(s)].Lines)
        if (line.IsEntry) keys << line.Key;
    return keys;
}

bool TkivIniFile::ValueExists(const QString& section, const QString& key) const {
    return FindEntry(section, key) != nullptr;
}

QString TkivIniFile::ReadString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    const TLine* e = FindEntry(section, key);
    return e ? e->Value : defaultValue;
}

int TkivIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // A missing key reads as an empty string, which, like "12abc", fails toInt and gives
    // defaultValue.
    const int value = ReadString(section, key).toInt(&ok);
    return ok ? value : defaultValue;
}

void TkivIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    TSection& s = SectionForWriting(section);
    const qsizetype e = EntryIndex(s, key);
    if (e < 0) {
        AddEntry(s, key, value);
        return;
    }
    TLine& line = s.Lines[std::size_t(e)];
    // Keeping Raw preserves the hand-written spacing. Clearing it makes ToText write "key=value"
    // instead.
    if (line.Value == value) return; // the line stays as it was written
    line.Value = value;
    line.Raw.clear();
}

void TkivIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void TkivIniFile::EraseSection(const QString& section) {
    const qsizetype s = SectionIndex(section);
    if (s < 0) return;
    // The section's comments and kept lines go with it.
    FSections.erase(FSections.begin() + s);
    Reindex();
}

QByteArray TkivIniFile::ToText() const {
    QByteArray text;
    for (const QByteArray& raw : FPreamble)
        text += raw + '\n';
    for (const TSection& s : FSections) {
        if (!s.Header.isEmpty()) {
            text += s.Header + '\n';
        } else {
            // A section of the program's own stands apart from the one before.
            if (!text.isEmpty() && !text.endsWith("\n\n")) text += '\n';
            text += '[' + s.Name.toUtf8() + "]\n";
        }
        for (const TLine& line : s.Lines)
            text +=
                (line.Raw.isEmpty() && line.IsEntry ? line.Key.toUtf8() + '=' + line.Value.toUtf8()
                                                    : line.Raw) +
                '\n';
    }
    return text;
}

bool TkivIniFile::UpdateFile(QString* reason) const {
    // A read problem takes precedence, so a file that was present but unread is never replaced.
    const QString problem =
        !FReadProblem.isEmpty() ? FReadProblem : kivWriteFile(FFileName, ToText());
    if (reason) *reason = problem;
    return problem.isEmpty();
}
