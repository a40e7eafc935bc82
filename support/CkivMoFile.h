#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// A GNU gettext message catalogue (MO file), in either byte order.
//
// Every offset and length is checked against the file size before it is used; a file that
// fails any check is not a catalogue (IsValid false, no entries), whatever it holds.
class TkivMoFile {
public:
    // Far more than the program's catalogues hold.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024; // bytes

    TkivMoFile() = default;
    static TkivMoFile FromBytes(const QByteArray& data);
    // A missing or unreadable file gives an invalid catalogue; so does anything that is not a
    // regular file of at most MaxFileSize, with a warning in the log.
    static TkivMoFile FromFile(const QString& fileName);

    bool IsValid() const { return FValid; }
    int Count() const { return static_cast<int>(FEntries.size()); }

    // The translation of text, or text itself when the catalogue has none. For an entry with
    // plural forms, the first form.
    QString Translate(const QString& text) const;
    bool Contains(const QString& text) const;

    // A field of the catalogue's header entry, for example "Content-Type"; empty when missing.
    QString HeaderField(const QString& name) const;
    // Whether the header declares charset=UTF-8 in its Content-Type.
    bool IsUtf8() const;

private:
    bool Parse(const QByteArray& data);
    QByteArray Lookup(const QByteArray& msgid) const;

    QHash<QByteArray, QByteArray> FEntries;
    bool FValid = false;
};
