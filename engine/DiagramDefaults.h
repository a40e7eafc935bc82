#pragma once
// Start values of the log(p)-h, T-s and h-s diagrams of a fluid, in the units the diagrams
// take them (bar, degC, kJ/kg). The engine stores them for the diagrams and never reads them.
// Every model fills its three records here: from its critical point and lowest temperature
// (InitDiagramDefaults), or from ranges and a grid of its own.
#include "CRefrigerant.h"

/// The ranges the diagrams open on.
struct TDiagramRanges {
    double PMin = 1;   ///< bar, log(p)-h
    double PMax = 0;   ///< bar, all three diagrams
    double TMin = 0;   ///< degC, T-s
    double TMax = 0;   ///< degC, log(p)-h and T-s
    double HsPMin = 1; ///< bar, h-s
    double HsPMax = 0; ///< bar, h-s
    double HsTMax = 0; ///< degC, h-s
};

/// The spacing and number of the lines drawn; the members give the fluid classes' grid.
struct TDiagramGrid {
    double TStep = 10;     ///< K between the isotherms of the log(p)-h diagram
    double TNumInt = 10;   ///< isotherms of the log(p)-h diagram
    double HStep = 20;     ///< kJ/kg between lines of constant h, every diagram
    double HNumInt = 20;   ///< lines of constant h of the log(p)-h and h-s diagrams
    Byte PhIsochors = 12;  ///< isochores of the log(p)-h diagram
    Byte TsIsobars = 10;   ///< isobars of the T-s diagram
    double HsTNumInt = 25; ///< isotherms of the h-s diagram
    double HsVMinFac = 4;  ///< smallest volume of the h-s diagram's isochores, in VCK
    Byte HsIsochors = 12;  ///< isochores of the h-s diagram
    Byte HsIsobars = 4;    ///< isobars of the h-s diagram
    double HsXMax = 98;    ///< %, highest line of constant quality of the h-s diagram
};

/// Fills Fluid's three diagram records from Ranges and Grid.
void FillDiagramValues(TRefrigerant& Fluid, const TDiagramRanges& Ranges,
                       const TDiagramGrid& Grid = {});

/// The ranges of a fluid class: from 1 bar to 1.5 PCK, from TMIN to 50 K above TCK (rounded).
TDiagramRanges DefaultDiagramRanges(const TRefrigerant& Fluid);

/// Fills Fluid's three diagram records with its class's ranges and grid; its limits must be
/// set already.
void InitDiagramDefaults(TRefrigerant& Fluid);
