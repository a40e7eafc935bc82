#pragma once
// Helpers of the main-window tests: a fresh window per test, repaint on demand, slider moves
// as the user makes them.
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "FrostlineSettings.h"
#include "MFrostline.h"
#include "PhChartMapping.h"
#include "TCyclePageWidget.h"
#include "TSliderPanel.h"

#include <QApplication>
#include <QFile>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

QString TestConfigDir();

inline QString SettingsFile() {
    return kivProductVersionHandler().IniFileName();
}

inline void WriteSettings(const QByteArray& text) {
    QFile f(SettingsFile());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text);
}

inline QByteArray ReadSettings() {
    QFile f(SettingsFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A main window created as at start-up: settings read first, English unless stored.
inline std::unique_ptr<TForm1> StartProgram() {
    kivTranslator().UseLanguage(QStringLiteral("en"));
    settings::LoadSettings();
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    return form;
}

/// A fresh main window for each test, without a settings file; English afterwards again.
class TMainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        QFile::remove(SettingsFile());
        Form = StartProgram();
    }
    void TearDown() override {
        Form.reset();
        kivTranslator().UseLanguage(QStringLiteral("en"));
        settings::LanguageID().clear();
    }
    std::unique_ptr<TForm1> Form;
};

/// A marker's filled disc: nearly every pixel within 3 of its centre is dark (black fill or
/// the navy line through it), which the chart underneath never is. Scale is the chart's size
/// against its design.
inline bool MarkerAt(const QImage& image, TPixel p, double scale = 1) {
    const qreal dpr = image.devicePixelRatio() * scale;
    int dark = 0, all = 0;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            if (dx * dx + dy * dy > 9) continue;
            ++all;
            const QPoint at(qRound(p.X * dpr) + dx, qRound(p.Y * dpr) + dy);
            dark += image.pixelColor(at).lightness() < 70;
        }
    return dark >= all - 4;
}

/// Paints the page's chart box now, which recomputes the page.
inline QImage Repaint(TCyclePageWidget* page) {
    return page->PaintBox()->grab().toImage();
}

/// Moves a slider the way a drag does: its change handler runs.
inline void Move(TCyclePageWidget* page, const char* panel, int position) {
    page->Panel(QString::fromLatin1(panel))->Slider()->setValue(position);
}

inline QString Caption(TCyclePageWidget* page, const char* panel) {
    return page->Panel(QString::fromLatin1(panel))->Caption()->text();
}
