/*
 * Paints a push button in two layers: the style draws the face from an option stripped of text and
 * icon, then the pixmap and the caption go on top. The stored pixmap changes only through
 * setPicture, which also schedules the repaint that shows it.
 */
#include "picture_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

PictureButton::PictureButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void PictureButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the face and its focus frame; picture and caption are ours.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int shift = isDown() ? 1 : 0;
    const int caption_height = fontMetrics().height();
    const QRect face = rect().adjusted(2, 2, -2, -2).translated(shift, shift);
    // In a button 100 high with a font height of 16, the face spans rows 2 to 97, the caption 82
    // to 97 and the picture 2 to 81.
    const QRect caption_area(face.left(), face.bottom() - caption_height + 1, face.width(),
                             caption_height);
    const QRect picture_area(face.left(), face.top(), face.width(),
                             caption_area.top() - face.top());

    if (!picture_.isNull()) {
        // Centred by its size on screen: 64 pixels at a device pixel ratio of 2 take up 32.
        const QSize size = picture_.deviceIndependentSize().toSize();
        const QPoint corner(picture_area.left() + (picture_area.width() - size.width()) / 2,
                            picture_area.top() + (picture_area.height() - size.height()) / 2);
        painter.drawPixmap(corner, picture_);
    }
    painter.drawItemText(caption_area, Qt::AlignCenter, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}
