#include "placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QPoint centred_frame_origin(const QWidget& window, const QScreen& screen) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen.availableGeometry().center());
    return frame.topLeft();
}

// On X11 the frame exists only once the window manager has reparented the
// mapped window, and nothing tells its size beforehand. The first expose
// comes after that and before the first paint, so the window is moved
// there, while nothing of it has been drawn; without a window manager the
// frame is the window itself and nothing moves.
class CentreOnceFramed : public QObject {
public:
    explicit CentreOnceFramed(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            if (const QScreen* screen = window_.screen()) {
                const QPoint origin = centred_frame_origin(window_, *screen);
                if (origin != window_.frameGeometry().topLeft()) window_.move(origin);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void show_centred(QWidget& window) {
    // Before it is shown the frame is taken to be the window itself; the
    // window manager places that frame's corner here.
    if (const QScreen* screen = window.screen()) window.move(centred_frame_origin(window, *screen));
    window.show();
    if (QWindow* handle = window.windowHandle()) handle->installEventFilter(new CentreOnceFramed(window));
}
