/*
 * Loads a gettext MO catalogue into a hash from original to translation. FromFile reads the file
 * through kivReadRegularFile with a size cap and passes the bytes to FromBytes, which calls Parse.
 * Parse reads the magic word to learn the byte order, then walks the original and translation
 * tables in step, checking each string's bounds before copying it. Any failure clears the entries
 * and marks the catalogue invalid. Translate and Contains use only the first form of a
 * translation, and the empty key holds the header that HeaderField and IsUtf8 read.
 */
#include "CkivMoFile.h"

#include "kivRegularFile.h"

#include <QDebug>

#include <cstdint>

namespace {

// Read in little-endian order, the magic word equals MoMagic in a little-endian file and
// MoMagicSwapped in a big-endian one.
constexpr std::uint32_t MoMagic = 0x950412de;
constexpr std::uint32_t MoMagicSwapped = 0xde120495;
// The header is seven 32-bit words: magic, revision, string count, the two table offsets, and two
// words this code does not read.
constexpr qint64 MoHeaderSize = 28;

// Reads 32-bit words of the file in its own byte order.
class TWordReader {
public:
    TWordReader(const QByteArray& data, bool bigEndian) : FData(data), FBigEndian(bigEndian) {}

    std::uint32_t At(qint64 offset) const {
        // Precondition: offset + 4 must lie within the data. Parse checks the header size and
        // table bounds before any read.
        const auto* p = reinterpret_cast<const unsigned char*>(FData.constData()) + offset;
        if (FBigEndian)
            return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 |
                   std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
        return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 |
               std::uint32_t(p[0]);
    }

private:
    const QByteArray& FData;
    bool FBigEndian;
};

// The string whose length and offset stand at tableEntry, or false when it lies outside.
bool StringAt(const QByteArray& data, const TWordReader& words, qint64 tableEntry,
              QByteArray& result) {
    const qint64 length = words.At(tableEntry);
    const qint64 offset = words.At(tableEntry + 4);
    // Both words are unsigned 32-bit values widened to qint64, so the sum cannot overflow. In 100
    // bytes, length 10 at offset 90 is accepted and offset 91 is refused.
    if (offset + length > data.size()) return false;
    result = data.mid(offset, length);
    return true;
}

QByteArray FirstForm(const QByteArray& value) {
    const qsizetype nul = value.indexOf('\0');
    return nul < 0 ? value : value.left(nul);
}

} // namespace

TkivMoFile TkivMoFile::FromBytes(const QByteArray& data) {
    TkivMoFile catalogue;
    catalogue.FValid = catalogue.Parse(data);
    // Entries read before a failing check are dropped, so an invalid catalogue is always empty.
    if (!catalogue.FValid) catalogue.FEntries.clear();
    return catalogue;
}

TkivMoFile TkivMoFile::FromFile(const QString& fileName) {
    QByteArray bytes;
    QString problem;
    if (kivReadRegularFile(fileName, MaxFileSize, bytes, problem)) return FromBytes(bytes);
    // Only a failure that reports a problem is logged; otherwise the invalid catalogue is returned
    // silently.
    if (!problem.isEmpty()) qWarning().noquote() << problem << "It is not used as a catalogue.";
    return TkivMoFile();
}

bool TkivMoFile::Parse(const QByteArray& data) {
    if (data.size() < MoHeaderSize) return false;
    const std::uint32_t magic = TWordReader(data, false).At(0);
    if (magic != MoMagic && magic != MoMagicSwapped) return false;
    const TWordReader words(data, magic == MoMagicSwapped);
    // The major revision is the high 16 bits of the revision word; only 0 and 1 pass.
    const std::uint32_t majorRevision = words.At(4) >> 16;
    const qint64 count = words.At(8);
    const qint64 originals = words.At(12);
    const qint64 translations = words.At(16);
    // Each table entry is 8 bytes (length, then offset), so count entries end at offset + count *
    // 8. Three entries starting at 28 need 52 bytes.
    if (majorRevision > 1 || originals + count * 8 > data.size() ||
        translations + count * 8 > data.size())
        return false;
    FEntries.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        QByteArray msgid;
        QByteArray msgstr;
        if (!StringAt(data, words, originals + i * 8, msgid) ||
            !StringAt(data, words, translations + i * 8, msgstr))
            return false;
        // Plural entries carry "singular\0plural"; the singular is the key.
        msgid = FirstForm(msgid);
        // When keys repeat, for example two plural entries with the same singular, the first one
        // read is kept.
        if (!FEntries.contains(msgid)) FEntries.insert(msgid, msgstr);
    }
    return true;
}

QByteArray TkivMoFile::Lookup(const QByteArray& msgid) const {
    const auto it = FEntries.constFind(msgid);
    return it == FEntries.constEnd() ? QByteArray() : *it;
}

QString TkivMoFile::Translate(const QString& text) const {
    // The empty text is the key of the header, never a translation.
    if (text.isEmpty()) return text;
    // An empty translation falls back to the text, so entries left untranslated in the catalogue
    // behave as absent.
    const QByteArray translation = FirstForm(Lookup(text.toUtf8()));
    return translation.isEmpty() ? text : QString::fromUtf8(translation);
}

bool TkivMoFile::Contains(const QString& text) const {
    return !text.isEmpty() && !FirstForm(Lookup(text.toUtf8())).isEmpty();
}

QString TkivMoFile::HeaderField(const QString& name) const {
    const QString header = QString::fromUtf8(Lookup(QByteArray("")));
    const QString prefix = name + u':';
    for (const QString& line : header.split(u'\n')) {
        // The name matches case-insensitively and the value is trimmed. The line "content-type:
        // text/plain; charset=UTF-8" answers "Content-Type" with "text/plain; charset=UTF-8".
        if (line.startsWith(prefix, Qt::CaseInsensitive)) return line.mid(prefix.size()).trimmed();
    }
    return QString();
}

bool TkivMoFile::IsUtf8() const {
    return HeaderField(QStringLiteral("Content-Type"))
        .contains(QLatin1String("charset=utf-8"), Qt::CaseInsensitive);
}
