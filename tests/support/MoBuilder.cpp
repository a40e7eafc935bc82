/*
 * Builds a gettext MO catalogue in memory from msgid/msgstr pairs, in either byte order, for tests
 * that load catalogues. The layout is a seven-word header, the table of originals, the table of
 * translations, and then all strings, each ended by a zero byte. Each table entry holds a string
 * length without the zero and an absolute offset.
 */
#include "MoBuilder.h"

#include <algorithm>

namespace {

void PutWord(QByteArray& out, quint32 word, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        // Big endian writes the most significant byte first, little endian the least.
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        out.append(static_cast<char>((word >> shift) & 0xff));
    }
}

} // namespace

QByteArray BuildMo(TMoEntries entries, bool bigEndian, quint32 revision) {
    // Entries are sorted by msgid, then msgstr, because MO readers may binary-search the
    // originals.
    std::sort(entries.begin(), entries.end());
    const quint32 count = static_cast<quint32>(entries.size());
    // The 28-byte header is followed by two tables of 8 bytes per entry. With 2 entries,
    // translations start at 44 and strings at 60.
    const quint32 originals = 28;
    const quint32 translations = originals + 8 * count;
    quint32 offset = translations + 8 * count;

    QByteArray tables;
    QByteArray strings;
    QByteArray translationTable;
    for (const auto& [msgid, msgstr] : entries) {
        PutWord(tables, msgid.size(), bigEndian);
        PutWord(tables, offset + strings.size(), bigEndian);
        strings += msgid + '\0';
    }
    for (const auto& [msgid, msgstr] : entries) {
        PutWord(translationTable, msgstr.size(), bigEndian);
        PutWord(translationTable, offset + strings.size(), bigEndian);
        strings += msgstr + '\0';
    }
    QByteArray mo;
    // The MO magic word, in the chosen byte order, which lets readers detect it.
    PutWord(mo, 0x950412de, bigEndian);
    PutWord(mo, revision, bigEndian);
    PutWord(mo, count, bigEndian);
    PutWord(mo, originals, bigEndian);
    PutWord(mo, translations, bigEndian);
    PutWord(mo, 0, bigEndian); // no hash table
    PutWord(mo, offset, bigEndian);
    return mo + tables + translationTable + strings;
}

// Text for a catalogue header entry, carrying the given Content-Type line.
QByteArray MoHeader(const QByteArray& contentType) {
    return "Project-Id-Version: test\nMIME-Version: 1.0\nContent-Type: " + contentType +
           "\nContent-Transfer-Encoding: 8bit\n";
}
