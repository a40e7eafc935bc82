#include "CycleCommand.h"

#include "CRefrigR744.h"
#include "CalcEjector.h"
#include "CalcGasBypass.h"
#include "CalcOneStage.h"
#include "CycleCaptions.h"
#include "CycleLog.h"
#include "OptimalHighPressure.h"
#include "PointNumbering.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr const char* Usage =
    R"(usage: cycle <variant> [name=value ...] [--controlled] [--decimal=<sep>] [--trace]
Computes one cycle of transcritical CO2 and prints its state points and results.
  variant     onestage | gasbypass | ejector   (or 1, 2, 3)
Parameters, in the units of the program's sliders (start values in brackets):
  te=<degC>     evaporation temperature, -50..15 [0]
  eo=<code>     evaporator outlet, -30..15 [0]: >= 0 superheat in K, < 0 quality (code+100) %
  epst=<%>      effectiveness of the internal heat exchanger, 0..100 [30]
  pg=<bar>      high pressure, 50..200 [90]
  tgo=<degC>    gas cooler outlet temperature, 0..50 [25]
  etais=<%>     isentropic efficiency of the compressor, 10..100 [67]
  fq=<%>        heat-loss factor of the compressor, 0..100 [15]
  tim=<degC>    intermediate (receiver) temperature, gasbypass only, te..25 [10]
  epsej=<%>     ejector efficiency, ejector only, 0..100 [30]
Options:
  --controlled      high pressure = optimal high pressure of the gas cooler outlet temperature
  --decimal=<sep>   decimal separator of the captions and the table ["."]
  --trace           write the ejector iteration and energy check to stderr
)";

constexpr double ZeroCelsius = 273.15;

struct TParameter {
    std::string_view Name;
    double Min;
    double Max;
    double Value;
    bool Given = false;
};

struct TCycleRequest {
    TCycleVariant Variant = TCycleVariant::OneStage;
    std::array<TParameter, 9> Parameters{{
        {"te", -50, 15, 0},
        {"eo", -30, 15, 0},
        {"epst", 0, 100, 30},
        {"pg", 50, 200, 90},
        {"tgo", 0, 50, 25},
        {"etais", 10, 100, 67},
        {"fq", 0, 100, 15},
        {"tim", -40, 25, 10},
        {"epsej", 0, 100, 30},
    }};
    bool Controlled = false;
    bool Trace = false;
    std::string Decimal = ".";

    TParameter* Find(std::string_view name) {
        for (auto& p : Parameters)
            if (p.Name == name) return &p;
        return nullptr;
    }
    double operator[](std::string_view name) const {
        for (const auto& p : Parameters)
            if (p.Name == name) return p.Value;
        return 0;
    }
};

class EBadInput : public std::exception {
public:
    explicit EBadInput(std::string text) : FText(std::move(text)) {}
    const char* what() const noexcept override { return FText.c_str(); }

private:
    std::string FText;
};

std::optional<TCycleVariant> ParseVariant(std::string_view word) {
    if (word == "onestage" || word == "1") return TCycleVariant::OneStage;
    if (word == "gasbypass" || word == "2") return TCycleVariant::GasBypass;
    if (word == "ejector" || word == "3") return TCycleVariant::Ejector;
    return std::nullopt;
}

double ParseValue(std::string_view name, std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw EBadInput("not a number for " + std::string(name) + ": '" + std::string(text) + "'");
    return value;
}

void ParseWord(TCycleRequest& request, std::string_view word) {
    if (word == "--controlled") {
        request.Controlled = true;
        return;
    }
    if (word == "--trace") {
        request.Trace = true;
        return;
    }
    if (word.starts_with("--decimal=")) {
        request.Decimal = std::string(word.substr(10));
        if (request.Decimal.empty()) throw EBadInput("empty decimal separator");
        return;
    }
    const auto eq = word.find('=');
    if (word.starts_with("-") || eq == std::string_view::npos)
        throw EBadInput("unknown argument '" + std::string(word) + "'");
    const std::string_view name = word.substr(0, eq);
    TParameter* parameter = request.Find(name);
    if (!parameter) throw EBadInput("unknown parameter '" + std::string(name) + "'");
    const double value = ParseValue(name, word.substr(eq + 1));
    if (value < parameter->Min || value > parameter->Max) {
        char range[64];
        std::snprintf(range, sizeof range, "%g..%g", parameter->Min, parameter->Max);
        throw EBadInput(std::string(name) + " out of range " + range);
    }
    parameter->Value = value;
    parameter->Given = true;
}

TCycleRequest ParseRequest(const std::vector<std::string>& args) {
    TCycleRequest request;
    const auto variant = ParseVariant(args.front());
    if (!variant) throw EBadInput("unknown variant '" + args.front() + "'");
    request.Variant = *variant;
    for (std::size_t i = 1; i < args.size(); ++i)
        ParseWord(request, args[i]);
    if (request.Find("tim")->Given && request.Variant != TCycleVariant::GasBypass)
        throw EBadInput("tim applies to gasbypass only");
    if (request.Find("epsej")->Given && request.Variant != TCycleVariant::Ejector)
        throw EBadInput("epsej applies to ejector only");
    if (request.Variant == TCycleVariant::GasBypass && request["tim"] < request["te"])
        throw EBadInput("tim must not be below te");
    return request;
}

/// The high pressure in Pa: the optimal one of the gas cooler outlet when controlled.
double HighPressure(const TCycleRequest& request) {
    if (request.Controlled) return OptimalHighPressure(request["tgo"]) * 100000.0;
    return request["pg"] * 100000.0;
}

/// State arrays of any page, in SI units.
struct TStateView {
    const double* T;
    const double* P;
    const double* V;
    const double* H;
    const double* S;
};

template <int N>
TStateView View(const TSlotArray<N>& T, const TSlotArray<N>& P, const TSlotArray<N>& V,
                const TSlotArray<N>& H, const TSlotArray<N>& S) {
    return {T.Values.data(), P.Values.data(), V.Values.data(), H.Values.data(), S.Values.data()};
}

struct TCycleReport {
    const char* Title;
    TStateView States;
    TPageCaptions Captions;
    double COPc;
    double COPh;
    bool LiquidWarning;
};

TCycleReport ComputeOneStage(const TCycleRequest& q, const TRefrigerant& r, TOneStagePage& page) {
    page.FTe = q["te"] + ZeroCelsius;
    page.FEo = q["eo"];
    page.FepsT = q["epst"] / 100.0;
    page.FPg = HighPressure(q);
    page.FTgO = q["tgo"] + ZeroCelsius;
    page.FEtaIs = q["etais"] / 100.0;
    page.FfQ = q["fq"];
    CalcOneStage(page, r);
    return {"One stage",
            View(page.T, page.P, page.V, page.H, page.S),
            OneStageCaptions(page, q.Decimal),
            page.FCOPc,
            page.FCOPh,
            page.FLiqWarn};
}

TCycleReport ComputeGasBypass(const TCycleRequest& q, const TRefrigerant& r, TGasBypassPage& page) {
    page.FTeGasBypass = q["te"] + ZeroCelsius;
    page.FEoGasBypass = q["eo"];
    page.FepsTGasBypass = q["epst"] / 100.0;
    page.FPgGasBypass = HighPressure(q);
    page.FTgOGasBypass = q["tgo"] + ZeroCelsius;
    page.FEtaIsGasBypass = q["etais"] / 100.0;
    page.FfQGasBypass = q["fq"];
    page.FTimGasBypass = q["tim"] + ZeroCelsius;
    CalcGasBypass(page, r);
    return {"One stage gas bypass",
            View(page.FT, page.FP, page.FV, page.FH, page.FS),
            GasBypassCaptions(page, q.Decimal),
            page.FCOPGasBypassC,
            page.FCOPGasBypassH,
            page.FLiqWarnGasBypass};
}

TCycleReport ComputeEjector(const TCycleRequest& q, const TRefrigerant& r, TEjectorPage& page) {
    page.FTeEjector = q["te"] + ZeroCelsius;
    page.FEoEjector = q["eo"];
    page.FepsTEjector = q["epst"] / 100.0;
    page.FPgEjector = HighPressure(q);
    page.FTgOEjector = q["tgo"] + ZeroCelsius;
    page.FEtaIsEjector = q["etais"] / 100.0;
    page.FfQEjector = q["fq"];
    page.FEpsEjector = q["epsej"] / 100.0;
    CalcEjector(page, r);
    return {"One stage ejector",
            View(page.ET, page.EP, page.EV, page.EH, page.ES),
            EjectorCaptions(page, q.Decimal),
            page.FCOPEjectorC,
            page.FCOPEjectorH,
            page.FLiqWarnEjector};
}

std::string Padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

/// Captions with their line breaks turned into blanks.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    std::string result;
    for (char c : text)
        if (!(c == ' ' && !result.empty() && result.back() == ' ')) result += c;
    return result;
}

void PrintReport(const TCycleRequest& q, const TCycleReport& report, std::ostream& out) {
    const auto& d = q.Decimal;
    out << report.Title << "\n\n";
    out << "point slot   t [\u00b0C]  p [bar]  v [m3/kg]  h [kJ/kg]  s [kJ/(kg K)]\n";
    const auto slots = SlotTable(q.Variant);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].SchemeNumber == 0) continue;
        const auto& s = report.States;
        out << Padded(std::to_string(slots[i].SchemeNumber), 5) << Padded(std::to_string(i + 1), 5)
            << Padded(FormatFixed(s.T[i] - ZeroCelsius, 2, d), 10)
            << Padded(FormatFixed(s.P[i] / 1e5, 3, d), 9) << Padded(FormatFixed(s.V[i], 6, d), 11)
            << Padded(FormatFixed(s.H[i] / 1e3, 2, d), 11)
            << Padded(FormatFixed(s.S[i] / 1e3, 4, d), 15) << "\n";
    }
    out << "\n";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string& caption = report.Captions.Point[static_cast<int>(i) + 1];
        if (!caption.empty())
            out << "label " << slots[i].SchemeNumber << ": " << OneLine(caption) << "\n";
    }
    out << "\nQe = " << report.Captions.Qe << " kJ/kg\n";
    out << "W = " << report.Captions.W << " kJ/kg\n";
    out << "Qc = " << report.Captions.Qc << " kJ/kg\n";
    out << "COPc = " << FormatFixed(report.COPc, 2, d) << "\n";
    out << "COPh = " << FormatFixed(report.COPh, 2, d) << "\n";
    if (q.Variant != TCycleVariant::OneStage)
        out << "Massflow fraction in evaporator = " << report.Captions.MassFlowFraction << "\n";
    if (q.Variant == TCycleVariant::Ejector)
        out << "Pressure lift by the ejector = " << report.Captions.PressureLift << "\n";
    if (report.LiquidWarning) out << "warning: the compressor inlet is wet\n";
}

/// Routes the cycle log to a stream while the command runs.
class TTraceScope {
public:
    TTraceScope(bool on, std::ostream& err) {
        if (on) SetCycleLogSink([&err](const std::string& line) { err << line << "\n"; });
    }
    ~TTraceScope() { SetCycleLogSink({}); }
    TTraceScope(const TTraceScope&) = delete;
    TTraceScope& operator=(const TTraceScope&) = delete;
};

} // namespace

int RunCycleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        out << Usage;
        return 0;
    }
    if (args.empty()) {
        err << "cycle: missing variant (onestage, gasbypass or ejector); try 'cycle --help'\n";
        return 2;
    }
    TCycleRequest request;
    try {
        request = ParseRequest(args);
    } catch (const EBadInput& e) {
        err << "cycle: " << e.what() << "\n";
        return 2;
    }

    const TRefrigR744 co2;
    const TTraceScope trace(request.Trace, err);
    try {
        switch (request.Variant) {
        case TCycleVariant::OneStage: {
            const auto page = std::make_unique<TOneStagePage>();
            PrintReport(request, ComputeOneStage(request, co2, *page), out);
            break;
        }
        case TCycleVariant::GasBypass: {
            const auto page = std::make_unique<TGasBypassPage>();
            PrintReport(request, ComputeGasBypass(request, co2, *page), out);
            break;
        }
        case TCycleVariant::Ejector: {
            const auto page = std::make_unique<TEjectorPage>();
            PrintReport(request, ComputeEjector(request, co2, *page), out);
            break;
        }
        }
    } catch (const std::exception& e) {
        err << "cycle: computation failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
