#include "SweepBest.h"

#include "CliText.h"
#include "CycleCsv.h"
#include "CycleParameters.h"

namespace cli {

void WriteBest(const std::vector<TSweepSample>& Samples, TCycleOption Option,
               const TCycleSettings& Settings, TCycleRunner& Runner, std::ostream& Out) {
    const TSweepBest best = BestOfSweep(Samples, Option, Settings, Runner);
    switch (best.Kind) {
    case TSweepBestKind::NoValidStep:
        Out << "# best: none, no step gave a valid cycle\n";
        return;
    case TSweepBestKind::Flat:
        Out << "# best: none, COPc is " << FormatShortest(best.COPc) << " at every valid step\n";
        return;
    case TSweepBestKind::Found:
        break;
    }
    const TCycleParameter& p = CycleParameters()[Option];
    const std::string unit = CsvUnit(p).empty() ? "" : " " + CsvUnit(p);
    Out << "# best " << p.Name << " = " << FormatShortest(best.Value) << unit
        << ", COPc = " << FormatShortest(best.COPc)
        << (best.AtEnd ? ", at an end of the sweep: the optimum may lie beyond it" : "") << '\n';
    if (Option != coPg) return;
    const TCycleOutcome o = CorrelationCycle(Settings, Runner);
    Out << "# OptimalHighPressure pg = " << FormatFixed(o.Used[coPg], 2, ".")
        << " bar at tgo = " << FormatShortest(Settings[coTgo]) << " degC, "
        << (o.Status == TCycleStatus::Valid ? "COPc = " + FormatShortest(o.Summary.COPc)
                                            : "no valid cycle: " + o.Reason)
        << '\n';
}

} // namespace cli
