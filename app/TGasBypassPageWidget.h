#pragma once
// Page 2 "One stage gas bypass": receiver at intermediate pressure with flash-gas bypass.
#include "CyclePages.h"
#include "TCyclePageWidget.h"

class TGasBypassPageWidget : public TCyclePageWidget {
    Q_OBJECT
public:
    TGasBypassPageWidget(TRefrigerantWrapper& refrig, QWidget* parent);

    TGasBypassPage Data;
    TGasBypassControls Controls;

    void WriteCaptions() override;
    void Calculate() override;

    void TBTeGasBypassChange();
    void TBEoGasBypassChange();
    void TBEpsTGasBypassChange();
    void TBPgGasBypassChange();
    void TBTgoGasBypassChange();
    void TBTimGasBypassChange();
    void TBEtaIsGasBypassChange();
    void TBfQGasBypassChange();
    void CBControlledGasBypassClick();
    /// Receiver temperature kept inside what the settings allow, then a repaint.
    void CheckGasBypassLimits();

protected:
    void DrawCycle(TCyclePlot& plot) override;

private:
    void SyncControls();
    TSliderPanel *FTe, *FEo, *FEpsT, *FPg, *FTgo, *FTim, *FEtaIs, *FfQ;
    QCheckBox* FControlled;
};
