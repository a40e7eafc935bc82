#pragma once
// Page 3 "One stage ejector": two-phase ejector with separator.
#include "CyclePages.h"
#include "TCyclePageWidget.h"

class TEjectorPageWidget : public TCyclePageWidget {
    Q_OBJECT
public:
    TEjectorPageWidget(TRefrigerantWrapper& refrig, QWidget* parent);

    TEjectorPage Data;
    TEjectorControls Controls;

    void WriteCaptions() override;
    void Calculate() override;

    void TBTeEjectorChange();
    void TBEoEjectorChange();
    void TBEpsTEjectorChange();
    void TBPgEjectorChange();
    void TBTgoEjectorChange();
    void TBEpsEjectorChange();
    void TBEtaIsEjectorChange();
    void TBfQEjectorChange();
    void CBControlledEjectorClick();
    /// Gas cooler outlet kept inside what the ejector cycle can handle, then a repaint.
    void CheckEjectorLimits();

protected:
    void DrawCycle(TCyclePlot& plot) override;

private:
    void SyncControls();
    TSliderPanel *FTe, *FEo, *FEpsT, *FPg, *FTgo, *FEps, *FEtaIs, *FfQ;
    QCheckBox* FControlled;
};
