// The desktop's icon theme is given the committed PNGs, the window its ICO:
// both must show the same pixels, as Qt reads them, at every size.

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <QTest>

namespace {

const QString window_icon = QStringLiteral(":/pictures/icon.ico");

// Finds the image by its width alone. A failed read gives a null image of width 0, which matches
// no size asked for here, so the search goes on; a null image comes back when nothing matches.
QImage ico_image(int size) {
    QImageReader reader(window_icon);
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.width() == size) return image;
    }
    return {};
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT
private slots:
    void ico_sizes();
    void png_is_the_ico_image_data();
    void png_is_the_ico_image();
};

// One installed PNG per image of the ICO, no more and no fewer.
void IconTest::ico_sizes() {
    QImageReader reader(window_icon);
    QList<QSize> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        sizes.append(image.size());
    }
    // Sorted by width so the comparison does not depend on the order of the images in the ICO.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

// Qt Test pairs this with png_is_the_ico_image by the _data suffix and runs that test once per
// row.
void IconTest::png_is_the_ico_image_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48}) QTest::newRow(qPrintable(QString::number(size))) << size;
}

void IconTest::png_is_the_ico_image() {
    QFETCH(int, size);
    // One format for both sides makes the pixel values comparable. Converting a null image gives a
    // null image, so the check below still catches a missing size.
    const QImage ico = ico_image(size).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!ico.isNull());
    const QString path = QStringLiteral(ICON_DIR "/icon-%1.png").arg(size);
    QImageReader png_reader(path);
    QCOMPARE(png_reader.format(), QByteArray("png"));
    const QImage png = png_reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!png.isNull(), qPrintable(path + QStringLiteral(": ") + png_reader.errorString()));
    // Must hold before the loops, which read both images at the same coordinates.
    QCOMPARE(png.size(), ico.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Alpha counts too, and so does colour under full transparency: 00ffffff and 00000000
            // differ.
            if (png.pixel(x, y) != ico.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: PNG #%3, ICO #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(png.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(ico.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

// No QGuiApplication is made: QImage and QImageReader work without one.
QTEST_GUILESS_MAIN(IconTest)
#include "icon_test.moc"
