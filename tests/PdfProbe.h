#pragma once
// Reading a printed PDF back with poppler's tools: the text a reader can extract, and how much
// of the page's width the print covers.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QString>

/// The text pdftotext extracts (empty when the tool fails).
inline QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The first page rendered by pdftoppm at a low resolution (null when the tool fails).
inline QImage PdfPage(const QString& pdf) {
    const QString stem = QFileInfo(pdf).absolutePath() + QStringLiteral("/page-probe");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, stem});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QImage(stem + QStringLiteral(".png"));
}

/// Share of the page's width between the leftmost and the rightmost pixel that is not white.
inline double InkWidthShare(const QImage& page) {
    int left = page.width(), right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0.0 : double(right - left + 1) / page.width();
}
