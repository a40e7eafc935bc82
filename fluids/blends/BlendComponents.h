#pragma once
// Component constants and interaction parameters shared by several blends. The same
// refrigerant carries slightly different constants in different blend families; each family
// keeps its own row. Tc K, Pc Pa, Vc m3/kg, M kg/kmol, omega, kappa_1 or p, and the ideal-gas
// cp polynomial in kcal/(kmol K) as published.
#include "CMixture.h"

namespace blends {

// R22 as the R401 and R402 families use it.
inline constexpr TBlendComponent R22{
    .Tc = 369.16,
    .Pc = 4977000,
    .Vc = 0.001904,
    .M = 86.48,
    .Acentric = 0.2214,
    .Kappa1 = 0.036,
    .Cp0 = {6.16437, 0.0173407, 5.57618e-05, -1.40596e-07, 1.20557e-10, -3.68814e-14}};

// R401A, R401B, R401C: R22 / R152a / R124.
inline constexpr TBlendComponent R152aOfR401{.Tc = 386.44,
                                             .Pc = 4519800,
                                             .Vc = 0.002741,
                                             .M = 66.05,
                                             .Acentric = 0.2752,
                                             .Kappa1 = -0.04,
                                             .Cp0 = {2.072, 0.05722, -3.48e-05, 8.107e-09, 0, 0}};
inline constexpr TBlendComponent R124OfR401{
    .Tc = 395.39,
    .Pc = 3616000,
    .Vc = 0.0017699,
    .M = 136.47,
    .Acentric = 0.2859,
    .Kappa1 = 0.049,
    .Cp0 = {-41.3059, 0.587312, -0.00233021, 5.17788e-06, -5.99647e-09, 2.87937e-12}};
inline constexpr TInteractions R401Interactions{-0.02652, 0.00052, -0.01314};

// R402A, R402B: R125 / R290 / R22.
inline constexpr TBlendComponent R125OfR402{
    .Tc = 339.19,
    .Pc = 3595000,
    .Vc = 0.00185,
    .M = 120.03,
    .Acentric = 0.301,
    .Kappa1 = 0.039,
    .Cp0 = {11.7014, 0.0216411, 8.68526e-05, -1.127756e-07, 0, 0}};
inline constexpr TBlendComponent R290OfR402{.Tc = 369.9,
                                            .Pc = 4257000,
                                            .Vc = 0.004545,
                                            .M = 44.09,
                                            .Acentric = 0.152,
                                            .Kappa1 = 0.032,
                                            .Cp0 = {-1.009, 0.07315, -3.789e-05, 7.678e-09, 0, 0}};
inline constexpr TInteractions R402Interactions{0.1478, 0.0158, 0.0839};

// R407A, R407B, R407C, R407F: R32 / R125 / R134a. R407C and R407F take R32's Tc of 351.6 K.
inline constexpr TBlendComponent R32OfR407A{
    .Tc = 350.6,
    .Pc = 5830000,
    .Vc = 0.002326,
    .M = 52.02,
    .Acentric = 0.2763,
    .Kappa1 = -0.025,
    .Cp0 = {12.2688, -0.0699113, 0.000394642, -8.37462e-07, 8.59548e-10, 0}};
inline constexpr TBlendComponent R32OfR407C = [] {
    TBlendComponent c = R32OfR407A;
    c.Tc = 351.6;
    return c;
}();
inline constexpr TBlendComponent R125OfR407{
    .Tc = 339.19,
    .Pc = 3595000,
    .Vc = 0.00185,
    .M = 120.03,
    .Acentric = 0.3023,
    .Kappa1 = 0.031,
    .Cp0 = {11.7014, 0.0216411, 8.68526e-05, -1.12776e-07, 0, 0}};
inline constexpr TBlendComponent R134aOfR407{.Tc = 374.2,
                                             .Pc = 4056000,
                                             .Vc = 0.0019523,
                                             .M = 102.03,
                                             .Acentric = 0.3266,
                                             .Kappa1 = -0.006,
                                             .Cp0 = {4.63685, 0.0617904, -3.09907e-05, 0, 0, 0}};
inline constexpr TInteractions R407Interactions{-0.00028, -0.00815, -0.0024};

// R408A and R409A (Redlich-Kwong-Soave; the last column is the polar parameter p).
inline constexpr TBlendComponent R22OfRKS{.Tc = 369.16,
                                          .Pc = 4977000,
                                          .Vc = 0.001904,
                                          .M = 86.48,
                                          .Acentric = 0.22141,
                                          .Kappa1 = 0.03409};

} // namespace blends
