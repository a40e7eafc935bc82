/*
 * Fills a fluid's three diagram start records (log(p)-h, T-s, h-s) from a range set and a line
 * grid, and derives default ranges from the fluid's critical point and lowest temperature.
 * InitDiagramDefaults chains the two steps.
 */
#include "DiagramDefaults.h"

#include "kivUnitConv.h"

#include <cmath>

// Ranges and Grid are copied field by field; the entropy steps, the T-s isotherm count, T-s
// isochore count and quality spacing 0.1 are fixed here whatever Grid holds.
void FillDiagramValues(TRefrigerant& Fluid, const TDiagramRanges& Ranges,
                       const TDiagramGrid& Grid) {
    TInitDiagramVals& ph = Fluid.FInitDiagramVals;
    ph.PInitMin = Ranges.PMin;
    ph.PInitMax = Ranges.PMax;
    ph.TInitMax = Ranges.TMax;
    ph.TInitStep = Grid.TStep;
    ph.TInitNumInt = Grid.TNumInt;
    ph.SInitStep = 50;
    ph.HInitStep = Grid.HStep;
    ph.HInitNumInt = Grid.HNumInt;
    ph.HInitNul = 0;
    ph.NumIsochorInit = Grid.PhIsochors;
    ph.XDistInit = 0.1;
    ph.OnlySupHeatInit = false;

    TInitDiagramValsTs& ts = Fluid.FInitDiagramValsTs;
    ts.PInitMax = Ranges.PMax;
    ts.TInitMin = Ranges.TMin;
    ts.TInitMax = Ranges.TMax;
    ts.TInitNumInt = 20;
    ts.VInitMinFac = 1;
    ts.HInitStep = Grid.HStep;
    ts.SInitStep = 100;
    ts.SInitNumInt = 100;
    ts.SInitNul = 0;
    ts.NumIsochorInit = 2;
    ts.NumIsobarInit = Grid.TsIsobars;
    ts.XDistInit = 0.1;

    TInitDiagramValsHs& hs = Fluid.FInitDiagramValsHs;
    hs.HInitStep = Grid.HStep;
    hs.HInitNumInt = Grid.HNumInt;
    hs.PInitMax = Ranges.HsPMax;
    hs.PInitMin = Ranges.HsPMin;
    hs.TInitMax = Ranges.HsTMax;
    hs.TInitNumInt = Grid.HsTNumInt;
    hs.VInitMinFac = Grid.HsVMinFac;
    hs.SInitStep = 50;
    hs.SInitNumInt = 100;
    hs.SInitNul = 0;
    hs.NumIsochorInit = Grid.HsIsochors;
    hs.NumIsobarInit = Grid.HsIsobars;
    hs.XDistInit = 0.1;
    hs.XMaxInit = Grid.HsXMax;
    hs.InitFocusSupHeat = true;
}

TDiagramRanges DefaultDiagramRanges(const TRefrigerant& Fluid) {
    // For example, PCK = 4.0e6 Pa gives 1.5 * 40 bar = 60 bar, and TCK = 374.2 K gives
    // round(101.05 + 50) = 151 degC.
    const double pMaxBar = std::round(1.5 * Fluid.PCK() / kiv::PaPerBar);
    const double tMaxC = std::round(kiv::KToC(Fluid.TCK()) + 50);
    return {.PMin = 1,
            .PMax = pMaxBar,
            .TMin = std::round(kiv::KToC(Fluid.TMIN())),
            .TMax = tMaxC,
            .HsPMin = 1,
            .HsPMax = pMaxBar,
            .HsTMax = tMaxC};
}

void InitDiagramDefaults(TRefrigerant& Fluid) {
    // Uses the default TDiagramGrid, so PCK, TCK and TMIN must already hold the fluid's values.
    FillDiagramValues(Fluid, DefaultDiagramRanges(Fluid));
}
