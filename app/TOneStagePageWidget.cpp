/*
 * Builds the one-stage page: six numbered point labels, a result panel, seven slider panels and
 * the controlled check box for the high pressure. Unlike the gas-bypass page, this page has no
 * limit check and no SyncControls: each handler writes its caption and option and repaints. Only
 * the high-pressure and gas cooler outlet handlers copy their slider positions into Controls, and
 * they do it by hand. Calculate then runs CalcOneStage on Data and those stored positions, and
 * DrawCycle plots Data's points in the twelve-slot form the drawing takes.
 */
#include "TOneStagePageWidget.h"

#include "CRefrigWrapper.h"
#include "CalcOneStage.h"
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

TOneStagePageWidget::TOneStagePageWidget(TRefrigerantWrapper& refrig, QWidget* parent)
    : TCyclePageWidget(QStringLiteral("OneStage"), QStringLiteral("Frostline"),
                       TPlantVariant::OneStage, refrig, parent) {
    AddPointLabel(1, QStringLiteral("LblPoint1"), 224, 75);
    AddPointLabel(2, QStringLiteral("LblPoint2"), 321, 75);
    AddPointLabel(3, QStringLiteral("LblPoint3"), 259, 280);
    AddPointLabel(4, QStringLiteral("LblPoint4"), 164, 176);
    AddPointLabel(5, QStringLiteral("LblPoint5"), 52, 280);
    AddPointLabel(6, QStringLiteral("LblPoint6"), 72, 92);
    AddResultPanel(31, 128, false, false);

    FTe = AddPanel(TSliderKind::EvaporationTemperature(), QStringLiteral("Te"), 0, 0);
    FEo = AddPanel(TSliderKind::EvaporatorOutlet(), QStringLiteral("Eo"), 1, 0);
    FEpsT = AddPanel(TSliderKind::HeatExchangerEffectiveness(), QStringLiteral("EpsT"), 2, 0);
    FPg = AddPanel(TSliderKind::HighPressure(), QStringLiteral("Pg"), 0, 1);
    FControlled = AddControlledBox(FPg, QStringLiteral("CBControlled"));
    FTgo = AddPanel(TSliderKind::GasCoolerOutlet(), QStringLiteral("Tgo"), 1, 1);
    FEtaIs = AddPanel(TSliderKind::IsentropicEfficiency(), QStringLiteral("EtaIs"), 0, 2);
    FfQ = AddPanel(TSliderKind::HeatLossFactor(), QStringLiteral("fQ"), 1, 2);

    // Only the high pressure and the gas cooler outlet have slider records in Controls; the other
    // panels reach the logic only through SetOption.
    Bind(Controls.TBPg, FPg);
    Bind(Controls.TBTgo, FTgo);
    auto on = [this](TSliderPanel* panel, void (TOneStagePageWidget::*handler)()) {
        connect(panel, &TSliderPanel::ValueChanged, this, handler);
    };
    on(FTe, &TOneStagePageWidget::TBTeChange);
    on(FEo, &TOneStagePageWidget::TBEoChange);
    on(FEpsT, &TOneStagePageWidget::TBEpsTChange);
    on(FPg, &TOneStagePageWidget::TBPgChange);
    on(FTgo, &TOneStagePageWidget::TBTgoChange);
    on(FEtaIs, &TOneStagePageWidget::TBEtaIsChange);
    on(FfQ, &TOneStagePageWidget::TBfQChange);
    connect(FControlled, &QCheckBox::clicked, this, &TOneStagePageWidget::CBControlledClick);
    WriteCaptions();
    StartHistory();
}

void TOneStagePageWidget::WriteCaptions() {
    captions::EvaporationTemperature(FTe);
    captions::EvaporatorOutlet(FEo);
    captions::HeatExchangerEffectiveness(FEpsT);
    captions::HighPressure(FPg);
    captions::GasCoolerOutlet(FTgo);
    captions::IsentropicEfficiency(FEtaIs);
    captions::HeatLossFactor(FfQ);
}

void TOneStagePageWidget::TBTeChange() {
    captions::EvaporationTemperature(FTe);
    SetOption(Data, coTe, FTe->Value());
    Invalidate();
}

void TOneStagePageWidget::TBEoChange() {
    captions::EvaporatorOutlet(FEo);
    SetOption(Data, coEo, FEo->Value());
    Invalidate();
}

void TOneStagePageWidget::TBEpsTChange() {
    captions::HeatExchangerEffectiveness(FEpsT);
    SetOption(Data, coIhx, FEpsT->Value());
    Invalidate();
}

void TOneStagePageWidget::TBPgChange() {
    if (Controls.FInternalCall) return; // moved by the optimal-pressure step
    // Stored by hand because this page has no SyncControls; the logic reads this position from
    // Controls.
    Controls.TBPg.Position = FPg->Value();
    captions::HighPressure(FPg);
    SetOption(Data, coPg, FPg->Value());
    Invalidate();
}

void TOneStagePageWidget::TBTgoChange() {
    // No FInternalCall guard here, so a move of this slider by the logic also stores its position
    // and option.
    Controls.TBTgo.Position = FTgo->Value();
    captions::GasCoolerOutlet(FTgo);
    SetOption(Data, coTgo, FTgo->Value());
    Invalidate();
}

void TOneStagePageWidget::TBEtaIsChange() {
    captions::IsentropicEfficiency(FEtaIs);
    SetOption(Data, coEtaIs, FEtaIs->Value());
    Invalidate();
}

void TOneStagePageWidget::TBfQChange() {
    captions::HeatLossFactor(FfQ);
    // Stored as a magnitude, e.g. -5 becomes 5.
    SetOption(Data, coFQ, std::fabs(FfQ->Value()));
    Invalidate();
}

// Not guarded by FInternalCall; the check state and the pressure position go into Controls before
// ControlledClick runs on Data.FPg.
void TOneStagePageWidget::CBControlledClick() {
    Controls.CBControlled = FControlled->isChecked();
    Controls.TBPg.Position = FPg->Value();
    ControlledClick(Data.FPg, Controls);
    // Follows Controls.TBPgEnabled as ControlledClick left it.
    FPg->Slider()->setEnabled(Controls.TBPgEnabled);
    Invalidate();
}

void TOneStagePageWidget::Calculate() {
    // No sync here: the positions in Controls are the ones the two handlers stored.
    CalcOneStage(Data, Controls, *FRefrig.Refrigerant, Translator());
    TakeCaption(FPg, Controls.LblPg);
    ShowResults(OneStageCaptions(Data, DecimalSeparator()), CycleVerdict(Data), Data.FCOPc,
                Data.FCOPh, CycleEnergies(Data), Data.V[1]);
}

void TOneStagePageWidget::DrawCycle(TCyclePlot& plot) {
    ConvertToDrawingUnits(Data.P, Data.H);
    // The one-stage arrays are copied into twelve-slot arrays for TCycleDrawing, after the
    // conversion to drawing units.
    const TSlotArray<12> P = ToTwelveSlots(Data.P), H = ToTwelveSlots(Data.H);
    const TCycleDrawing cycle{P, H, Data.h2w, Data.FLiqWarn, kivNavy, Valid()};
    DrawCycleAndIsotherms(plot, cycle, TCycleVariant::OneStage, &DrawOneStageCycle, Data.FFailure,
                          Data.T, Data.Isotherm);
}
