#pragma once
// A push button that shows a picture centred above its caption, which
// keeps to the face's bottom line; both shift with the face when pressed.

#include <QPixmap>
#include <QPushButton>

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(const QString& caption, QWidget* parent = nullptr);

    /// The picture drawn above the caption; pixels under its mask are left
    /// out so the face shows through.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
