#include <QApplication>
#include <QScreen>

#include "form1.h"
#include "platform_start.h"

int main(int argc, char* argv[]) {
    watch_platform_start();
    QApplication application(argc, argv);
    platform_started();
    // Lets the desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("mirevanta"));

    Form1 form;
    if (const QScreen* screen = form.screen()) {
        QRect place = form.frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        form.move(place.topLeft());
    }
    form.show();
    return application.exec();
}
