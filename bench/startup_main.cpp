// The main of both start-up executables: app/main.cpp's steps, then the
// moment the window is first painted is written to standard output as
// CLOCK_MONOTONIC nanoseconds and the program quits.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "first_window.h"
#include "placement.h"

namespace {

// Quits once the window's first paint has gone through; the timer runs
// after the whole paint and flush of that event-loop pass.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("shown_ns %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = first_window(application);
    FirstPaint probe;
    window->installEventFilter(&probe);
    show_centred(*window);
    return application.exec();
}
