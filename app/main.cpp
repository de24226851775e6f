#include <QApplication>

#include "form1.h"
#include "placement.h"
#include "platform_start.h"

int main(int argc, char* argv[]) {
    watch_platform_start();
    QApplication application(argc, argv);
    platform_started();
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("mirevanta"));

    Form1 form;
    show_centred(form);
    return application.exec();
}
