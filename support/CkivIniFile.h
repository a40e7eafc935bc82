#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// Initialisation file in plain text: [Section] lines and key=value lines, readable by hand.
// Section and key names compare without regard to case, as on the desktop the format comes
// from; the first occurrence of a key wins. Lines that are neither are ignored, so a damaged
// or foreign file reads as whatever sections and keys it still holds. Names are found through
// a hash, so reading a file takes time in proportion to its size.
class TkivIniFile {
public:
    // Settings files are small; anything larger is not one of ours.
    static constexpr qint64 MaxFileSize = 1024 * 1024; // bytes

    // Reads FileName when it exists; a missing, unreadable or oversized file (with a warning)
    // gives an empty ini file.
    explicit TkivIniFile(const QString& fileName = QString());

    static TkivIniFile FromText(const QByteArray& text);

    const QString& FileName() const { return FFileName; }

    QStringList Sections() const;
    bool SectionExists(const QString& section) const;
    // Keys of one section, in file order.
    QStringList ReadSection(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    // A missing key or a value that is not a whole number gives defaultValue.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void EraseSection(const QString& section);

    QByteArray ToText() const;
    // Writes the whole file at once; false when it cannot be written.
    bool UpdateFile() const;

private:
    struct TEntry {
        QString Key;
        QString Value;
    };
    struct TSection {
        QString Name;
        std::vector<TEntry> Entries;
        QHash<QString, qsizetype> Index; ///< case-folded key -> entry
    };

    void Parse(const QByteArray& text);
    // Index of the section or entry, -1 when missing.
    qsizetype SectionIndex(const QString& name) const;
    static qsizetype EntryIndex(const TSection& section, const QString& key);
    const TEntry* FindEntry(const QString& section, const QString& key) const;
    TSection& SectionForWriting(const QString& name);

    QString FFileName;
    std::vector<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; ///< case-folded name -> section
};
