// The chart's readout: the state at a pressure and an enthalpy against the CO2 reference tables
// of an independent property library (Span and Wagner's equation, IIR reference state); the
// rows are copied here.
#include "PhState.h"
#include "CycleTestSupport.h"

namespace {

struct TReferenceState {
    const char* Name;
    double P, H;       ///< Pa, J/kg: where the readout is asked
    double T, S, Rho;  ///< K, J/(kg K), kg/m3 of the table
    double TTolerance; ///< K: the model's own equation of state differs from the reference
};

// single_phase.csv rows; the supercritical one lies away from the critical point, where the
// two equations of state part most.
TEST(PhState, OnePhaseStatesAsTheReferenceTablesGiveThem) {
    const TReferenceState cases[] = {
        {"liquid", 5317877.021, 206437.042, 276.49207500, 1016.21060, 921.849127, 0.3},
        {"vapour", 2055345.078, 462851.263, 276.49207500, 2040.07918, 46.1669806, 0.6},
        {"supercritical", 13759157.19, 332140.117, 326.40880417, 1397.29253, 628.508286, 0.5}};
    for (const TReferenceState& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto s = StateAtPH(Refrig(), c.P, c.H);
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->Quality);
        EXPECT_NEAR(s->T, c.T, c.TTolerance);
        EXPECT_NEAR(s->S, c.S, 0.005 * c.S);
        EXPECT_NEAR(1 / s->V, c.Rho, 0.01 * c.Rho);
    }
}

// saturation.csv at 273.16553 K: 34.865737 bar, liquid 927.339 and vapour 97.6955 kg/m3,
// h 200.0379 and 430.8843 kJ/kg, s 1000.133 and 1845.212 J/(kg K). Halfway between the
// enthalpies lies quality 0.5.
TEST(PhState, UnderTheDomeTheQualityAndTheSaturationTemperature) {
    const auto s = StateAtPH(Refrig(), 3486573.687, 0.5 * (200037.909 + 430884.287));
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->Quality);
    EXPECT_NEAR(*s->Quality, 0.5, 0.005);
    EXPECT_NEAR(s->T, 273.16553, 0.05);
    EXPECT_NEAR(s->S, 0.5 * (1000.133 + 1845.212), 3);
    EXPECT_NEAR(s->V, 0.5 / 927.339 + 0.5 / 97.6955, 0.01 * s->V);
}

TEST(PhState, NoStateWhereThereIsNone) {
    EXPECT_FALSE(StateAtPH(Refrig(), 0, 400e3));
    EXPECT_FALSE(StateAtPH(Refrig(), -5e5, 400e3));
    EXPECT_FALSE(StateAtPH(Refrig(), 30e5, std::nan("")));
}

} // namespace
