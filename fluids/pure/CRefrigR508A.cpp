#include "CRefrigR508A.h"

#include "DiagramDefaults.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

#include <cmath>

using kiv::Div;
using kiv::Finite;
using transport::Polynomial;

namespace {
const TNativeFluidRegistration Registration{27, CreateFluid<TRefrigR508A>};

constexpr double PaPerBar = 100000;

/// T = a L^3 + b L^2 + c L + d with L = ln(p/bar).
struct TTemperatureCubic {
    double a, b, c, d;

    double TOf(double P) const {
        const double L = kiv::Ln(P / PaPerBar);
        return Finite(((a * L + b) * L + c) * L + d);
    }

    // Halley's iteration on x in bar from 1 bar; stops when a correction is below 1e-5 bar or
    // after 50 of them, returning the value before the last correction.
    double POf(double T) const {
        double x = 1;
        for (int i = 0;; ++i) {
            const double L = kiv::Ln(x);
            const double h = ((a * L + b) * L + c) * L + d - T;
            const double h1 = (3 * a * L * L + 2 * b * L + c) / x;
            const double h2 = (2 * b * (1 - L) + 3 * a * L * (2 - L) - c) / (x * x);
            const double xn = x - Div(h, h1) - Div(h * h * h2, 2 * h1 * h1 * h1);
            if (std::fabs(x - xn) < 1e-5 || i == 50) return Finite(PaPerBar * x);
            x = xn;
        }
    }
};

constexpr TTemperatureCubic Bubble{0.289615, 1.522047, 17.31382, 187.2326};
constexpr TTemperatureCubic Dew{0.275846, 1.595542, 17.28334, 187.245};

} // namespace

TRefrigR508A::TRefrigR508A() {
    FInternalNumber = 27;
    // Equation of state with its heat capacity and HRef, SRef (h' = 200 kJ/kg, s' = 1 kJ/(kg K)
    // at 0 degC): fitted to the reference tables, tools/fit/fit_martin_hou.py R508A, with the
    // gas constant and co-volume the class gives; its data give 140094.3610542 and
    // -1103.5783914, which belong to the original heat capacity.
    FHRef = 169173.0250322; // J/kg
    FSRef = 132.4988710879; // J/(kg K)
    FTCK = 296.15;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPCK = 4060000;
    FPMax = 2000000;
    FVCK = 0.001769912;
    FRMOL = 100.0964319;
    FRNumber = "R508A";
    FFormula = "R23/116 (39/61)";
    FChemicalName = "R508A";
    FRefTer = "ICI Chemicals & Polymers 1996";
    FRefFys = "ICI Chemicals & Polymers 1996";
    FGWP = 12000;
    FCategory = {Synthetic, Mixture, Azeotropic};

    AP = {0, 0, -7.138535159, -0.1874347033, 11.49052418, 120.8268791, 0};
    BP = {0, 0, 3.612749876, 1.968709352, -14.55011573, -102.8731281, 0};
    CP = {0, 0, -144.6793398, -169.3799436, 1443.308479, -8690.298818, 0};
    R = 3.4204723;
    b = 0;
    K = 6.18241;
    CPg = {0, 0.300229182, 0.001512337314, 0, 0, 0, -22.533, 0, 0, 0};
    // stored reduced by the critical point
    for (int i = 2; i <= 5; ++i) {
        const double scale = FPCK * std::pow(FVCK, i);
        AP[i] *= scale;
        BP[i] *= scale / FTCK;
        CP[i] *= scale;
    }
    b *= FVCK;
    R *= FPCK * FVCK / FTCK;
    for (int i = 1; i <= 5; ++i)
        CPg[i] *= 1000;

    InitDiagramDefaults(*this);
}

double TRefrigR508A::PDewT(double T) const {
    return Dew.POf(T);
}

double TRefrigR508A::PBubT(double T) const {
    return Bubble.POf(T);
}

double TRefrigR508A::TDewP(double P, double /*TGuess*/) const {
    return SaturationTemperature(P, Dew.TOf(P));
}

double TRefrigR508A::TBubP(double P, double /*TGuess*/) const {
    return SaturationTemperature(P, Bubble.TOf(P));
}

double TRefrigR508A::DPDewDT(double /*T*/) const {
    return ErrorValue;
}

double TRefrigR508A::RT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return LatentHeat(Finite(1000 * Polynomial(X, {-249.986, 1085.776, -946.618, 329.5361})));
}

double TRefrigR508A::VBubT(double T) const {
    const double X = Power(1 - T / FTCK, 1.0 / 3.0);
    return Div(1.0, Polynomial(X, {198.9094, 3052.538, -3288.66, 2334.815}));
}

double TRefrigR508A::MuBubT(double T) const {
    return Polynomial(T, {3.777924, -0.0399992, 1.48327e-4, -1.885509e-7}) / 1000;
}

double TRefrigR508A::MuGasTP(double T, double /*P*/) const {
    return Finite((0.01077659 - Div(0.71422286, T) + 7.468496e-8 * T * T) / 1000);
}

double TRefrigR508A::CondBubT(double T) const {
    return Finite(Div(10.760998, T) + Polynomial(T, {0, 0.001076552, -6.353104e-6, 1.007624e-8}));
}

double TRefrigR508A::CondGasTP(double T, double /*P*/) const {
    return Finite(0.006956163 - Div(0.664503, T) + 1.03923e-7 * T * T);
}
