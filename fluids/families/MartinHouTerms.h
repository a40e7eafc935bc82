#pragma once
// The pressure terms of the Martin–Hou equation and their volume integrals, shared by the three
// families and the fluids that hold the equation among their own, each in the units of its
// coefficients:
//
//   P = R T/u + sum_{i=2..5} (A_i + B_i T + C_i E)/u^i + (A_6 + B_6 T + C_6 E)/(e^(av) (1 + c'
//   e^(av)))
//
// with u = v - b and E = exp(-K T/Tc). The sixth term counts only while a > 0 and a v < 40.

/// One equation's coefficients; A, B, C are indexed 2..Last.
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
    double Tc;    ///< critical temperature in the equation's temperature unit
};

/// The equation at (T, v) with the integrals F_i = int_v^inf of the term's volume function
/// (for i = 2..5: 1/((i - 1) u^(i - 1))), summed with the coefficients.
struct TMartinHouTerms {
    double P = 0;  ///< pressure
    double IA = 0; ///< sum A_i F_i
    double IB = 0; ///< sum B_i F_i
    double IC = 0; ///< sum C_i F_i
    double E = 0;  ///< exp(-K T/Tc)
    double KT = 0; ///< K T/Tc
    double K = 0;  ///< of the form, for the entropy
    double Tc = 0; ///< of the form, for the entropy

    /// IA + IC E (1 + K T/Tc): the integrals' share of the enthalpy, beside P v and the ideal gas
    double Enthalpy() const { return IA + IC * E * (1 + KT); }
    /// -IB + IC E K/Tc: their share of the entropy, beside R ln u and the ideal gas
    double Entropy() const { return -IB + IC * E * K / Tc; }
};

/// Raises EMathError for a volume at or below the co-volume, as do the two below.
TMartinHouTerms MartinHouTerms(const TMartinHouForm& F, double T, double v);

/// The integrals of MartinHouTerms without the pressure (P stays 0), for the entropy.
TMartinHouTerms MartinHouIntegrals(const TMartinHouForm& F, double T, double v);

/// The pressure of MartinHouTerms alone, for the equation of state.
double MartinHouPressure(const TMartinHouForm& F, double T, double v);
