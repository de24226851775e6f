// Prints where Form1 puts its window and each named control, in the
// window's own pixels, one "name x y width height" line each: the desktop
// test clicks and looks where the running window has them.

#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Form1 form;
    const auto print = [](const QString& name, QRect place) {
        std::printf("%s %d %d %d %d\n", qPrintable(name), place.x(), place.y(), place.width(),
                    place.height());
    };
    print(form.objectName(), QRect(QPoint(0, 0), form.size()));
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) continue;
        print(control->objectName(), QRect(control->mapTo(&form, QPoint(0, 0)), control->size()));
    }
    return 0;
}
