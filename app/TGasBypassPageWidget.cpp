/*
 * Builds the gas-bypass page: numbered point labels on the plant picture, a result panel, eight
 * slider panels and a check box that ties the high pressure to the logic. Each slider handler
 * writes its caption and its option into Data through SetOption. Changes of evaporation
 * temperature, high pressure, gas cooler outlet and intermediate temperature then run
 * CheckGasBypassLimits, which copies those four slider positions into Controls, lets the Qt-free
 * check adjust them and repaints; the other changes only repaint. Controls.FInternalCall marks
 * moves made by the logic itself, and the guarded handlers then do nothing.
 */
#include "TGasBypassPageWidget.h"

#include "CRefrigWrapper.h"
#include "CalcGasBypass.h"
#include "CheckGasBypassLimits.h"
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

TGasBypassPageWidget::TGasBypassPageWidget(TRefrigerantWrapper& refrig, QWidget* parent)
    : TCyclePageWidget(QStringLiteral("GasBypass"), QStringLiteral("CO2 one stage gas bypass"),
                       TPlantVariant::GasBypass, refrig, parent) {
    AddPointLabel(1, QStringLiteral("LblPoint1_2"), 262, 73);
    AddPointLabel(2, QStringLiteral("LblPoint2_2"), 323, 73);
    AddPointLabel(3, QStringLiteral("LblPoint3_2"), 289, 264);
    AddPointLabel(4, QStringLiteral("LblPoint4_2"), 186, 153);
    AddPointLabel(5, QStringLiteral("LblPoint5_2"), 176, 225);
    AddPointLabel(6, QStringLiteral("LblPoint6_2"), 84, 286);
    AddPointLabel(8, QStringLiteral("LblPoint8_2"), 30, 84);
    AddPointLabel(11, QStringLiteral("LblPoint10_2"), 123, 127);
    AddPointLabel(12, QStringLiteral("LblPoint11_2"), 136, 73);
    AddResultPanel(35, 346, true, false);

    FTe = AddPanel(TSliderKind::EvaporationTemperature(), QStringLiteral("TeGasBypass"), 0, 0);
    FEo = AddPanel(TSliderKind::EvaporatorOutlet(), QStringLiteral("EoGasBypass"), 1, 0);
    FEpsT =
        AddPanel(TSliderKind::HeatExchangerEffectiveness(), QStringLiteral("EpsTGasBypass"), 2, 0);
    FPg = AddPanel(TSliderKind::HighPressure(), QStringLiteral("PgGasBypass"), 0, 1);
    // The check box belongs to the high-pressure panel; CBControlledGasBypassClick enables or
    // disables that panel's slider.
    FControlled = AddControlledBox(FPg, QStringLiteral("CBControlledGasBypass"));
    FTgo = AddPanel(TSliderKind::GasCoolerOutlet(), QStringLiteral("TgoGasBypass"), 1, 1);
    FTim = AddPanel(TSliderKind::IntermediateTemperature(), QStringLiteral("TimGasBypass"), 2, 1);
    FEtaIs = AddPanel(TSliderKind::IsentropicEfficiency(), QStringLiteral("EtaIsGasBypass"), 0, 2);
    FfQ = AddPanel(TSliderKind::HeatLossFactor(), QStringLiteral("fQGasBypass"), 1, 2);

    // Only these four panels are bound to slider records in Controls; they are the ones
    // SyncControls copies and the limit check works on.
    Bind(Controls.TBTe, FTe);
    Bind(Controls.TBTim, FTim);
    Bind(Controls.TBPg, FPg);
    Bind(Controls.TBTgo, FTgo);
    // Shorthand for connecting a panel's ValueChanged to one of this page's handlers.
    auto on = [this](TSliderPanel* panel, void (TGasBypassPageWidget::*handler)()) {
        connect(panel, &TSliderPanel::ValueChanged, this, handler);
    };
    on(FTe, &TGasBypassPageWidget::TBTeGasBypassChange);
    on(FEo, &TGasBypassPageWidget::TBEoGasBypassChange);
    on(FEpsT, &TGasBypassPageWidget::TBEpsTGasBypassChange);
    on(FPg, &TGasBypassPageWidget::TBPgGasBypassChange);
    on(FTgo, &TGasBypassPageWidget::TBTgoGasBypassChange);
    on(FTim, &TGasBypassPageWidget::TBTimGasBypassChange);
    on(FEtaIs, &TGasBypassPageWidget::TBEtaIsGasBypassChange);
    on(FfQ, &TGasBypassPageWidget::TBfQGasBypassChange);
    connect(FControlled, &QCheckBox::clicked, this,
            &TGasBypassPageWidget::CBControlledGasBypassClick);
    WriteCaptions();
    StartHistory();
}

void TGasBypassPageWidget::WriteCaptions() {
    captions::EvaporationTemperature(FTe);
    captions::EvaporatorOutlet(FEo);
    captions::HeatExchangerEffectiveness(FEpsT);
    captions::HighPressure(FPg);
    captions::GasCoolerOutlet(FTgo);
    captions::IntermediateTemperature(FTim);
    captions::IsentropicEfficiency(FEtaIs);
    captions::HeatLossFactor(FfQ);
}

// The Qt-free logic reads the slider positions from its own values.
void TGasBypassPageWidget::SyncControls() {
    Controls.TBTe.Position = FTe->Value();
    Controls.TBTim.Position = FTim->Value();
    Controls.TBPg.Position = FPg->Value();
    Controls.TBTgo.Position = FTgo->Value();
}

void TGasBypassPageWidget::CheckGasBypassLimits() {
    // Positions are copied first, so the check sees the sliders as they are now and not as they
    // were last synced.
    SyncControls();
    ::CheckGasBypassLimits(Data, Controls, FRefrig, Translator());
    // The panel writes the value the check left in the window's number format.
    Controls.LblTim.clear();
    // The check's own label for the intermediate temperature is dropped, and the caption is
    // rebuilt from the panel.
    captions::IntermediateTemperature(FTim);
    // The check may have moved the high pressure, so its caption is taken from the label the check
    // left in Controls.LblPg.
    TakeCaption(FPg, Controls.LblPg);
    Invalidate();
}

void TGasBypassPageWidget::TBTeGasBypassChange() {
    // When set, the move came from the logic (as in the optimal-pressure step); returning here
    // keeps such a move from starting the limit check again.
    if (Controls.FInternalCall) return;
    captions::EvaporationTemperature(FTe);
    SetOption(Data, coTe, FTe->Value());
    CheckGasBypassLimits();
}

void TGasBypassPageWidget::TBPgGasBypassChange() {
    if (Controls.FInternalCall) return;
    captions::HighPressure(FPg);
    SetOption(Data, coPg, FPg->Value());
    CheckGasBypassLimits();
}

void TGasBypassPageWidget::TBTgoGasBypassChange() {
    if (Controls.FInternalCall) return;
    captions::GasCoolerOutlet(FTgo);
    SetOption(Data, coTgo, FTgo->Value());
    CheckGasBypassLimits();
}

// No caption or option is written here: CheckGasBypassLimits rebuilds this caption after the
// check, and the value is not stored through SetOption.
void TGasBypassPageWidget::TBTimGasBypassChange() {
    if (Controls.FInternalCall) return;
    CheckGasBypassLimits();
}

void TGasBypassPageWidget::TBEoGasBypassChange() {
    if (Controls.FInternalCall) return;
    captions::EvaporatorOutlet(FEo);
    SetOption(Data, coEo, FEo->Value());
    // These changes skip the limit check and only repaint.
    Invalidate();
}

void TGasBypassPageWidget::TBEpsTGasBypassChange() {
    if (Controls.FInternalCall) return;
    captions::HeatExchangerEffectiveness(FEpsT);
    SetOption(Data, coIhx, FEpsT->Value());
    Invalidate();
}

void TGasBypassPageWidget::TBEtaIsGasBypassChange() {
    if (Controls.FInternalCall) return;
    captions::IsentropicEfficiency(FEtaIs);
    SetOption(Data, coEtaIs, FEtaIs->Value());
    Invalidate();
}

void TGasBypassPageWidget::TBfQGasBypassChange() {
    if (Controls.FInternalCall) return;
    captions::HeatLossFactor(FfQ);
    // The option is stored as a magnitude: a slider value of -5 is stored as 5.
    SetOption(Data, coFQ, std::fabs(FfQ->Value()));
    Invalidate();
}

void TGasBypassPageWidget::CBControlledGasBypassClick() {
    // Not guarded by FInternalCall; positions are synced first, so ControlledClick starts from the
    // current sliders.
    SyncControls();
    Controls.CBControlled = FControlled->isChecked();
    ControlledClick(Data.FPgGasBypass, Controls);
    // The slider's enabled state follows Controls.TBPgEnabled as ControlledClick left it; a
    // disabled slider also refuses nudges and typed values.
    FPg->Slider()->setEnabled(Controls.TBPgEnabled);
    Invalidate();
}

void TGasBypassPageWidget::Calculate() {
    // The calculation reads slider positions from Controls, hence the sync before CalcGasBypass.
    SyncControls();
    CalcGasBypass(Data, Controls, *FRefrig.Refrigerant, Translator());
    TakeCaption(FPg, Controls.LblPg);
    // The result panel gets the captions formatted with the window's decimal separator, the
    // verdict, the two COP values, the energies and Data.FV[1].
    ShowResults(GasBypassCaptions(Data, DecimalSeparator()), CycleVerdict(Data),
                Data.FCOPGasBypassC, Data.FCOPGasBypassH, CycleEnergies(Data), Data.FV[1]);
}

void TGasBypassPageWidget::DrawCycle(TCyclePlot& plot) {
    ConvertToDrawingUnits(Data.FP, Data.FH);
    const TCycleDrawing cycle{Data.FP, Data.FH, Data.h2wGasBypass, Data.FLiqWarnGasBypass,
                              kivNavy, Valid()};
    // The page's own drawing routine is passed as a function pointer, together with the failure
    // state, the temperatures and the isotherm data.
    DrawCycleAndIsotherms(plot, cycle, TCycleVariant::GasBypass, &DrawGasBypassCycle, Data.FFailure,
                          Data.FT, Data.FIsotherm);
}
