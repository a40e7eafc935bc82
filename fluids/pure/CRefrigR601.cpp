#include "CRefrigR601.h"

#include "CRefrigR600.h"
#include "FluidRegistration.h"
#include "TransportForms.h"

namespace {

const TNativeFluidRegistration Registration{48, CreateFluid<TRefrigR601>};

// Fitted with tools/fit/rey_transport.py R601 to the isopentane table, the fluid of the
// catalogue's formula and constants.
constexpr transport::TLiquidViscosityFit LiquidViscosity{414.32,
                                                         1065.9012778174879,
                                                         -4.79699535950058,
                                                         -43509.16030823056,
                                                         112.53896262245601,
                                                         -0.7665626300164967,
                                                         0.001742322058117509,
                                                         -1.320841010354159e-06};

} // namespace

// The equation, vapour pressure, liquid density and ideal gas are butane's; TRef, HRef and SRef
// place the saturated liquid at 0 degC at 200 kJ/kg and 1 kJ/(kg K) as for the other fluids of
// the family.
TRefrigR601::TRefrigR601() {
    FInternalNumber = 48;
    // Saturated liquid at 0 degC: 200 kJ/kg and 1 kJ/(kg K).
    FHRef = 499928.10771412274;
    FSRef = 2185.2192799682016;
    FTRef = 200;
    FTCK = 460.35;
    FTMIN = 112.65;
    FTMax = 1273.15;
    FPCK = 3378000;
    FPMax = 70000000;
    FVCK = 0.00423728813559322;
    FRMOL = 72.149;
    FRNumber = "R601";
    FFormula = "(CH3)2CHCH2CH3";
    FChemicalName = "Pentane";
    FRefTer = "None";
    FRefFys = "None";
    FGWP = 20;
    FCategory = {Pure, Natural};
    SetCoefficients(ButaneCoefficients);
}

double TRefrigR601::MuBubT(double T) const {
    return transport::SaturatedLiquidViscosity(LiquidViscosity, T, FTCK);
}

double TRefrigR601::MuGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR601::CondGasTP(double, double) const {
    return ErrorValue;
}

double TRefrigR601::CondBubT(double) const {
    return ErrorValue;
}
