#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// Initialisation file in plain text: [Section] lines and key=value lines, readable by hand.
// Section and key names compare without regard to case, as on the desktop the format comes
// from; the first occurrence of a key wins. Every other line (comments, blank lines, a repeated
// key, damaged text) is kept as it stands and written back where it was, so a file edited by
// hand or by a later version loses nothing when the program saves it. Names are found through
// a hash, so reading a file takes time in proportion to its size.
class TkivIniFile {
public:
    // Settings files are small; anything larger is not one of ours.
    static constexpr qint64 MaxFileSize = 1024 * 1024; // bytes

    // Reads FileName when it is a regular file of at most MaxFileSize. A missing file gives an
    // empty ini file; anything else that is not read (a device, a folder, an oversized or
    // unreadable file) gives an empty ini file, a warning in the log and a ReadProblem.
    explicit TkivIniFile(const QString& fileName = QString());

    static TkivIniFile FromText(const QByteArray& text);

    const QString& FileName() const { return FFileName; }
    // Why the file that is there was not read, empty when it was read or is missing. Such a
    // file is never written over.
    const QString& ReadProblem() const { return FReadProblem; }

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
    // Writes the whole file whole or not at all (kivWriteFile); false, with the reason in
    // *reason when given, when it cannot be written or was not read.
    bool UpdateFile(QString* reason = nullptr) const;

private:
    // One line of a section: an entry, or any other line kept as it stands.
    struct TLine {
        QByteArray Raw; ///< as read, without the line end; empty for an entry written since
        bool IsEntry = false;
        QString Key;
        QString Value;
    };
    struct TSection {
        QString Name;
        QByteArray Header; ///< the [Name] line as read; empty for a section added since
        std::vector<TLine> Lines;
        QHash<QString, qsizetype> Index; ///< case-folded key -> line of its entry
    };

    void Parse(const QByteArray& text);
    void ParseLine(const QByteArray& raw, TSection*& current);
    // Index of the section or entry line, -1 when missing.
    qsizetype SectionIndex(const QString& name) const;
    static qsizetype EntryIndex(const TSection& section, const QString& key);
    const TLine* FindEntry(const QString& section, const QString& key) const;
    TSection& SectionForWriting(const QString& name, const QByteArray& header = QByteArray());
    static void AddEntry(TSection& section, const QString& key, const QString& value);
    void Reindex();

    QString FFileName;
    QString FReadProblem;
    std::vector<QByteArray> FPreamble; ///< lines before the first section
    std::vector<TSection> FSections;
    QHash<QString, qsizetype> FSectionIndex; ///< case-folded name -> section
};
