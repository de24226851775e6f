// The floor for start-up and memory: a plain Qt Widgets window with the
// calculator's controls (4 panels, 4 boxes, 5 buttons, 12 unit choices, a
// picture label) at the same size, but no pictures, fonts or colours.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "first_window.h"

namespace {

class FloorWindow : public QWidget {
public:
    FloorWindow() {
        setWindowTitle(QStringLiteral("floor"));
        setFixedSize(581, 327);
        const char* titles[] = {"PESO", "MOLARITA'", "VOLUME", "MW"};
        const int choices[] = {6, 4, 2, 0};
        for (int panel = 0; panel < 4; ++panel) {
            auto* frame = new QGroupBox(QString::fromLatin1(titles[panel]), this);
            frame->setGeometry(14 + panel * 144, 14, 137, 238);
            (new QPushButton(QStringLiteral("CALCOLA"), frame))->setGeometry(8, 24, 121, 41);
            (new QLineEdit(frame))->setGeometry(8, 74, 121, 25);
            for (int i = 0; i < choices[panel]; ++i) {
                (new QRadioButton(QStringLiteral("unit %1").arg(i), frame))
                    ->setGeometry(14, 105 + i * 21, 105, 17);
            }
        }
        (new QPushButton(QStringLiteral("stop"), this))->setGeometry(14, 259, 346, 59);
        (new QLabel(this))->setGeometry(371, 175, 200, 140);
    }
};

}  // namespace

std::unique_ptr<QWidget> first_window(QApplication&) { return std::make_unique<FloorWindow>(); }
