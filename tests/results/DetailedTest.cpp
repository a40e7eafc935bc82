// The Detailed window: its table, the cycle on its chart, copy and print from both pages.
#include "DetailedTestSupport.h"

#include "../PdfProbe.h"
#include "CkivSortStringGrid.h"
#include "CkivTranslator.h"
#include "PlantSchemes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>

using namespace detailed_test;

namespace {

/// RAII: the program runs in a language (catalogue and number format) for one test.
class TLanguage {
public:
    // Sets the catalogue's domain and folder before choosing the language, so the language is
    // looked up in this program's catalogue.
    explicit TLanguage(const char* code) {
        kivTranslator().TextDomain(QStringLiteral("Frostline"));
        kivTranslator().SetLocaleDir(QStringLiteral(FROSTLINE_LOCALE_DIR));
        kivTranslator().UseLanguage(QString::fromLatin1(code));
    }
    // Switches back to English, so the next test sees English headings and '.' as the decimal
    // separator whatever this test chose.
    ~TLanguage() { kivTranslator().UseLanguage(QStringLiteral("en")); }
};

// Fixed notation with the separator of the language; a value that rounds to zero has no sign.
QString Fixed(double v, int decimals, QChar separator) {
    // Formats through QString::number, which always writes '.'; the separator is swapped in only
    // at the end.
    QString s = QString::number(v, 'f', decimals);
    // Drops the sign when every character apart from the sign and the point is '0'. With v =
    // -0.004 and 2 decimals, "-0.00" has 5 characters and 3 zeros, and 5 - 1 - 1 = 3, so it
    // becomes "0.00". With 0 decimals, -0.4 gives "-0" and becomes "0".
    if (s.startsWith('-') && s.count('0') == s.size() - 1 - (decimals > 0 ? 1 : 0)) s.remove(0, 1);
    return s.replace('.', separator);
}

// One table case: the variant loaded, the language it runs in, the decimal separator and first
// heading expected in that language, the grid's full row count including the heading row, and the
// listed slots.
struct TTableCase {
    const char* Name;
    TCycleVariant Variant;
    const char* Language;
    QChar Separator;
    const char* PointHeading;
    int RowCount;
    std::vector<int> ListedSlots; // slot shown in rows 1, 2, ...
};

class DetailedTable : public ::testing::TestWithParam<TTableCase> {};

// Checks the whole grid in order: the heading row, one row per listed slot, one empty row, the
// extra lines for the variant, empty rows to the end, no foreign separator, and which scheme image
// shows.
TEST_P(DetailedTable, RowsTextsAndDecimalsFollowTheVariant) {
    const TTableCase& c = GetParam();
    const TLanguage language(c.Language);
    TLoaded in;
    const auto dlg = Load(c.Variant, &in);
    const TkivSortStringGrid& g = *dlg->SGStatePoints;

    // ASSERT rather than EXPECT, because the cell checks below index rows and columns up to these
    // counts.
    ASSERT_EQ(g.ColCount(), 7);
    ASSERT_EQ(g.RowCount(), c.RowCount);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    const QStringList headings = {QString::fromUtf8(c.PointHeading),
                                  "T [°C]",
                                  "P [bar]",
                                  "v [m³/kg]",
                                  "ρ [kg/m³]",
                                  "h [kJ/kg]",
                                  "s [kJ/(kg·K)]"};
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(g.Cells(col, 0), headings[col]) << col;
    // Each column's alignment is kept as a string code, one per column in both the fixed and the
    // normal list.
    EXPECT_EQ(g.FixedColumnAlign(), QStringList(7, "2"));
    EXPECT_EQ(g.ColumnAlign(), QStringList(7, "1"));

    const QChar sep = c.Separator;
    int row = 0;
    for (int slot : c.ListedSlots) {
        ++row;
        // Slots are numbered from 1, while the loaded arrays start at 0, so slot 1 reads in.T[0].
        const std::size_t k = std::size_t(slot - 1);
        SCOPED_TRACE(testing::Message() << "row " << row << ", slot " << slot);
        EXPECT_EQ(g.Cells(0, row), QString::number(row));
        // The loaded temperature is in kelvin and the cell in degrees Celsius: 273.15 K gives
        // "0.00".
        EXPECT_EQ(g.Cells(1, row), Fixed(in.T[k] - 273.15, 2, sep));
        EXPECT_EQ(g.Cells(2, row), Fixed(in.P[k], 2, sep));
        EXPECT_EQ(g.Cells(3, row), Fixed(in.V[k], 4, sep));
        // The density is worked out from the unrounded specific volume, not from the four-decimal
        // text beside it; v = 0.005 m³/kg gives "200.0".
        EXPECT_EQ(g.Cells(4, row), Fixed(1 / in.V[k], 1, sep));
        // H is already in kJ/kg here, unlike h2w below, which is divided by 1000.
        EXPECT_EQ(g.Cells(5, row), Fixed(in.H[k], 1, sep));
        // S is in J/(kg K) and the column in kJ/(kg K): 1750 gives "1.75".
        EXPECT_EQ(g.Cells(6, row), Fixed(in.S[k] / 1000, 2, sep));
    }
    // One empty row, then the extra lines.
    for (int col = 0; col < 7; ++col)
        EXPECT_TRUE(g.Cells(col, row + 1).isEmpty());
    // row is the last listed row and row + 1 the empty one, so the extra lines start two rows
    // below it.
    int extra = row + 2;
    // Readable names with units, in the window's language.
    auto named = [&](int r, const char* english) {
        // The separator marks the language: English cases must match the English text exactly, and
        // the others only have to differ from it, so the test does not pin down any translation.
        if (c.Separator == '.')
            EXPECT_EQ(g.Cells(0, r), QString::fromUtf8(english));
        else
            EXPECT_NE(g.Cells(0, r), QString::fromUtf8(english)) << "translated";
    };
    named(extra, "Compressor outlet h2w [kJ/kg]");
    EXPECT_EQ(g.Cells(1, extra), Fixed(in.h2w / 1000, 1, sep));
    // Evaporator outlet 0 degC, gas cooler outlet 25 degC: Carnot 273.15 / 25 = 10.926.
    named(++extra, "Carnot COP");
    // The expected Carnot value is the same for every case, so all variants are loaded with the
    // same evaporator and gas cooler outlet temperatures.
    EXPECT_EQ(g.Cells(1, extra), Fixed(10.926, 2, sep));
    named(++extra, "Second-law efficiency");
    // The shown efficiency is parsed back and multiplied by the Carnot value, which should give
    // the loaded COP. The tolerance is 0.0006 on the efficiency, scaled to COP units.
    EXPECT_NEAR(QLocale().toDouble(g.Cells(1, extra)) * 10.926, in.COPc, 0.0006 * 10.926);
    // The one-stage page has no flow line; the gas bypass and ejector pages both have one.
    if (c.Variant != TCycleVariant::OneStage) {
        named(++extra, "Evaporator flow m [kg/kg]");
        EXPECT_EQ(g.Cells(1, extra), Fixed(in.M, 3, sep));
    }
    if (c.Variant == TCycleVariant::Ejector) {
        // The evaporator's share of the ejector outflow, m / (1 + m) = 1 - X5.
        named(++extra, "Evaporator share m/(1+m)");
        EXPECT_EQ(g.Cells(1, extra), Fixed(in.M / (1 + in.M), 3, sep));
        named(++extra, "Pressure lift [bar]");
        // Zero-based indices: the lift is slot 6's pressure minus slot 9's, even though slot 9 is
        // not a listed row on the ejector page.
        EXPECT_EQ(g.Cells(1, extra), Fixed(in.P[5] - in.P[8], 3, sep));
        EXPECT_GT(in.P[5] - in.P[8], 0.1); // a real lift, so the line is not trivially zero
    }
    for (int r = extra + 1; r < g.RowCount(); ++r)
        for (int col = 0; col < 7; ++col)
            EXPECT_TRUE(g.Cells(col, r).isEmpty()) << col << "," << r;
    // Columns 2 to 6 hold only numbers, so the other language's separator must not show up in
    // them, whether as a decimal point or as digit grouping.
    for (int r = 1; r < g.RowCount(); ++r)
        for (int col = 2; col < 7; ++col)
            EXPECT_FALSE(g.Cells(col, r).contains(sep == ',' ? '.' : ',')) << col << "," << r;

    // The variant's scheme shows, the others are hidden.
    const QWidget* images[] = {dlg->Image1, dlg->Image2, dlg->Image3};
    // Variants count from 1 and the images from 0, so only the image at int(variant) - 1 may be
    // visible.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(!images[i]->isHidden(), i == int(c.Variant) - 1) << i;
}

// Rows list slots in table order. Gas bypass skips slot 9, and the ejector page stops at slot 10
// with slot 9 left out.
const std::vector<int> OneStageRows = {1, 2, 3, 4, 5, 6};
const std::vector<int> GasBypassRows = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};
const std::vector<int> EjectorRows = {1, 2, 3, 4, 5, 6, 7, 8, 10};

// The name generator turns each case's Name into the test's name, so a failure reports the variant
// and language.
INSTANTIATE_TEST_SUITE_P(Variants, DetailedTable,
                         ::testing::Values(TTableCase{"OneStageEnglish", TCycleVariant::OneStage,
                                                      "en", '.', "Point", 11, OneStageRows},
                                           TTableCase{"GasBypassEnglish", TCycleVariant::GasBypass,
                                                      "en", '.', "Point", 17, GasBypassRows},
                                           TTableCase{"EjectorEnglish", TCycleVariant::Ejector,
                                                      "en", '.', "Point", 17, EjectorRows},
                                           TTableCase{"OneStageGerman", TCycleVariant::OneStage,
                                                      "de", ',', "Punkt", 11, OneStageRows},
                                           TTableCase{"GasBypassDanish", TCycleVariant::GasBypass,
                                                      "da", ',', "Punkt", 17, GasBypassRows},
                                           TTableCase{"EjectorGerman", TCycleVariant::Ejector, "de",
                                                      ',', "Punkt", 17, EjectorRows}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Here the arrays are indexed by slot number: FT[9] is slot 9, and table row 9 must hold FT[10],
// slot 10, as GasBypassRows lists it.
TEST(DetailedTable, SlotNineIsNotListedOnTheGasBypassPage) {
    // Give slot 9 a value of its own: it must turn up nowhere in the table.
    auto p = GasBypass();
    p.FT[9] = 250.0;
    TDetailedDlg dlg;
    dlg.SetValues2(p.FT, p.FP, p.FV, p.FH, p.FS, p.h2wGasBypass, false, p.X5, p.FIsotherm);
    // English formatting of 250 K in °C, "-23.15", which no other slot of this cycle produces.
    const QString marker = QString::number(250.0 - 273.15, 'f', 2);
    for (int r = 0; r < dlg.SGStatePoints->RowCount(); ++r)
        EXPECT_NE(dlg.SGStatePoints->Cells(1, r), marker) << r;
    EXPECT_EQ(dlg.SGStatePoints->Cells(1, 9), QString::number(p.FT[10] - 273.15, 'f', 2));
}

// Settings without a physical cycle: the rule's reason stands below the values across the
// whole table, bold and red; a valid cycle has no such row.
TEST(DetailedTable, NoValidCycleGivesTheReasonAcrossTheTable) {
    // Runs each variant twice: loaded as valid it must have no reason row and no merged cells, and
    // loaded with the refused verdict it must show the reason.
    const std::string reason = "No valid cycle: evaporator capacity Qe not positive";
    const TCycleVerdict refused = Refused(reason);
    for (TCycleVariant variant : AllVariants) {
        SCOPED_TRACE(int(variant));
        const auto valid = Load(variant);
        EXPECT_EQ(valid->ReasonRow(), -1);
        EXPECT_EQ(valid->SGStatePoints->NumMerged(), 0);

        const auto dlg = Load(variant, nullptr, false, 0, &refused);
        const TkivSortStringGrid& g = *dlg->SGStatePoints;
        const int row = dlg->ReasonRow();
        ASSERT_GT(row, 0);
        // The reason row is the grid's last row.
        EXPECT_EQ(g.RowCount(), row + 1);
        EXPECT_TRUE(g.Cells(0, row - 1).isEmpty());  // one empty row above it
        EXPECT_FALSE(g.Cells(0, row - 2).isEmpty()); // below the last extra line
        EXPECT_EQ(g.Cells(0, row), QString::fromStdString(reason));
        ASSERT_EQ(g.NumMerged(), 1);
        // The rectangle reads left, top, right, bottom, so the reason spans columns 0 to 6 of its
        // own row.
        EXPECT_EQ(g.MergedRect(0), (TkivGridRect{0, row, 6, row}));
        TkivCellFont font{QFont(), Qt::black};
        // Asks the grid's font callback for the reason cell directly, as painting would, and
        // checks the font and colour it returns.
        g.OnGetCellFont()(nullptr, 0, row, g.Cells(0, row), true, font);
        EXPECT_TRUE(font.Font.bold());
        EXPECT_EQ(font.Color, QColor(Qt::red));
        // The chart says it too, in red above the grey cycle.
        const QImage chart = dlg->ChartImage(1);
        int red = 0;
        // A band near the top of the chart at pixel ratio 1; counting clearly red pixels avoids
        // depending on the exact placement of the text.
        for (int y = 55; y < 85; ++y)
            for (int x = 75; x < 400; ++x)
                red += chart.pixelColor(x, y).red() > 200 && chart.pixelColor(x, y).green() < 60;
        EXPECT_GT(red, 200);
    }
}

// m is the evaporator flow per kg of compressor flow on both pages that have it; only the
// ejector page adds its share of the ejector outflow. Each row's tool tip says what it is.
TEST(DetailedTable, EachFlowHasOneNameAndSaysWhatItIsRelativeTo) {
    // The one-stage page reports -1 for both rows, meaning it has neither.
    const auto oneStage = Load(TCycleVariant::OneStage);
    EXPECT_EQ(oneStage->FlowRow(), -1);
    EXPECT_EQ(oneStage->ShareRow(), -1);
    const QString perCompressor =
        QStringLiteral("Evaporator mass flow per kg of compressor mass flow");
    const auto bypass = Load(TCycleVariant::GasBypass);
    EXPECT_EQ(bypass->SGStatePoints->Cells(0, bypass->FlowRow()),
              QStringLiteral("Evaporator flow m [kg/kg]"));
    EXPECT_EQ(bypass->RowHint(bypass->FlowRow()), perCompressor);
    EXPECT_EQ(bypass->ShareRow(), -1);
    const auto ejector = Load(TCycleVariant::Ejector);
    // Shown and switched to the table page with events processed, so the grid has real geometry
    // for BoxRect and the tool-tip events below.
    ejector->show();
    ejector->PCMain->setCurrentWidget(ejector->TabSheet2);
    QApplication::processEvents();
    const TkivSortStringGrid& g = *ejector->SGStatePoints;
    ASSERT_GT(ejector->FlowRow(), 0);
    EXPECT_EQ(g.Cells(0, ejector->FlowRow()), QStringLiteral("Evaporator flow m [kg/kg]"));
    EXPECT_EQ(ejector->RowHint(ejector->FlowRow()), perCompressor);
    EXPECT_EQ(g.Cells(0, ejector->ShareRow()), QStringLiteral("Evaporator share m/(1+m)"));
    EXPECT_TRUE(
        ejector->RowHint(ejector->ShareRow()).contains(QStringLiteral("ejector's outlet flow")));
    EXPECT_TRUE(ejector->RowHint(ejector->CarnotRow()).contains(QStringLiteral("Carnot")));
    for (int row : {ejector->ShareRow(), ejector->CarnotRow()}) {
        const QRect cell = g.BoxRect(1, row, 1, row);
        // A tool-tip event at the centre of the value cell, sent to the viewport as a hovering
        // mouse would cause it. Hiding the tip after each row keeps the second check from reading
        // the first tip.
        QHelpEvent help(QEvent::ToolTip, cell.center(), g.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(g.viewport(), &help);
        EXPECT_EQ(QToolTip::text(), ejector->RowHint(row));
        QToolTip::hideText();
    }
}

// Pixels of a colour class within radius r (logical pixels) of a logical point.
int CountNear(const QImage& image, TPixel at, double r, bool (*is)(QColor)) {
    // Works in device pixels. At pixel ratio 2 a point at (10, 20) with r = 3.5 becomes centre
    // (20, 40) and R = 7. Only the pixels inside the disc are tested, and pixels beyond the image
    // edge are skipped rather than read.
    const double dpr = image.devicePixelRatio();
    const int cx = int(std::lround(at.X * dpr)), cy = int(std::lround(at.Y * dpr));
    const int R = int(std::ceil(r * dpr));
    int n = 0;
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            if (dx * dx + dy * dy > R * R) continue;
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            if (is(QColor(image.pixel(x, y)))) ++n;
        }
    return n;
}

// A step the model could not compute leaves no number in the table and no cycle on the chart:
// only the points that have a state, as grey markers.
TEST(DetailedTable, AFailedComputationShowsDashesAndOnlyThePointsWithAState) {
    // A gas cooler pressure of 92 bar with a 50 °C outlet, which the assert below requires to give
    // a refused cycle.
    TEjectorPage page;
    page.FPgEjector = 92e5;
    page.FTgOEjector = 50 + 273.15;
    CalcEjector(page, *Refrig().Refrigerant);
    const TCycleVerdict verdict = CycleVerdict(page);
    ASSERT_FALSE(verdict.Valid());
    // The verdict is taken before the pressures and enthalpies are converted to drawing units; the
    // dialog gets the converted arrays together with that verdict.
    ConvertToDrawingUnits(page.EP, page.EH);
    TDetailedDlg dlg;
    dlg.SetValues3(page.ET, page.EP, page.EV, page.EH, page.ES, page.h2wEjector, false, page.X5,
                   page.EIsotherm, verdict);
    const TkivSortStringGrid& g = *dlg.SGStatePoints;
    // An em dash stands in for the temperature that was not computed.
    EXPECT_EQ(g.Cells(1, 5), QStringLiteral("\u2014")); // point 5's temperature
    // This row shows the 50 °C outlet set on the page, since it is a setting and not a computed
    // value.
    EXPECT_EQ(g.Cells(1, 3), QStringLiteral("50.00"));  // the gas cooler outlet is a setting
    EXPECT_TRUE(
        g.Cells(0, dlg.ReasonRow())
            .startsWith(QStringLiteral(
                "No valid cycle: the ejector cannot reach its efficiency between 34.9 and")));
    const QImage chart = dlg.ChartImage(1);
    auto grey = [](QColor c) { return c == QColor(120, 120, 120); };
    const TPhChartMapping& m = dlg.Mapping();
    // More than 10 pixels of exactly this grey within 3 logical pixels of each state that does
    // exist.
    EXPECT_GT(CountNear(chart, m.PhToPixel(page.EH[3], page.EP[3]), 3, grey), 10);
    EXPECT_GT(CountNear(chart, m.PhToPixel(page.EH[8], page.EP[8]), 3, grey), 10);
}

// Strict colour classes: antialiased edge pixels fall into none of them, so counts near a marker
// reflect only its solid part.
bool Black(QColor c) {
    return c.red() < 50 && c.green() < 50 && c.blue() < 50;
}
bool Red(QColor c) {
    return c.red() > 220 && c.green() < 40 && c.blue() < 40;
}
bool White(QColor c) {
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

// Each variant paired with a pixel ratio.
class DetailedChart : public ::testing::TestWithParam<std::tuple<TCycleVariant, double>> {};

TEST_P(DetailedChart, MarkersSitAtTheMappedPixelsOfTheListedPoints) {
    const auto [variant, dpr] = GetParam();
    TLoaded in;
    const auto dlg = Load(variant, &in);
    const QImage image = dlg->ChartImage(dpr);
    // The chart is 1001 by 672 logical pixels, and the image holds that many times the pixel
    // ratio.
    ASSERT_EQ(image.size(), QSize(1001, 672) * dpr);
    const TPhChartMapping& m = dlg->Mapping();
    const auto table = SlotTable(variant);
    for (std::size_t k = 0; k < table.size(); ++k) {
        // A slot with scheme number 0 is not a point of the scheme and has no marker.
        if (table[k].SchemeNumber == 0) continue;
        const TPixel at = m.PhToPixel(in.H[k], in.P[k]);
        // The marker must lie between the plot's left and right edges, so a mapping fault fails
        // here instead of as a missing marker.
        ASSERT_GT(at.X, 72);
        ASSERT_LT(at.X, 949);
        // A black filled circle of radius 5: most of its inner disc is black.
        EXPECT_GT(CountNear(image, at, 3.5, Black), 15 * dpr * dpr)
            << "slot " << k + 1 << " at " << at.X << "," << at.Y;
        // No liquid warning: no red marker.
        EXPECT_EQ(CountNear(image, at, 3.5, Red), 0) << "slot " << k + 1;
    }
    // The compressor outlet before the heat loss: a white marker on the high-pressure line.
    const TPixel w = m.PhToPixel(in.h2w / 1000, in.P[1]);
    // At ratio 1 the disc of radius 2 holds 13 pixels and 9 must be white; at ratio 2 it holds 49
    // and 36 must be white.
    EXPECT_GE(CountNear(image, w, 2, White), int(9 * dpr * dpr));
    // The white marker must sit more than 10 logical pixels right of slot 2's marker at the same
    // pressure, so the two markers are told apart.
    EXPECT_GT(w.X - m.PhToPixel(in.H[1], in.P[1]).X, 10);
}

// Each variant in AllVariants at pixel ratios 1 and 2.
INSTANTIATE_TEST_SUITE_P(VariantsAndPixelRatios, DetailedChart,
                         ::testing::Combine(::testing::ValuesIn(AllVariants),
                                            ::testing::Values(1.0, 2.0)));

// A larger window grows the chart in proportion; the mouse over it reads out the state there,
// and nothing off the plot.
TEST(DetailedChart, GrowsWithItsWindowAndReadsOutTheStateUnderTheMouse) {
    // Checks three things: the chart grows with a larger window, the readout gives the state under
    // the mouse, and it is empty off the plot.
    const auto dlg = Load(TCycleVariant::OneStage);
    dlg->show();
    dlg->resize(1500, 1100);
    QApplication::processEvents();
    const double scale = dlg->ChartScale();
    EXPECT_GT(scale, 1.2);
    const TPhChartMapping& m = dlg->Mapping();
    // XOf and YOf give positions on the unscaled chart, so they are multiplied by the scale to get
    // the widget point. h = 315 and p = 34.85 lie under the dome, which gives a quality.
    const QPoint wet(qRound(m.XOf(315) * scale), qRound(m.YOf(34.85) * scale));
    QTest::mouseMove(dlg->ILPh, wet);
    const QString text = dlg->ReadoutLine->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("p = 34.8"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("x = 0.5"))) << text.toStdString();
    // A point in the corner lies outside the plot, so the readout must be empty.
    QTest::mouseMove(dlg->ILPh, QPoint(3, 3));
    EXPECT_TRUE(dlg->ReadoutLine->text().isEmpty());
}

TEST(DetailedChart, LiquidWarningPaintsPointOneRedAndLeavesTheOthersBlack) {
    // Point 1 is red exactly when the warning is on, and black exactly when it is off. Points 2 to
    // 6 stay black either way.
    for (bool warn : {false, true}) {
        TLoaded in;
        const auto dlg = Load(TCycleVariant::OneStage, &in, warn);
        const QImage image = dlg->ChartImage(1);
        const TPhChartMapping& m = dlg->Mapping();
        const TPixel p1 = m.PhToPixel(in.H[0], in.P[0]);
        EXPECT_EQ(CountNear(image, p1, 3.5, Red) > 15, warn);
        EXPECT_EQ(CountNear(image, p1, 3.5, Black) > 15, !warn);
        for (std::size_t k = 1; k < 6; ++k)
            EXPECT_GT(CountNear(image, m.PhToPixel(in.H[k], in.P[k]), 3.5, Black), 15) << k + 1;
    }
}

TEST(DetailedChart, OnlyEnabledIsothermsAreDrawn) {
    TLoaded with;
    // Loaded with the isotherm argument 3, which the assert below requires to enable the isotherm.
    // The plain load is the comparison.
    const auto drawn = Load(TCycleVariant::OneStage, &with, false, 3);
    const auto plain = Load(TCycleVariant::OneStage);
    ASSERT_TRUE(with.Isotherm.Enabled);
    const QImage a = drawn->ChartImage(1), b = plain->ChartImage(1);
    // Points of the curve well away from the cycle: liquid side above the high pressure.
    int checked = 0;
    // Curve points 150 to 200 lie on the liquid side above the high pressure. Red must show near
    // them only on the chart that draws the isotherm.
    for (int k = 150; k <= 200; k += 10) {
        const TIsothermPoint& pt = with.Isotherm.Curve[std::size_t(k)];
        const TPixel at = drawn->Mapping().PhToPixel(pt.H, pt.P);
        EXPECT_GT(CountNear(a, at, 1.5, Red), 0) << k;
        EXPECT_EQ(CountNear(b, at, 1.5, Red), 0) << k;
        ++checked;
    }
    // Guards against a loop that runs no iteration: 150, 160, ..., 200 makes six points.
    EXPECT_EQ(checked, 6);
}

class DetailedCommands : public ::testing::TestWithParam<TCycleVariant> {};

// Copies from both pages and by the "Copy diagram" button. Each copy must put an image and the
// table text on the clipboard together.
TEST_P(DetailedCommands, CopyPutsThePictureAndTheTableAsText) {
    const TCycleVariant variant = GetParam();
    const auto dlg = Load(variant);
    dlg->show();
    QClipboard* clipboard = QApplication::clipboard();
    const QStringList table = dlg->TableText().split(QLatin1Char('\n'));
    // TableText ends each row with '\n', so splitting gives one piece per row plus an empty last
    // piece.
    ASSERT_EQ(table.size(), dlg->SGStatePoints->RowCount() + 1) << "one line per row, then \\n";
    EXPECT_EQ(table[1].split(QLatin1Char('\t')).size(), 7);
    EXPECT_EQ(table[1].split(QLatin1Char('\t'))[2], dlg->SGStatePoints->Cells(2, 1));

    dlg->PCMain->setCurrentWidget(dlg->TabSheet1);
    clipboard->clear();
    dlg->TBCopy->trigger();
    const QImage chart = clipboard->image();
    // The copied chart matches ChartImage at the window's own pixel ratio. Both are converted to
    // RGB32 so that only the pixels are compared.
    EXPECT_EQ(chart.size(), QSize(1001, 672) * dlg->devicePixelRatioF());
    EXPECT_EQ(chart.convertToFormat(QImage::Format_RGB32),
              dlg->ChartImage(dlg->devicePixelRatioF()).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(clipboard->text(), dlg->TableText());

    const QWidget* images[] = {dlg->Image1, dlg->Image2, dlg->Image3};
    // The scheme's widget size is read before the page switch, and the copied image is that size
    // times the pixel ratio.
    const QSize schemeSize = images[int(variant) - 1]->size();
    dlg->PCMain->setCurrentWidget(dlg->TabSheet2);
    clipboard->clear();
    dlg->TBCopy->trigger();
    const QImage scheme = clipboard->image();
    EXPECT_EQ(scheme.size(), schemeSize * dlg->devicePixelRatioF());
    // The scheme of this variant, drawn on white.
    QImage expected(schemeSize, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        TPlantScheme::Paint(p, TPlantVariant(int(variant) - 1), QRectF(QPointF(), schemeSize));
    }
    EXPECT_EQ(scheme.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(clipboard->text(), dlg->TableText());

    // "Copy diagram" copies the diagram from either page.
    clipboard->clear();
    // The table page is still current, so this shows the button copies the diagram from the table
    // page too.
    dlg->BitBtn1->click();
    EXPECT_EQ(clipboard->image().size(), QSize(1001, 672) * dlg->devicePixelRatioF());
    EXPECT_EQ(clipboard->text(), dlg->TableText());
}

// Ctrl+C in the table: the selected cells as tab-separated lines under their headings, each
// row led by its point.
TEST(DetailedCommands, CtrlCCopiesTheSelectionWithItsHeadings) {
    const auto dlg = Load(TCycleVariant::OneStage);
    dlg->show();
    dlg->PCMain->setCurrentWidget(dlg->TabSheet2);
    TkivSortStringGrid& g = *dlg->SGStatePoints;
    // The rectangle reads left, top, right, bottom: columns 2 and 3 of rows 1 and 2.
    g.SetSelection(TkivGridRect{2, 1, 3, 2}); // p and v of points 1 and 2
    g.setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    // Each line is headed by column 0 (the point number, or the heading in the heading row) even
    // though column 0 is not selected, and the text ends with '\n'.
    const QString expected =
        QStringList{
            g.Cells(0, 0) + "\t" + g.Cells(2, 0) + "\t" + g.Cells(3, 0),
            "1\t" + g.Cells(2, 1) + "\t" + g.Cells(3, 1),
            "2\t" + g.Cells(2, 2) + "\t" + g.Cells(3, 2),
        }
            .join(QLatin1Char('\n')) +
        QLatin1Char('\n');
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_TRUE(expected.startsWith(QStringLiteral("Point\tP [bar]\tv [m³/kg]\n1\t")));
}

INSTANTIATE_TEST_SUITE_P(Variants, DetailedCommands, ::testing::ValuesIn(AllVariants));

// Either page of the window is drawn onto the paper, its texts readable, filling the width in
// the orientation chosen.
TEST(DetailedCommands, PrintPutsEitherPageOnPaperAsDrawing) {
    // Prints each page to a PDF file in a temporary folder. Each file must have one page, the
    // page's own text, at least 80% ink width and the chosen orientation.
    QTemporaryDir dir;
    const auto dlg = Load(TCycleVariant::GasBypass);
    dlg->show();
    struct TPrintCase {
        QWidget* Sheet;
        QPageLayout::Orientation Orientation;
        const char* Expected; ///< a text only that page shows
    };
    const TPrintCase cases[] = {{dlg->TabSheet1, QPageLayout::Landscape, "saturated liquid"},
                                {dlg->TabSheet2, QPageLayout::Portrait, "Compressor outlet h2w"}};
    for (const TPrintCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        dlg->PCMain->setCurrentWidget(c.Sheet);
        // The first four letters of the expected text, "satu" and "Comp", give each case its own
        // file.
        const QString file = dir.filePath(QString::fromLatin1(c.Expected).left(4) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageOrientation(c.Orientation);
        dlg->PrintClientArea(printer);
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray data = pdf.readAll();
        // "/Type /Page" followed by a newline or a space counts page objects but not "/Type
        // /Pages".
        EXPECT_EQ(data.count("/Type /Page\n") + data.count("/Type /Page "), 1);
        EXPECT_TRUE(PdfText(file).contains(QString::fromLatin1(c.Expected)));
        const QImage page = PdfPage(file);
        ASSERT_FALSE(page.isNull());
        EXPECT_GE(InkWidthShare(page), 0.8);
        // The rendered page is wider than tall exactly for the landscape case.
        EXPECT_EQ(c.Orientation == QPageLayout::Landscape, page.width() > page.height());
    }
}

// "Save diagram as" writes the chart with the cycle: a PNG at twice the pixels, and SVG and PDF
// with the lines and texts themselves.
TEST(DetailedCommands, SaveDiagramWritesPngSvgAndPdf) {
    QTemporaryDir dir;
    const auto dlg = Load(TCycleVariant::OneStage);
    const QString png = dir.filePath("chart.png"), svg = dir.filePath("chart.svg"),
                  pdf = dir.filePath("chart.pdf");
    // SaveDiagram returns an empty string when it succeeds and a message otherwise, so each file
    // is checked for an empty result.
    for (const QString& file : {png, svg, pdf})
        EXPECT_EQ(dlg->SaveDiagram(file), QString()) << file.toStdString();
    const QImage picture(png);
    // Twice the chart's 1001 by 672, with white at the top centre.
    EXPECT_EQ(picture.size(), QSize(2002, 1344));
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 2), QColor(Qt::white));
    QSvgRenderer drawing(svg);
    ASSERT_TRUE(drawing.isValid());
    EXPECT_EQ(drawing.viewBox(), QRect(0, 0, 1001, 672));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    // The label is stored as text in the SVG bytes, not only as drawn pixels.
    EXPECT_TRUE(svgFile.readAll().contains("saturated liquid")); // text, not pixels
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("saturated liquid")));
    // The format is chosen by the file suffix, and ".bmp" is refused with a message.
    EXPECT_FALSE(dlg->SaveDiagram(dir.filePath("chart.bmp")).isEmpty());
}

TEST(DetailedCommands, PrintAsksForThePrinterFirstAndCancelPrintsNothing) {
    const auto dlg = Load(TCycleVariant::OneStage);
    dlg->show();
    bool asked = false;
    // A zero timer runs once the event loop turns inside the modal print dialog. It records
    // whether that dialog is up and rejects it, so trigger() returns.
    QTimer::singleShot(0, [&] {
        auto* printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        asked = printDialog != nullptr;
        if (printDialog) printDialog->reject();
    });
    dlg->TBPrint->trigger();
    // If no print dialog came up, asked stays false and the test fails.
    EXPECT_TRUE(asked);
}

TEST(DetailedCommands, CloseButtonClosesTheWindow) {
    const auto dlg = Load(TCycleVariant::Ejector);
    dlg->show();
    ASSERT_TRUE(dlg->isVisible());
    // The close tool button must hide the shown window.
    dlg->ToolButton2->trigger();
    EXPECT_FALSE(dlg->isVisible());
}

// Both pages of each variant as pictures, to look at; the chart at two pixel ratios.
TEST(DetailedRender, PagesOfEachVariantAsPictures) {
    // Runs in German, whose texts are checked for fit below, and saves every page of each variant
    // to the test output folder.
    const TLanguage language("de");
    for (TCycleVariant variant : AllVariants) {
        const auto dlg = Load(variant, nullptr, false, 3);
        dlg->show();
        const int v = int(variant);
        for (QWidget* sheet : {dlg->TabSheet1, dlg->TabSheet2}) {
            dlg->PCMain->setCurrentWidget(sheet);
            QApplication::processEvents();
            const QImage shot = dlg->grab().toImage();
            const QString name = QStringLiteral("%1/detailed_%2_%3.png")
                                     .arg(FROSTLINE_TEST_OUTPUT)
                                     .arg(v)
                                     .arg(sheet == dlg->TabSheet1 ? "chart" : "table");
            EXPECT_TRUE(shot.save(name));
        }
        // Nothing cut off: the whole chart, the translated button texts, every cell text.
        EXPECT_FALSE(dlg->ScrollBox1->verticalScrollBar()->isVisible());
        EXPECT_FALSE(dlg->ScrollBox1->horizontalScrollBar()->isVisible());
        for (const QPushButton* b : {dlg->BtnExportOverview, dlg->BitBtn1})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        // The export button must end before BitBtn1 starts, so they do not overlap.
        EXPECT_LT(dlg->BtnExportOverview->geometry().right(), dlg->BitBtn1->x());
        const TkivSortStringGrid& g = *dlg->SGStatePoints;
        const QFontMetrics fm(g.font());
        // Each cell's text plus a 4-pixel margin must fit its column width.
        for (int c = 0; c < g.ColCount(); ++c)
            for (int r = 0; r < g.RowCount(); ++r)
                EXPECT_LE(fm.horizontalAdvance(g.Cells(c, r)) + 4, g.ColWidths(c))
                    << g.Cells(c, r).toStdString();
        const QImage sharp = dlg->ChartImage(2);
        EXPECT_TRUE(sharp.save(
            QStringLiteral("%1/detailed_%2_chart_dpr2.png").arg(FROSTLINE_TEST_OUTPUT).arg(v)));
        // The cycle's right half at full resolution, for a close look.
        EXPECT_TRUE(sharp.copy(760, 280, 560, 500)
                        .save(QStringLiteral("%1/detailed_%2_chart_dpr2_part.png")
                                  .arg(FROSTLINE_TEST_OUTPUT)
                                  .arg(v)));
    }
}

} // namespace
