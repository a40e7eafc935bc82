/*
 * Builds the status-line text for a pointer on the chart. The mapping turns the pixel into h and
 * p, and one shared CO2 wrapper gives the state at that point through StateAtPH. Each quantity is
 * then formatted in the current locale.
 */
#include "ChartReadout.h"

#include "CRefrigWrapper.h"
#include "PhState.h"
#include "kivTr.h"
#include "kivUnitConv.h"

#include <QLocale>

namespace {

constexpr double PaPerBar = 1e5;
constexpr double JPerKJ = 1e3;
const QString Gap = QStringLiteral("   ");

// Built on the first call and reused by every later readout, so mouse moves do not recreate the
// property wrapper.
const TRefrigerantWrapper& CO2() {
    static const TRefrigerantWrapper co2("R744", false, "", "");
    return co2;
}

QString Quantity(const char* symbol, double value, int decimals, const QString& unit) {
    return QString::fromUtf8(symbol) + QStringLiteral(" = ") +
           QLocale().toString(value, 'f', decimals) + QLatin1Char(' ') + unit;
}

} // namespace

QString ChartReadout(const TPhChartMapping& Mapping, QPointF At) {
    if (!Mapping.InPlot(At.x(), At.y())) return {};
    const double h = Mapping.HAt(At.x()); // kJ/kg
    const double p = Mapping.PAt(At.y()); // bar
    QString text = Quantity("p", p, 2, QStringLiteral("bar")) + Gap +
                   Quantity("h", h, 1, QStringLiteral("kJ/kg"));
    // StateAtPH is given SI units, so 35 bar becomes 3.5e6 Pa and 420 kJ/kg becomes 420000 J/kg.
    const auto state = StateAtPH(CO2(), p * PaPerBar, h * JPerKJ);
    if (!state) return text + Gap + kivTr("no state of CO2 here");
    text += Gap + Quantity("T", kiv::KToC(state->T), 1, QStringLiteral("\u00b0C")) + Gap +
            Quantity("s", state->S / JPerKJ, 3, QStringLiteral("kJ/(kg K)")) + Gap +
            Quantity("v", state->V, 5, QStringLiteral("m\u00b3/kg"));
    if (state->Quality) text += Gap + Quantity("x", *state->Quality, 2, QString());
    return text.trimmed();
}
