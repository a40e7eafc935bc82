#pragma once
// Unit systems of the wrapper: nine quantities, each with its SI unit at ordinal 0, and the
// conversions into and out of SI. x is a value in the named unit, y the SI value.
#include <cstdint>

enum TTemperatureUnit : std::uint8_t { tuK = 0, tuC = 1, tuF = 2, tuR = 3 };
enum TPressureUnit : std::uint8_t { puPa = 0, puKPa = 1, puBar = 2, puPsia = 3 };
enum TVolumeUnit : std::uint8_t { vuMKg = 0, vuLKg = 1, vuFtLb = 2 };
enum TEnthalpyUnit : std::uint8_t { euJKg = 0, euKJKg = 1, euBtuLb = 2 };
enum TEntropyUnit : std::uint8_t { euJKgK = 0, euKJKgK = 1, euBtuLbR = 2 };
enum TSpecificHeatUnit : std::uint8_t { suJKgK = 0, suKJKgK = 1, suBtuLbR = 2 };
enum TViscosityUnit : std::uint8_t { vuPaS = 0, vuCP = 1, vuLbFtS = 2, vuLbFtHr = 3 };
enum TConductivityUnit : std::uint8_t { cuWmK = 0, cuBtuHrFtR = 1 };
enum TVelocityUnit : std::uint8_t { vuMS = 0, vuFtS = 1 };

/// A conversion of one value; plain function so that callers can hold and compare it.
using TConversionFunc = double (*)(double);

namespace kiv {

/// @name Factors of the non-SI units (SI value per unit value)
/// @{
inline constexpr double CelsiusOffset = 273.15; ///< K at 0 degC
inline constexpr double PaPerKPa = 1000.0;
inline constexpr double PaPerBar = 100000.0;
inline constexpr double PaPerPsia = 6894.76;
inline constexpr double LPerM3 = 1000.0;        ///< L/kg per m3/kg
inline constexpr double LbFt3PerKgM3 = 16.0185; ///< ft3/lb per m3/kg
inline constexpr double JPerKJ = 1000.0;
inline constexpr double JKgPerBtuLb = 2326.009;    ///< J/kg per Btu/lb
inline constexpr double JKgKPerBtuLbR = 4186.816;  ///< J/(kg K) per Btu/(lb R)
inline constexpr double CPPerPaS = 1000.0;         ///< cP per Pa s
inline constexpr double PaSPerLbFtS = 1.48816;     ///< Pa s per lb/(ft s)
inline constexpr double LbFtHrPerPaS = 2419.0947;  ///< lb/(ft h) per Pa s
inline constexpr double WmKPerBtuHrFtR = 1.730742; ///< W/(m K) per Btu/(h ft R)
inline constexpr double FtPerM = 3.28084;          ///< ft/s per m/s
/// @}

/// Shared by every SI unit.
double IdentityConv(double x);

/// @name Temperature
/// @{
double CToK(double x);
double KToC(double y);
double FToK(double x);
double KToF(double y);
double RToK(double x);
double KToR(double y);
/// @}

/// @name Pressure
/// @{
double KPaToPa(double x);
double PaToKPa(double y);
double BarToPa(double x);
double PaToBar(double y);
double PsiaToPa(double x);
double PaToPsia(double y);
/// @}

/// @name Specific volume
/// @{
double LKgToMKg(double x);
double MKgToLKg(double y);
double FtLbToMKg(double x);
double MKgToFtLb(double y);
/// @}

/// @name Enthalpy
/// @{
double KJKgToJKg(double x);
double JKgToKJKg(double y);
double BtuLbToJKg(double x);
double JKgToBtuLb(double y);
/// @}

/// @name Entropy and specific heat (one pair each, shared by both quantities)
/// @{
double KJKgKToJKgK(double x);
double JKgKToKJKgK(double y);
double BtuLbRToJKgK(double x);
double JKgKToBtuLbR(double y);
/// @}

/// @name Viscosity
/// @{
double CPToPaS(double x);
double PaSToCP(double y);
double LbFtSToPaS(double x);
double PaSToLbFtS(double y);
double LbFtHrToPaS(double x);
double PaSToLbFtHr(double y);
/// @}

/// @name Thermal conductivity
/// @{
double BtuHrFtRToWmK(double x);
double WmKToBtuHrFtR(double y);
/// @}

/// @name Velocity
/// @{
double FtSToMS(double x);
double MSToFtS(double y);
/// @}

/// @name The conversion pair of each unit
/// @{
TConversionFunc ToSI(TTemperatureUnit u);
TConversionFunc FromSI(TTemperatureUnit u);
TConversionFunc ToSI(TPressureUnit u);
TConversionFunc FromSI(TPressureUnit u);
TConversionFunc ToSI(TVolumeUnit u);
TConversionFunc FromSI(TVolumeUnit u);
TConversionFunc ToSI(TEnthalpyUnit u);
TConversionFunc FromSI(TEnthalpyUnit u);
TConversionFunc ToSI(TEntropyUnit u);
TConversionFunc FromSI(TEntropyUnit u);
TConversionFunc ToSI(TSpecificHeatUnit u);
TConversionFunc FromSI(TSpecificHeatUnit u);
TConversionFunc ToSI(TViscosityUnit u);
TConversionFunc FromSI(TViscosityUnit u);
TConversionFunc ToSI(TConductivityUnit u);
TConversionFunc FromSI(TConductivityUnit u);
TConversionFunc ToSI(TVelocityUnit u);
TConversionFunc FromSI(TVelocityUnit u);
/// @}

} // namespace kiv
