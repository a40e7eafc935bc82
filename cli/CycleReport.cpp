#include "CycleReport.h"

#include "CliText.h"
#include "CycleCsv.h"
#include "kivUnitConv.h"

#include <cmath>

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

std::string_view QualityPoint(TCycleVariant v) {
    switch (v) {
    case TCycleVariant::GasBypass:
        return "receiver inlet";
    case TCycleVariant::Ejector:
        return "ejector outlet";
    case TCycleVariant::OneStage:
        break;
    }
    return "evaporator inlet";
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

    void Results(const TCycleVariant v, const TCycleSummary& s) {
        Line("Qe", Fixed(s.Energies.Qe / kiv::JPerKJ, 2) + " kJ/kg");
        Line("W", Fixed(s.Energies.W / kiv::JPerKJ, 2) + " kJ/kg");
        Line("Qc", Fixed(s.Energies.Qc / kiv::JPerKJ, 2) + " kJ/kg");
        Line("h2w", Fixed(s.h2w / kiv::JPerKJ, 2) + " kJ/kg");
        Line("COPc", Fixed(s.COPc, 3));
        Line("COPh", Fixed(s.COPh, 3));
        Line("Carnot COP (evaporator outlet to gas cooler outlet)", Fixed(s.CarnotCOP, 3));
        Line("second-law efficiency COPc / Carnot COP", Fixed(s.SecondLawEfficiency, 3));
        Line("X5, " + std::string(QualityPoint(v)) + " quality", Fixed(s.X5, 3));
        Line("liquid warning (wet compressor inlet)", s.LiquidWarning ? "yes" : "no");
        if (s.M) Line("m, evaporator mass flow per kg of compressor flow", Fixed(*s.M, 3));
        if (s.EvaporatorShare)
            Line("m/(1+m), evaporator share of the ejector outlet flow",
                 Fixed(*s.EvaporatorShare, 3));
        if (v == TCycleVariant::GasBypass) {
            Line("bypass (flash gas) mass flow per kg of compressor flow", Fixed(s.X5, 3));
            Line("receiver pressure", Fixed(*s.PInterm / kiv::PaPerBar, 2) + " bar");
        }
        if (v == TCycleVariant::Ejector) {
            Line("separator pressure", Fixed(*s.PInterm / kiv::PaPerBar, 2) + " bar");
            Line("pressure lift by the ejector", Fixed(*s.Lift / kiv::PaPerBar, 2) + " bar");
        }
        if (s.Capacity) Capacity(*s.Capacity);
        for (const std::string& w : s.Warnings)
            FOut << "warning: " << w << "\n";
    }

    void Capacity(const TCapacityResults& c) {
        Line("compressor mass flow", Fixed(c.MassFlow, 4) + " kg/s");
        Line("compressor shaft power", Fixed(c.CompressorPower / kiv::JPerKJ, 3) + " kW");
        Line("cooling capacity (evaporator)", Fixed(c.CoolingCapacity / kiv::JPerKJ, 3) + " kW");
        Line("gas cooler duty", Fixed(c.GasCoolerDuty / kiv::JPerKJ, 3) + " kW");
        Line("suction volume flow", Fixed(c.SuctionVolumeFlow * SecondsPerHour, 3) + " m\u00b3/h");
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
    void Line(const std::string& Name, const std::string& Value) {
        FOut << Name << " = " << Value << "\n";
    }

    std::string FDecimal;
    std::ostream& FOut;
};

/// JSON has no NaN or infinity: those are null.
std::string JsonNumber(double Value) {
    return std::isfinite(Value) ? FormatShortest(Value) : "null";
}

/// A JSON string: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view Text) {
    std::string out = "\"";
    for (const char c : Text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20)
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

std::string JsonPair(std::string_view Key, const std::string& Value) {
    return "\"" + std::string(Key) + "\": " + Value;
}

std::string JsonParameters(const TCycleSettings& s) {
    std::string text;
    for (const TCycleParameter& p : CycleParameters())
        if (AppliesTo(p, s.Variant))
            text += JsonPair(p.Name, JsonNumber(ToPage(p, s[p.Option]))) + ", ";
    text += JsonPair("controlled", s.Controlled ? "true" : "false");
    if (s.Capacity)
        text += ", " + JsonPair("capacity", JsonNumber(s.Capacity->kW * kiv::JPerKJ)) + ", " +
                JsonPair("heating", s.Capacity->Heating ? "true" : "false");
    return "{" + text + "}";
}

std::string JsonPoint(const TStatePoint& p) {
    return "{" + JsonPair("slot", std::to_string(p.Slot)) + ", " +
           JsonPair("scheme", p.Scheme ? std::to_string(p.Scheme) : "null") + ", " +
           JsonPair("T", JsonNumber(p.T)) + ", " + JsonPair("P", JsonNumber(p.P)) + ", " +
           JsonPair("V", JsonNumber(p.V)) + ", " + JsonPair("H", JsonNumber(p.H)) + ", " +
           JsonPair("S", JsonNumber(p.S)) + "}";
}

std::string JsonResults(const TCycleSummary& s) {
    std::string text =
        "{" + JsonPair("Qe", JsonNumber(s.Energies.Qe)) + ", " +
        JsonPair("W", JsonNumber(s.Energies.W)) + ", " + JsonPair("Qc", JsonNumber(s.Energies.Qc)) +
        ", " + JsonPair("h2w", JsonNumber(s.h2w)) + ", " + JsonPair("COPc", JsonNumber(s.COPc)) +
        ", " + JsonPair("COPh", JsonNumber(s.COPh)) + ", " +
        JsonPair("COP_Carnot", JsonNumber(s.CarnotCOP)) + ", " +
        JsonPair("second_law_efficiency", JsonNumber(s.SecondLawEfficiency)) + ", " +
        JsonPair("X5", JsonNumber(s.X5)) + ", " +
        JsonPair("liquid_warning", s.LiquidWarning ? "true" : "false");
    const std::pair<std::string_view, const std::optional<double>*> extras[] = {
        {"m", &s.M},
        {"m/(1+m)", &s.EvaporatorShare},
        {"P_interm", &s.PInterm},
        {"lift", &s.Lift},
    };
    for (const auto& [key, value] : extras)
        if (*value) text += ", " + JsonPair(key, JsonNumber(**value));
    if (const auto& c = s.Capacity)
        text += ", " + JsonPair("mass_flow", JsonNumber(c->MassFlow)) + ", " +
                JsonPair("compressor_power", JsonNumber(c->CompressorPower)) + ", " +
                JsonPair("cooling_capacity", JsonNumber(c->CoolingCapacity)) + ", " +
                JsonPair("gas_cooler_duty", JsonNumber(c->GasCoolerDuty)) + ", " +
                JsonPair("suction_volume_flow", JsonNumber(c->SuctionVolumeFlow));
    std::string warnings;
    for (const std::string& w : s.Warnings)
        warnings += (warnings.empty() ? "" : ", ") + JsonString(w);
    return text + ", " + JsonPair("warnings", "[" + warnings + "]") + "}";
}

} // namespace

void WriteCycleText(const TCycleOutcome& Outcome, const TCycleRunner& Runner,
                    std::string_view DecimalSeparator, std::ostream& Out) {
    const TCycleVariant v = Outcome.Used.Variant;
    Out << VariantTitle(v) << " (" << VariantName(v) << ")\n";
    TTextWriter text(DecimalSeparator, Out);
    text.Settings(Outcome.Used);
    text.Points(Runner.Points(), Runner.Captions(DecimalSeparator));
    text.Results(v, Outcome.Summary);
}

void WriteCycleJson(const TCycleOutcome& Outcome, const TCycleRunner& Runner, std::ostream& Out) {
    Out << "{\n  "
        << JsonPair("variant", "\"" + std::string(VariantName(Outcome.Used.Variant)) + "\"")
        << ",\n  " << JsonPair("parameters", JsonParameters(Outcome.Used)) << ",\n  \"points\": [";
    const std::vector<TStatePoint> points = Runner.Points();
    for (std::size_t i = 0; i < points.size(); ++i)
        Out << (i ? ",\n    " : "\n    ") << JsonPoint(points[i]);
    Out << "\n  ],\n  " << JsonPair("results", JsonResults(Outcome.Summary)) << "\n}\n";
}

void WriteCycleCsv(const TCycleOutcome& Outcome, std::ostream& Out) {
    std::string header;
    std::string row;
    const TCycleSettings& s = Outcome.Used;
    for (const TCycleParameter& p : CycleParameters()) {
        if (!AppliesTo(p, s.Variant)) continue;
        header += CsvParameterHeader(p) + ",";
        row += CsvNumber(s[p.Option]) + ",";
    }
    header += "controlled,";
    row += s.Controlled ? "yes," : "no,";
    if (s.Capacity) {
        header += "capacity [kW],heating,";
        row += CsvNumber(s.Capacity->kW) + (s.Capacity->Heating ? ",yes," : ",no,");
    }
    Out << header << CsvResultHeader(s) << "\n" << row << CsvResultCells(Outcome) << "\n";
}

} // namespace cli
