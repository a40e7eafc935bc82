// The three Martin–Hou families: the rules of the sixth term, the ideal-gas limit, and the caps
// and constants of their saturation equations (the identities of their equations of state are
// the all-fluid fixture's).
#include "CRefrigR12.h"
#include "CRefrigR22.h"
#include "CRefrigR410A.h"
#include "CRefrigR410B.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

/// R22 with a sixth term of the test's choosing (A6 only).
class TR22SixthTerm : public TRefrigR22 {
public:
    TR22SixthTerm(double alpha, double a6) {
        Alpha = alpha;
        AP[6] = a6;
        BP[6] = 0;
        CP[6] = 0;
    }
};

constexpr double M3PerFt3 = 0.062427961;

TEST(MartinHouSixthTerm, AbsentWithoutAlpha) {
    const TR22SixthTerm plain(0, 0), loaded(0, 1e12);
    for (double V : {0.0008, 0.002, 0.05})
        EXPECT_EQ(loaded.PTV(300, V, 1), plain.PTV(300, V, 1)) << V;
}

// R22's alpha = 548.2 per ft3/lbm leaves the term out from v = 40/548.2 ft3/lbm on.
TEST(MartinHouSixthTerm, CutWhereAlphaTimesVolumeReaches40) {
    const double cut = 40 / 548.2 * M3PerFt3; // m3/kg
    const TR22SixthTerm plain(548.2, 0), loaded(548.2, 1e18);
    EXPECT_GT(loaded.PTV(350, 0.99 * cut, 1) - plain.PTV(350, 0.99 * cut, 1), 1000);
    EXPECT_EQ(loaded.PTV(350, 1.01 * cut, 1), plain.PTV(350, 1.01 * cut, 1));
    EXPECT_EQ(loaded.PTV(350, cut * (1 + 1e-12), 1), plain.PTV(350, cut * (1 + 1e-12), 1));
}

struct TFamilyCase {
    const char* Name;
    std::shared_ptr<TRefrigerant> Fluid;
    double R;   ///< J/(kg K) the equation tends to at large volume
    double Tol; ///< relative; see UKTolerance
};

// The English-unit constants of the published sets (gas constant to six digits, degR offsets
// of 459.69 and 459.7, 0.185053 Btu per psia ft3) agree with SI to about 1e-4, no closer.
constexpr double UKTolerance = 2e-4;
constexpr double SITolerance = 1e-6;

std::vector<TFamilyCase> Families() {
    return {{"UK_R12", std::make_shared<TRefrigR12>(), 8314.3 / 120.92, UKTolerance},
            {"UK_R22", std::make_shared<TRefrigR22>(), 8314.3 / 86.48, UKTolerance},
            {"DuPont_R410A", std::make_shared<TRefrigR410A>(), 114.55, SITolerance}};
}

class MartinHouFamily : public testing::TestWithParam<TFamilyCase> {};

TEST_P(MartinHouFamily, IdealGasAtLargeVolume) {
    const TRefrigerant& m = *GetParam().Fluid;
    for (double T : {250.0, 400.0, 800.0})
        EXPECT_NEAR(m.PTV(T, 1e5, 1) * 1e5 / (GetParam().R * T), 1, GetParam().Tol) << T;
}

std::string FamilyName(const testing::TestParamInfo<TFamilyCase>& Info) {
    return Info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(Families, MartinHouFamily, testing::ValuesIn(Families()), FamilyName);

// Within 1e-6 of the critical temperature the liquid density is DL1, the critical one.
TEST(MartinHouUK, R12LiquidVolumeAtTheCriticalCap) {
    const TRefrigR12 r12;
    const auto kelvin = [](double tau) { return ((1 - tau) * 693.3 - 459.7 - 32) / 1.8 + 273.15; };
    EXPECT_EQ(r12.VBubT(kelvin(0.5e-6)), 1 / (16.01891 * 34.84));
    EXPECT_LT(r12.VBubT(kelvin(2e-6)), 1 / (16.01891 * 34.84)); // denser just outside
}

// Within 1e-6 of the critical temperature the DuPont liquid volume is VCK, for the family's
// R410A and for R410B, which holds the family's forms among its own equations.
TEST(MartinHouDuPont, LiquidVolumeAtTheCriticalCap) {
    for (const std::shared_ptr<TRefrigerant>& m :
         {std::shared_ptr<TRefrigerant>(std::make_shared<TRefrigR410A>()),
          std::shared_ptr<TRefrigerant>(std::make_shared<TRefrigR410B>())}) {
        const double Tc = m->TCK(), Vc = m->VCK();
        EXPECT_EQ(m->VBubT(Tc * (1 - 0.5e-6)), Vc) << m->RNumber();
        EXPECT_EQ(m->VBubT(Tc), Vc) << m->RNumber();
        EXPECT_LT(m->VBubT(Tc * (1 - 2e-6)), Vc) << m->RNumber(); // denser just outside
    }
}

TEST(MartinHouDuPont, LiquidEnthalpyHasNoHRefButFollowsH0) {
    TRefrigR410A m;
    const double hBub = m.HBubT(273.15, -1), hGas = m.HTV(300, 0.05, 1);
    m.SetHRef(m.GetHRef() + 10); // kJ/kg
    EXPECT_EQ(m.HBubT(273.15, -1), hBub);
    EXPECT_NEAR(m.HTV(300, 0.05, 1) - hGas, 10000, 1e-6);
    m.SetH0(500);
    EXPECT_NEAR(m.HBubT(273.15, -1) - hBub, 500, 1e-9);
}

TEST(MartinHouDuPont, BubbleTemperatureInvertsTheBubblePressure) {
    const TRefrigR410A m;
    for (double T : {200.0, 273.15, 330.0})
        EXPECT_NEAR(m.TBubP(m.PBubT(T), -1), T, 0.02) << T;
    EXPECT_EQ(m.DPDewDT(273.15), ErrorValue);
}

} // namespace
