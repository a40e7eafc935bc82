#pragma once
// A plant scheme as a widget: the variant's drawing scaled into the widget. The main window's
// pages lay their point labels over it; the Detailed window shows and copies it.
#include "PlantSchemes.h"

#include <QImage>
#include <QWidget>

class TSchemeView : public QWidget {
public:
    TSchemeView(TPlantVariant variant, QWidget* parent);

    TPlantVariant Variant() const { return FVariant; }
    /// Paints the scheme into (0, 0, width, height) of any painter.
    void Paint(QPainter& painter) const;
    /// The scheme on a white ground at the widget's size.
    QImage Image(qreal devicePixelRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPlantVariant FVariant;
};
