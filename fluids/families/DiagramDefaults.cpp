/*
 * Derives diagram start values from the fluid's critical pressure, critical temperature and lowest
 * temperature. It writes them, together with fixed steps and counts, into the log(p)-h, T-s and
 * h-s records.
 */
#include "DiagramDefaults.h"

#include "kivUnitConv.h"

#include <cmath>

void InitDiagramDefaults(TRefrigerant& Fluid) {
    // The upper pressure is 1.5 times the critical pressure in bar, rounded: a PCK of 4402600 Pa
    // gives 66.04, so 66.
    const double pMaxBar = std::round(1.5 * Fluid.PCK() / 1e5);
    // The upper temperature is 50 K above the critical point, in degC and rounded: a TCK of 471.16
    // K gives 198.01 + 50, so 248.
    const double tMaxC = std::round(kiv::KToC(Fluid.TCK()) + 50);
    const double tMinC = std::round(kiv::KToC(Fluid.TMIN()));

    TInitDiagramVals& ph = Fluid.FInitDiagramVals;
    ph.PInitMin = 1;
    ph.PInitMax = pMaxBar;
    ph.TInitMax = tMaxC;
    ph.TInitStep = 10;
    ph.TInitNumInt = 10;
    ph.SInitStep = 50;
    ph.HInitStep = 20;
    ph.HInitNumInt = 20;
    ph.HInitNul = 0;
    ph.NumIsochorInit = 12;
    ph.XDistInit = 0.1;
    ph.OnlySupHeatInit = false;

    TInitDiagramValsTs& ts = Fluid.FInitDiagramValsTs;
    ts.PInitMax = pMaxBar;
    ts.TInitMin = tMinC;
    ts.TInitMax = tMaxC;
    ts.TInitNumInt = 20;
    ts.VInitMinFac = 1;
    ts.HInitStep = 20;
    ts.SInitStep = 100;
    ts.SInitNumInt = 100;
    ts.SInitNul = 0;
    ts.NumIsochorInit = 2;
    ts.NumIsobarInit = 10;
    ts.XDistInit = 0.1;

    TInitDiagramValsHs& hs = Fluid.FInitDiagramValsHs;
    hs.HInitStep = 20;
    hs.HInitNumInt = 20;
    hs.PInitMax = pMaxBar;
    hs.PInitMin = 1;
    hs.TInitMax = tMaxC;
    hs.TInitNumInt = 25;
    hs.VInitMinFac = 4;
    hs.SInitStep = 50;
    hs.SInitNumInt = 100;
    hs.SInitNul = 0;
    hs.NumIsochorInit = 12;
    hs.NumIsobarInit = 4;
    hs.XDistInit = 0.1;
    hs.XMaxInit = 98;
    hs.InitFocusSupHeat = true;
}
