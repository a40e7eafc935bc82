#pragma once
// The pressure terms of the Martin–Hou equation and their volume integrals, shared by the three
// families, each in the units of its coefficients:
//
//   P = R T/u + sum_{i=2..5} (A_i + B_i T + C_i E)/u^i + (A_6 + B_6 T + C_6 E)/(e^(av) (1 + c'
//   e^(av)))
//
// with u = v - b and E = exp(-K T/Tc). The sixth term counts only while a > 0 and a v < 40.

/// One family's coefficients; A, B, C are indexed 2..Last.
struct TMartinHouForm {
    const double* A;
    const double* B;
    const double* C;
    int Last;     ///< 6 with the sixth (exponential) term, 5 without it
    double R;     ///< gas constant
    double b;     ///< co-volume
    double K;     ///< exponent constant of E
    double Alpha; ///< of the sixth term; 0 leaves it out
    double CDot;  ///< c' of the sixth term
    double Tc;    ///< critical temperature in the family's temperature unit
};

/// The equation at (T, v) with the integrals F_i = int_v^inf of the term's volume function
/// (for i = 2..5: 1/((i - 1) u^(i - 1))), summed with the coefficients.
struct TMartinHouTerms {
    double P = 0;  ///< pressure
    double IA = 0; ///< sum A_i F_i
    double IB = 0; ///< sum B_i F_i
    double IC = 0; ///< sum C_i F_i
    double E = 0;  ///< exp(-K T/Tc)
};

/// Raises EMathError for a volume at or below the co-volume.
TMartinHouTerms MartinHouTerms(const TMartinHouForm& F, double T, double v);
