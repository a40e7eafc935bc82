// Shows the grid demo window: frostline's grid controls as the desktop user sees them.
#include <QApplication>
#include <memory>

#include "GridDemo.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    const TGridDemo Demo = BuildGridDemo();
    std::unique_ptr<QWidget> Window(Demo.Window);
    Window->show();
    return QApplication::exec();
}
