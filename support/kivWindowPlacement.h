#pragma once
// Where windows open.
class QWidget;

/// Moves a window so that it is centred on the available area of its screen.
void kivCentreOnScreen(QWidget* window);
