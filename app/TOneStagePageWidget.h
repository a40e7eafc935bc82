#pragma once
// Page 1 "One stage": the cycle with internal heat exchanger.
#include "CyclePages.h"
#include "TCyclePageWidget.h"

class TOneStagePageWidget : public TCyclePageWidget {
    Q_OBJECT
public:
    TOneStagePageWidget(TRefrigerantWrapper& refrig, QWidget* parent);

    TOneStagePage Data;
    TOneStageControls Controls;

    void WriteCaptions() override;
    /// The page's computation with its labels, as after a language change.
    void Calculate() override;

    void TBTeChange();
    void TBEoChange();
    void TBEpsTChange();
    void TBPgChange();
    void TBTgoChange();
    void TBEtaIsChange();
    void TBfQChange();
    void CBControlledClick();

protected:
    void DrawCycle(TCyclePlot& plot) override;

private:
    TSliderPanel *FTe, *FEo, *FEpsT, *FPg, *FTgo, *FEtaIs, *FfQ;
    QCheckBox* FControlled;
};
