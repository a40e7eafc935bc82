#include "CycleReport.h"

#include "CliText.h"
#include "CycleParameters.h"
#include "CycleResults.h"
#include "kivUnitConv.h"

namespace cli {

namespace {

/// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(std::string_view Text) {
    std::size_t width = 0;
    for (const char c : Text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    return width;
}

std::string RightAligned(const std::string& Text, std::size_t Width) {
    const std::size_t w = DisplayWidth(Text);
    return w >= Width ? Text : std::string(Width - w, ' ') + Text;
}

/// The captions' line breaks as blanks: one table row per point.
std::string OneLine(std::string Text) {
    std::string line;
    for (char c : Text) {
        if (c == '\n' || c == '\r') c = ' ';
        if (!(c == ' ' && !line.empty() && line.back() == ' ')) line += c;
    }
    return line;
}

class TTextWriter {
public:
    TTextWriter(std::string_view Decimal, std::ostream& Out) : FDecimal(Decimal), FOut(Out) {}

    void Settings(const TCycleSettings& s) {
        std::string line;
        for (const TCycleParameter& p : CycleParameters()) {
            if (!AppliesTo(p, s.Variant)) continue;
            line += (line.empty() ? "" : ", ") + std::string(p.Name) + " " + Shortest(s[p.Option]);
            if (!p.Unit.empty()) line += " " + std::string(p.Unit);
            if (p.Option == coPg && s.Controlled) line += " (controlled)";
        }
        if (s.Capacity)
            line += ", capacity " + Shortest(s.Capacity->kW) + " kW " +
                    (s.Capacity->Heating ? "heating" : "cooling");
        FOut << line << "\n\n";
    }

    void Points(const std::vector<TStatePoint>& Points, const TPageCaptions& Captions) {
        constexpr std::size_t W[] = {5, 9, 9, 11, 11, 11, 15};
        const char* heads[] = {
            "point",     "T [\u00b0C]",       "p [bar]", "v [m\u00b3/kg]", "\u03c1 [kg/m\u00b3]",
            "h [kJ/kg]", "s [kJ/(kg\u00b7K)]"};
        for (std::size_t i = 0; i < 7; ++i)
            FOut << RightAligned(heads[i], W[i]);
        FOut << "  label\n";
        for (const TStatePoint& p : Points) {
            if (p.Scheme == 0) continue;
            FOut << RightAligned(std::to_string(p.Scheme), W[0])
                 << RightAligned(Fixed(p.T - kiv::CelsiusOffset, 2), W[1])
                 << RightAligned(Fixed(p.P / kiv::PaPerBar, 3), W[2])
                 << RightAligned(Fixed(p.V, 6), W[3]) << RightAligned(Fixed(1.0 / p.V, 2), W[4])
                 << RightAligned(Fixed(p.H / kiv::JPerKJ, 2), W[5])
                 << RightAligned(Fixed(p.S / kiv::JPerKJ, 4), W[6]);
            const std::string& label = Captions.Point[p.Slot];
            FOut << (label.empty() ? "" : "  " + OneLine(label)) << "\n";
        }
        FOut << "\n";
    }

    void Results(const TCycleSettings& Used, const TCycleSummary& s) {
        for (const TCycleResultInfo& r : CycleResults())
            if ((r.Outputs & roText) && Shows(r, Used))
                Line(std::string(ResultText(r, Used.Variant)), Value(r, r.Value(s)));
        for (const std::string& w : s.Warnings)
            FOut << "warning: " << w << "\n";
    }

private:
    std::string Fixed(double Value, int Decimals) const {
        return FormatFixed(Value, Decimals, FDecimal);
    }
    std::string Shortest(double Value) const {
        std::string text = FormatShortest(Value);
        const std::size_t dot = text.find('.');
        return dot == std::string::npos ? text : text.replace(dot, 1, FDecimal);
    }
    std::string Value(const TCycleResultInfo& r, double SI) const {
        if (r.Unit == TResultUnit::Flag) return SI != 0 ? "yes" : "no";
        const std::string_view unit = ResultUnitName(r.Unit);
        const std::string number = Fixed(InResultUnit(r.Unit, SI), ResultDecimals(r.Unit));
        return unit.empty() ? number : number + " " + std::string(unit);
    }
    void Line(const std::string& Name, const std::string& Value) {
        FOut << Name << " = " << Value << "\n";
    }

    std::string FDecimal;
    std::ostream& FOut;
};

} // namespace

void WriteCycleText(const TCycleOutcome& Outcome, const TCycleRunner& Runner,
                    std::string_view DecimalSeparator, std::ostream& Out) {
    const TCycleVariant v = Outcome.Used.Variant;
    Out << VariantTitle(v) << " (" << VariantName(v) << ")\n";
    TTextWriter text(DecimalSeparator, Out);
    text.Settings(Outcome.Used);
    text.Points(Outcome.Points, Runner.Captions(DecimalSeparator));
    text.Results(Outcome.Used, Outcome.Summary);
}

} // namespace cli
