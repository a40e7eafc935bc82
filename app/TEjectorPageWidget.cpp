/*
 * The ejector working page: it places its point labels, result panel, note line and eight slider
 * panels, binds the high-pressure and gas cooler outlet sliders to the Qt-free Controls, and
 * writes each slider change into Data as one option. Changes of Te, ejector efficiency, heat
 * exchanger effectiveness, high pressure and gas cooler outlet pass through the ejector limit
 * check, which may move the gas cooler outlet and leave a note. The other handlers hide the note.
 * Every handler ends in Invalidate, so the repaint runs Calculate and then DrawCycle on the shared
 * Data and Controls.
 */
#include "TEjectorPageWidget.h"

#include "CRefrigWrapper.h"
#include "CalcEjector.h"
#include "CheckEjectorLimits.h"
#include "CycleCaptions.h"
#include "CycleDrawing.h"
#include "CycleEnergies.h"
#include "CyclePlausibility.h"
#include "CycleSettings.h"
#include "Isotherms.h"
#include "OptimalHighPressure.h"
#include "PageCaptions.h"
#include "TSliderPanel.h"
#include "kivStyle.h"

#include <QCheckBox>
#include <QSlider>

#include <cmath>
#include <cstdlib>

TEjectorPageWidget::TEjectorPageWidget(TRefrigerantWrapper& refrig, QWidget* parent)
    : TCyclePageWidget(QStringLiteral("Ejector"), QStringLiteral("CO2 one stage ejector"),
                       TPlantVariant::Ejector, refrig, parent) {
    AddPointLabel(1, QStringLiteral("LblPoint1_3"), 259, 72);
    AddPointLabel(2, QStringLiteral("LblPoint2_3"), 326, 72);
    AddPointLabel(3, QStringLiteral("LblPoint3_3"), 293, 279);
    AddPointLabel(4, QStringLiteral("LblPoint4_3"), 183, 152);
    AddPointLabel(5, QStringLiteral("LblPoint5_3"), 180, 232);
    AddPointLabel(6, QStringLiteral("LblPoint6_3"), 84, 293);
    AddPointLabel(8, QStringLiteral("LblPoint8_3"), 25, 87);
    AddPointLabel(10, QStringLiteral("LblPoint10_3"), 127, 72);
    AddResultPanel(35, 346, true, true);
    AddNote();

    // Grid cells by (column, row): Te, evaporator outlet and effectiveness in row 0, high
    // pressure, outlet and ejector efficiency in row 1, the last two in row 2.
    FTe = AddPanel(TSliderKind::EvaporationTemperature(), QStringLiteral("TeEjector"), 0, 0);
    FEo = AddPanel(TSliderKind::EvaporatorOutlet(), QStringLiteral("EoEjector"), 1, 0);
    FEpsT =
        AddPanel(TSliderKind::HeatExchangerEffectiveness(), QStringLiteral("EpsTEjector"), 2, 0);
    FPg = AddPanel(TSliderKind::HighPressure(), QStringLiteral("PgEjector"), 0, 1);
    FControlled = AddControlledBox(FPg, QStringLiteral("CBControlledEjector"));
    FTgo = AddPanel(TSliderKind::GasCoolerOutlet(), QStringLiteral("TgoEjector"), 1, 1);
    FEps = AddPanel(TSliderKind::EjectorEfficiency(), QStringLiteral("EpsEjector"), 2, 1);
    FEtaIs = AddPanel(TSliderKind::IsentropicEfficiency(), QStringLiteral("EtaIsEjector"), 0, 2);
    FfQ = AddPanel(TSliderKind::HeatLossFactor(), QStringLiteral("fQEjector"), 1, 2);

    // Only these two are bound, so moves that the logic makes on Controls.TBPg and Controls.TBTgo
    // reach their widgets and run their change handlers with the page's guard set.
    Bind(Controls.TBPg, FPg);
    Bind(Controls.TBTgo, FTgo);
    auto on = [this](TSliderPanel* panel, void (TEjectorPageWidget::*handler)()) {
        connect(panel, &TSliderPanel::ValueChanged, this, handler);
    };
    on(FTe, &TEjectorPageWidget::TBTeEjectorChange);
    on(FEo, &TEjectorPageWidget::TBEoEjectorChange);
    on(FEpsT, &TEjectorPageWidget::TBEpsTEjectorChange);
    on(FPg, &TEjectorPageWidget::TBPgEjectorChange);
    on(FTgo, &TEjectorPageWidget::TBTgoEjectorChange);
    on(FEps, &TEjectorPageWidget::TBEpsEjectorChange);
    on(FEtaIs, &TEjectorPageWidget::TBEtaIsEjectorChange);
    on(FfQ, &TEjectorPageWidget::TBfQEjectorChange);
    connect(FControlled, &QCheckBox::clicked, this, &TEjectorPageWidget::CBControlledEjectorClick);
    // StartHistory comes last, once every panel and handler exists, so the construction itself
    // leaves no undo step.
    WriteCaptions();
    StartHistory();
}

void TEjectorPageWidget::WriteCaptions() {
    captions::EvaporationTemperature(FTe);
    captions::EvaporatorOutlet(FEo);
    captions::HeatExchangerEffectiveness(FEpsT);
    captions::HighPressure(FPg);
    captions::GasCoolerOutlet(FTgo);
    captions::EjectorEfficiency(FEps);
    captions::IsentropicEfficiency(FEtaIs);
    captions::HeatLossFactor(FfQ);
}

// Every logic call starts here: the Qt-free code reads positions from Controls, not from the
// widgets, and would otherwise see stale values.
void TEjectorPageWidget::SyncControls() {
    Controls.TBPg.Position = FPg->Value();
    Controls.TBTgo.Position = FTgo->Value();
}

void TEjectorPageWidget::CheckEjectorLimits() {
    SyncControls();
    ::CheckEjectorLimits(Data, Controls, FRefrig, Translator());
    // The panel writes the value the check left in the window's number format.
    Controls.LblTgo.clear();
    captions::GasCoolerOutlet(FTgo);
    // The check's correction, if any, stays visible under the sliders; an empty message hides the
    // line.
    SetNote(Controls.TgoCorrection);
    Invalidate();
}

void TEjectorPageWidget::TBTeEjectorChange() {
    // A move by the logic through a bound slider runs this handler with the guard set; returning
    // keeps that move from going back into the limit check that caused it.
    if (Controls.FInternalCall) return;
    captions::EvaporationTemperature(FTe);
    SetOption(Data, coTe, FTe->Value());
    CheckEjectorLimits();
}

void TEjectorPageWidget::TBEpsEjectorChange() {
    if (Controls.FInternalCall) return;
    captions::EjectorEfficiency(FEps);
    SetOption(Data, coEjectorEff, FEps->Value());
    CheckEjectorLimits();
}

void TEjectorPageWidget::TBEpsTEjectorChange() {
    if (Controls.FInternalCall) return;
    captions::HeatExchangerEffectiveness(FEpsT);
    SetOption(Data, coIhx, FEpsT->Value());
    CheckEjectorLimits();
}

void TEjectorPageWidget::TBPgEjectorChange() {
    if (Controls.FInternalCall) return;
    captions::HighPressure(FPg);
    SetOption(Data, coPg, FPg->Value());
    CheckEjectorLimits();
}

void TEjectorPageWidget::TBTgoEjectorChange() {
    if (Controls.FInternalCall) return;
    captions::GasCoolerOutlet(FTgo);
    SetOption(Data, coTgo, FTgo->Value());
    CheckEjectorLimits();
}

void TEjectorPageWidget::TBEoEjectorChange() {
    // These three options take no limit check, so a correction note from an earlier check is
    // hidden instead of refreshed.
    SetNote({});
    captions::EvaporatorOutlet(FEo);
    SetOption(Data, coEo, FEo->Value());
    Invalidate();
}

void TEjectorPageWidget::TBEtaIsEjectorChange() {
    SetNote({});
    captions::IsentropicEfficiency(FEtaIs);
    SetOption(Data, coEtaIs, FEtaIs->Value());
    Invalidate();
}

void TEjectorPageWidget::TBfQEjectorChange() {
    SetNote({});
    captions::HeatLossFactor(FfQ);
    // The factor is stored as a magnitude: a slider value of -0.1 gives 0.1, the same as +0.1.
    SetOption(Data, coFQ, std::fabs(FfQ->Value()));
    Invalidate();
}

void TEjectorPageWidget::CBControlledEjectorClick() {
    SyncControls();
    Controls.CBControlled = FControlled->isChecked();
    ControlledClick(Data.FPgEjector, Controls);
    // ControlledClick decides in Controls.TBPgEnabled whether the high-pressure slider stays
    // movable; the widget follows that flag.
    FPg->Slider()->setEnabled(Controls.TBPgEnabled);
    SetNote({});
    Invalidate();
}

void TEjectorPageWidget::Calculate() {
    SyncControls();
    CalcEjector(Data, Controls, *FRefrig.Refrigerant, Translator());
    // CalcEjector may write an optimal-pressure caption into Controls.LblPg; TakeCaption moves it
    // onto the panel, and a run without it leaves no old caption behind.
    TakeCaption(FPg, Controls.LblPg);
    // Data.EV[1] goes to ShowResults as v1.
    ShowResults(EjectorCaptions(Data, DecimalSeparator()), CycleVerdict(Data), Data.FCOPEjectorC,
                Data.FCOPEjectorH, CycleEnergies(Data), Data.EV[1]);
}

void TEjectorPageWidget::DrawCycle(TCyclePlot& plot) {
    // Converts Data.EP and Data.EH in place from the SI state that Calculate left, before they are
    // drawn.
    ConvertToDrawingUnits(Data.EP, Data.EH);
    const TCycleDrawing cycle{Data.EP, Data.EH, Data.h2wEjector, Data.FLiqWarnEjector,
                              kivNavy, Valid()};
    // A non-empty Data.FFailure draws only the state points; the isotherms come from Data.ET for
    // the slots whose labels ask for them.
    DrawCycleAndIsotherms(plot, cycle, TCycleVariant::Ejector, &DrawEjectorCycle, Data.FFailure,
                          Data.ET, Data.EIsotherm);
}
