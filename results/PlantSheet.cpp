/*
 * Builds the "Settings and results" sheet with a small row writer. Each Heading, Text or Number
 * call starts a new sheet row and fills it from column 1; Gap leaves a row empty. The page's
 * settings come first when a plant is given, then the results. Those results read as no number
 * unless the verdict is valid. Last comes either the reason in bold or each warning of the
 * verdict, formatted with the locale's decimal point. Numbers carry their unrounded value as
 * Exact, so the workbook holds them whole.
 */
#include "PlantSheet.h"

#include "CycleCaptions.h"
#include "DDetailed.h"
#include "kivTr.h"

#include <QLocale>

#include <cmath>

namespace {

// FRow starts at 0, so the first call writes row 1, matching the sheet's 1-based keys.
class TSheetWriter {
public:
    TExcelSheet Sheet;

    void Heading(const QString& name, const QString& value, const QString& unit) {
        ++FRow;
        for (const QString& text : {name, value, unit})
            Put(text, std::nullopt, true);
    }
    void Text(const QString& name, const QString& value, bool bold = false) {
        ++FRow;
        Put(name, std::nullopt, bold);
        Put(value, std::nullopt, bold);
    }
    /// A number shown with decimals and written whole; a value that is no number stays out.
    void Number(const QString& name, double value, int decimals, const QString& unit) {
        ++FRow;
        Put(name, std::nullopt, false);
        // A value that is not finite skips its column, so the unit stays in the third column.
        // Example: NaN for Qe puts "Qe" in A, leaves B empty and puts "kJ/kg" in C.
        if (std::isfinite(value))
            Put(QString::fromStdString(
                    FormatFixed(value, decimals, QLocale().decimalPoint().toStdString())),
                value, false);
        else
            ++FColumn;
        Put(unit, std::nullopt, false);
    }
    void Gap() { ++FRow; }

private:
    void Put(const QString& text, std::optional<double> exact, bool bold) {
        // The column restarts at 1 whenever a new row begins.
        if (FColumnRow != FRow) {
            FColumn = 0;
            FColumnRow = FRow;
        }
        ++FColumn;
        // An empty text still takes its column but writes no cell, which is how Text(reason,
        // QString()) leaves column 2 empty.
        if (text.isEmpty()) return;
        TExcelCell& cell = Sheet.Cells[{FRow, FColumn}];
        cell.Text = text;
        cell.Exact = exact;
        cell.Bold = bold;
    }

    int FRow = 0;
    int FColumn = 0;
    int FColumnRow = 0;
};

// Translates a UTF-8 view, as the captions of variants and options are held.
QString Tr(std::string_view text) {
    return kivTr(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void Settings(TSheetWriter& w, const TCycleSettings& s) {
    w.Text(kivTr("Plant"), Tr(VariantTitle(s.Variant)), true);
    w.Gap();
    w.Heading(kivTr("Setting"), kivTr("Value"), kivTr("Unit"));
    // Lists only the options that apply to the page's variant; each one is shown with decimals
    // chosen from its own value.
    for (const TCycleOptionInfo& o : CycleOptions)
        if (AppliesTo(o.Option, s.Variant))
            w.Number(Tr(o.Caption), s[o.Option], DecimalsOf(s[o.Option]),
                     QString::fromUtf8(o.Unit.data(), qsizetype(o.Unit.size())));
    w.Text(kivTr("Controlled"), s.Controlled ? kivTr("yes") : kivTr("no"));
    // The capacity row names heating or cooling by the setting; the value is in kW as entered.
    if (s.Capacity)
        w.Number(s.Capacity->Heating ? kivTr("Heating capacity [kW]")
                                     : kivTr("Cooling capacity [kW]"),
                 s.Capacity->kW, DecimalsOf(s.Capacity->kW), QStringLiteral("kW"));
}

void Results(TSheetWriter& w, const TDetailedPlant* p, const TCycleVerdict& v) {
    w.Heading(kivTr("Result"), kivTr("Value"), kivTr("Unit"));
    // NaN stands for "no number", which Number leaves out.
    const double none = std::nan("");
    // When the verdict is invalid, every result row keeps its name and unit but loses its value.
    auto valid = [&](double x) { return v.Valid() ? x : none; };
    if (p) {
        w.Number(QStringLiteral("Qe"), valid(p->Energies.Qe / 1000.0), 2, QStringLiteral("kJ/kg"));
        w.Number(QStringLiteral("W"), valid(p->Energies.W / 1000.0), 2, QStringLiteral("kJ/kg"));
        w.Number(QStringLiteral("Qc"), valid(p->Energies.Qc / 1000.0), 2, QStringLiteral("kJ/kg"));
        w.Number(QStringLiteral("COPc"), valid(p->COPc), 2, QString());
        w.Number(QStringLiteral("COPh"), valid(p->COPh), 2, QString());
    }
    w.Number(kivTr("Carnot COP"), valid(v.CarnotCOP), 2, QString());
    w.Number(kivTr("Second-law efficiency"), valid(v.SecondLawEfficiency), 3, QString());
    // The flow and power rows appear only when the settings ask for a capacity.
    if (!p || !p->Settings.Capacity) return;
    // Values need both a valid cycle and computed capacity results; otherwise the rows show with
    // empty values. value_or gives r defaults, so the reads below are defined either way.
    const bool sized = v.Valid() && p->Capacity;
    const TCapacityResults r = p->Capacity.value_or(TCapacityResults{});
    w.Number(kivTr("Mass flow [kg/s]"), sized ? r.MassFlow : none, 4, QStringLiteral("kg/s"));
    // Watts to kW by 1000; the volume flow per second times SecondsPerHour gives m³/h.
    w.Number(kivTr("Shaft power [kW]"), sized ? r.CompressorPower / 1000.0 : none, 3,
             QStringLiteral("kW"));
    w.Number(kivTr("Gas cooler duty [kW]"), sized ? r.GasCoolerDuty / 1000.0 : none, 3,
             QStringLiteral("kW"));
    w.Number(kivTr("Suction volume flow [m³/h]"),
             sized ? r.SuctionVolumeFlow * SecondsPerHour : none, 3, QStringLiteral("m³/h"));
}

} // namespace

TExcelSheet PlantSheet(const TDetailedPlant* Plant, const TCycleVerdict& Verdict,
                       const QString& ReasonText) {
    TSheetWriter w;
    w.Sheet.Name = kivTr("Settings and results");
    if (Plant) {
        Settings(w, Plant->Settings);
        w.Gap();
    }
    Results(w, Plant, Verdict);
    w.Gap();
    // A refused cycle ends the sheet with its reason; warnings are written only for a valid one.
    if (!Verdict.Valid()) {
        w.Text(ReasonText, QString(), true);
        return w.Sheet;
    }
    // Each warning's text is translated, then formatted with its numbers and the locale's decimal
    // point; the second column stays empty.
    for (const TCycleMessage& warning : Verdict.Warnings)
        w.Text(
            QString::fromStdString(FormatMessage(warning, kivTr(warning.Text.c_str()).toStdString(),
                                                 QLocale().decimalPoint().toStdString())),
            QString());
    return w.Sheet;
}
