/*
 * Defines R409A as a three-component Redlich-Kwong-Soave blend: one shared R22 record, two local
 * component records, interactions and a nine-term Cv0 polynomial converted to a per-kilomole
 * basis, followed by diagram defaults. Only the saturated-liquid volume is replaced by a fit;
 * bubble and dew pressures are left to the base model.
 */
#include "CRefrigR409A.h"

#include "BlendComponents.h"
#include "BlendCorrelations.h"
#include "DiagramDefaults.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration<26, TRefrigR409A> Registration;

// R124 and R142b as R409A uses them; the last constant is the polar parameter p.
constexpr TBlendComponent R124{.Tc = 395.35,
                               .Pc = 3620000,
                               .Vc = 0.001768,
                               .M = 136.47,
                               .Acentric = 0.28975,
                               .Kappa1 = 0.06355};
constexpr TBlendComponent R142b{.Tc = 410.25,
                                .Pc = 4200000,
                                .Vc = 0.002297,
                                .M = 100.5,
                                .Acentric = 0.25297,
                                .Kappa1 = 0.12205};

constexpr TLiquidDensityFit LiquidFit{0, 1, {514.25, 788.3629, 1221.612, -1639.051, 1110.175}};

} // namespace

TRefrigR409A::TRefrigR409A() {
    FNumComponents = 3;
    FTMIN = 173.15;
    FTMax = 1273.15;
    FPMax = 3200000;
    FRefTer = "Centre D'Application De Levallois. Thermodynamic Equations of Forane Refrigerants";
    FRefFys = "N/A";
    FGWP = 1500;
    SetComposition({0.67605807215, 0.17850535551, 0.14543657234});
    SetInteractions({0.0312, -0.0169, -0.003});
    SetComponent(1, blends::R22OfRKS);
    SetComponent(2, R124);
    SetComponent(3, R142b);
    // There are nine coefficients here against seven for R408A; the loop below scales however many
    // the vector holds.
    Cv0 = {5.566323e+10, -1266910400,    7508299.5,       10729.095,    -256.99073,
           1.04370555,   0.000726223089, -6.79228509e-07, 2.2916602e-10};
    CalculateConsts();
    // The polynomial is published per kilogram; the model integrates it per kilomole.
    for (double& c : Cv0)
        c *= FRMOL;
    // This is called last, after Cv0 has been rescaled.
    InitDiagramDefaults(*this);
}

double TRefrigR409A::VBubT(double T) const {
    CheckComposition();
    // Uses FTCK as the object holds it, after the composition check, as in the other fitted
    // overrides.
    return LiquidVolume(LiquidFit, FTCK, T);
}
