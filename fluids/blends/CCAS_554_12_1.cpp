/*
 * Registers methyl propanoate as fluid 47 and sets it up as a one-component Redlich-Kwong-Soave
 * blend. The constructor fills its limits, component constants and ideal-gas coefficients, then
 * derives the averaged constants. PDewT takes its dew pressure from the fitted PascalPressure
 * form, which the set flag has TDewP invert.
 */
#include "CCAS_554_12_1.h"

#include "BlendCorrelations.h"
#include "FluidRegistration.h"

namespace {
const TNativeFluidRegistration Registration{47, CreateFluid<TCAS_554_12_1>};

constexpr TBlendComponent MethylPropanoate{.Tc = 530.6,
                                           .Pc = 4003958.7,
                                           .Vc = 0.0032006900778607586,
                                           .M = 88.106,
                                           .Acentric = 0.3466,
                                           .Kappa1 = 0};
constexpr TVapourPressureFit DewFit{70.717, -6439.7, -6.9845, 2.0129e-17};

} // namespace

TCAS_554_12_1::TCAS_554_12_1() {
    FInternalNumber = 47;
    FNumComponents = 1;
    FTMIN = 185.65;
    FTMax = 1273.15;
    FPMax = 2200000;
    FRNumber = "CAS_554_12_1";
    FFormula = "??";
    FChemicalName = "Methylester propanoic acid";
    FRefTer = "N/A";
    FRefFys = "N/A";
    FGWP = 0;
    FCategory = {Pure, Synthetic};
    SetComposition({1.0});
    SetComponent(1, MethylPropanoate);
    Cv0 = {0,
           0,
           6475020600,
           -59611458.1,
           187103.207,
           -210.066136,
           0.449542615,
           -0.000152951772,
           1.46489366e-08,
           0,
           0};
    Cv0[5] -= 8.3143; // published as cp0 in kJ/(kmol K); the model integrates cv0
    // Must follow SetComposition and SetComponent: it averages Tc, Pc, Vc and molar mass by the
    // mole fractions.
    CalculateConsts();
    FFittedDewPressure = true;
}

double TCAS_554_12_1::PDewT(double T) const {
    // Raises on an invalid composition, though the fit itself does not use it.
    CheckComposition();
    return PascalPressure(DewFit, T);
}
