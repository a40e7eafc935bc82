#pragma once
// Plant scheme pictures of the three cycle variants: refrigeration symbols, pipes with flow
// arrows and the state-point numbers in circles. No words, so nothing needs translating. Each
// variant has one layout in units of the main window's scheme region; it serves painting and
// the circle positions alike, so the point labels of a page can be checked against it.
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

class QPainter;

enum class TPlantVariant { OneStage, GasBypass, Ejector };

/// A numbered state point of a scheme: the number printed in the circle and the circle's centre.
struct TSchemePoint {
    int Number = 0;
    QPointF Centre;
};

class TPlantScheme {
public:
    /// The layout's own size, logical pixels: the scheme region of a main-window page.
    static QSizeF DesignSize();

    /// Where the scheme picture sits on a main-window page (page coordinates, logical pixels).
    /// The page's point labels are laid out against the circles at this place.
    static QRect MainWindowRect();

    /// Paints the scheme scaled uniformly and centred in target. Only the drawing itself is
    /// painted; the rest of target is left as it is.
    static void Paint(QPainter& painter, TPlantVariant variant, const QRectF& target);

    /// The scheme on a transparent image of the given logical size.
    static QImage Picture(TPlantVariant variant, const QSize& size, qreal devicePixelRatio);

    /// The numbered circles of a picture of the given logical size, in scheme-number order.
    static std::vector<TSchemePoint> Points(TPlantVariant variant, const QSizeF& size);

    /// Radius of the numbered circles in a picture of the given logical size.
    static qreal PointRadius(const QSizeF& size);
};
