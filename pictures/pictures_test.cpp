// What the window relies on in its pictures: each opens from where the
// window looks for it, at the size the window places it at, and each file
// is in the encoding draw_pictures.py writes for it, read here field by field.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <optional>

namespace {

// An unreadable path gives an empty array rather than an error, so callers test the size before
// they read fields; gif_layout turns an empty array into nullopt.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The cast to unsigned matters because char may be signed: a byte 0xFF would otherwise widen to -1
// and flood the upper bits when u16 combines two bytes. The caller must already know that the
// offset lies inside the array.
quint8 u8(const QByteArray& b, qsizetype at) { return static_cast<quint8>(b.at(at)); }
// Little-endian fields, byte by byte: reading through a pointer into the
// array draws a false -Warray-bounds from GCC 12 under the sanitizers.
quint16 u16(const QByteArray& b, qsizetype at) { return quint16(u8(b, at) | u8(b, at + 1) << 8); }
// The upper half is widened to quint32 before the shift, since a quint16 would promote to int and
// a value of 0x8000 or more would overflow it.
quint32 u32(const QByteArray& b, qsizetype at) { return u16(b, at) | quint32(u16(b, at + 2)) << 16; }
// Bitmap widths and heights are signed, and a negative height means rows stored from the top down,
// so a height field of -328 compares as itself and not as a huge number.
qint32 i32(const QByteArray& b, qsizetype at) { return static_cast<qint32>(u32(b, at)); }

// What the blocks of a GIF say, read one by one through to its trailer.
struct GifLayout {
    QByteArray signature;
    QSize size;
    int global_colours = 0;  // entries of the global colour table, 0 without one
    int images = 0;
    bool first_image_interlaced = false;
    bool transparent_colour = false;
};

// Nothing when the data stops before its trailer or holds an unknown block.
std::optional<GifLayout> gif_layout(const QByteArray& b) {
    // Six bytes of signature and seven of screen descriptor, so the fixed fields read below, up to
    // offset 10, are in range.
    if (b.size() < 13) return std::nullopt;
    GifLayout gif;
    gif.signature = b.left(6);
    gif.size = QSize(u16(b, 6), u16(b, 8));
    qsizetype i = 13;
    // Bit 7 announces a global table and the low three bits n give its size as 2^(n+1) entries of
    // three bytes. With n = 7 that is 256 entries or 768 bytes, and i moves from 13 to 781.
    if (u8(b, 10) & 0x80) {
        gif.global_colours = 1 << ((u8(b, 10) & 0x07) + 1);
        i += 3 * gif.global_colours;
    }
    // Expects i on a length byte and hops from length to length until a zero one, leaving i just
    // past it. A length that points beyond the data ends the loop and gives false, so truncated
    // data is reported without being read.
    const auto skip_sub_blocks = [&] {
        while (i < b.size()) {
            const int length = u8(b, i++);
            if (length == 0) return true;
            i += length;
        }
        return false;
    };
    while (i < b.size()) {
        const quint8 tag = u8(b, i);
        if (tag == 0x3B) {
            // The trailer has to be the very last byte; data left after it counts as a broken
            // layout.
            if (i != b.size() - 1) return std::nullopt;
            return gif;
        }
        if (tag == 0x21) {  // extension: a graphic control one may name a transparent colour
            // The flags byte of a graphic control extension is three bytes after the tag: tag,
            // label, block length, flags.
            if (i + 3 >= b.size()) return std::nullopt;
            if (u8(b, i + 1) == 0xF9 && (u8(b, i + 3) & 0x01)) gif.transparent_colour = true;
            // Stops on the first length byte, so the sub-block walk below passes over an extension
            // of whatever kind, known label or not.
            i += 2;
        } else if (tag == 0x2C) {  // image: descriptor, local table, LZW code size, data
            // The descriptor takes ten bytes with its tag, flags last; offset 10 is the next byte,
            // which must exist too.
            if (i + 10 >= b.size()) return std::nullopt;
            const quint8 flags = u8(b, i + 9);
            if (gif.images++ == 0) gif.first_image_interlaced = flags & 0x40;
            i += 10;
            // A local table uses the same size coding as the global one. This may carry i past the
            // end, which skip_sub_blocks answers with false.
            if (flags & 0x80) i += 3 * (1 << ((flags & 0x07) + 1));
            i += 1;
        } else {
            return std::nullopt;
        }
        if (!skip_sub_blocks()) return std::nullopt;
    }
    // Reached when the data runs out exactly after a complete block, with no trailer.
    return std::nullopt;
}

// The number is padded to two digits with zeros: 7 gives A07.gif, and the last of the 39 pictures
// is A38.gif.
QString slideshow_path(int k) {
    return QStringLiteral(SLIDESHOW_DIR "/A%1.gif").arg(k, 2, 10, QLatin1Char('0'));
}

constexpr int slideshow_count = 39;
const QSize slideshow_size(173, 136);

}  // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which fill the table of
// rows for the test of the same name. QFETCH finds a column by name, so column names and fetched
// variables must be renamed together.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void every_picture_opens_at_its_size_data();
    void every_picture_opens_at_its_size();
    void the_resources_hold_the_four_pictures_and_no_others();
    void the_background_is_an_uncompressed_24_bit_bitmap();
    void each_icon_image_has_16_colours_and_a_mask_data();
    void each_icon_image_has_16_colours_and_a_mask();
    void the_window_icon_offers_every_size();
    void each_gif_has_a_full_colour_table_and_no_transparency_data();
    void each_gif_has_a_full_colour_table_and_no_transparency();
    void the_stop_picture_leaves_the_face_showing_around_its_insects();
    void no_two_slideshow_pictures_are_alike();
};

void PicturesTest::every_picture_opens_at_its_size_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << QStringLiteral(":/pictures/background.bmp") << QByteArray("bmp") << QSize(582, 328);
    // A plain read of an icon file yields its first image, which is the 48-pixel one, as the index
    // 0 row of the icon test also expects.
    QTest::newRow("icon") << QStringLiteral(":/pictures/icon.ico") << QByteArray("ico") << QSize(48, 48);
    QTest::newRow("stop") << QStringLiteral(":/pictures/stop.gif") << QByteArray("gif") << QSize(331, 42);
    QTest::newRow("start") << QStringLiteral(":/pictures/start.gif") << QByteArray("gif") << slideshow_size;
    for (int k = 0; k < slideshow_count; ++k) {
        const QString path = slideshow_path(k);
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << QByteArray("gif") << slideshow_size;
    }
}

void PicturesTest::every_picture_opens_at_its_size() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);  // the content, not the name, must say what it is
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void PicturesTest::the_resources_hold_the_four_pictures_and_no_others() {
    QStringList embedded;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) embedded << it.next();
    // The iterator promises no order, so the list is sorted to match the alphabetical one below.
    embedded.sort();
    // The slideshow pictures are read from the program's folder, never from here.
    const QStringList expected{
        QStringLiteral(":/pictures/background.bmp"), QStringLiteral(":/pictures/icon.ico"),
        QStringLiteral(":/pictures/start.gif"), QStringLiteral(":/pictures/stop.gif")};
    QCOMPARE(embedded, expected);
}

void PicturesTest::the_background_is_an_uncompressed_24_bit_bitmap() {
    const QByteArray b = contents(QStringLiteral(":/pictures/background.bmp"));
    // 54 bytes are the 14-byte file header plus the 40-byte info header, which covers the field
    // offsets read below.
    QVERIFY(b.size() > 54);
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(qsizetype(u32(b, 2)), b.size());
    QCOMPARE(u32(b, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(i32(b, 18), 582);
    QCOMPARE(i32(b, 22), 328);
    QCOMPARE(int(u16(b, 28)), 24);
    QCOMPARE(u32(b, 30), 0u);  // BI_RGB
    // Rows are padded to a multiple of four bytes: 582 × 3 = 1746 becomes 1748. The pixels then
    // take 1748 × 328 = 573344 bytes, and together with the data offset they must account for the
    // whole file.
    const qsizetype row = (582 * 3 + 3) / 4 * 4;
    QCOMPARE(qsizetype(u32(b, 10)) + row * 328, b.size());
}

void PicturesTest::each_icon_image_has_16_colours_and_a_mask_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("side");
    QTest::newRow("48") << 0 << 48;
    QTest::newRow("32") << 1 << 32;
    QTest::newRow("16") << 2 << 16;
}

void PicturesTest::each_icon_image_has_16_colours_and_a_mask() {
    QFETCH(int, index);
    QFETCH(int, side);
    const QByteArray b = contents(QStringLiteral(":/pictures/icon.ico"));
    QVERIFY(b.size() > 6 + 3 * 16);
    QCOMPARE(int(u16(b, 2)), 1);  // an icon, not a cursor
    QCOMPARE(int(u16(b, 4)), 3);

    // Six bytes of header come first, then 16 per directory entry, so index 1 starts at 22.
    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(int(u8(b, entry)), side);
    QCOMPARE(int(u8(b, entry + 1)), side);
    QCOMPARE(int(u8(b, entry + 2)), 16);
    QCOMPARE(int(u16(b, entry + 6)), 4);
    const qsizetype length = u32(b, entry + 8);
    const qsizetype offset = u32(b, entry + 12);
    // Checked before the cut, because mid() would quietly return a shorter array for a range that
    // runs past the end.
    QVERIFY(offset + length <= b.size());
    const QByteArray dib = b.mid(offset, length);
    QVERIFY2(!dib.startsWith("\x89PNG"), "a PNG entry, not a 16-colour bitmap");
    QCOMPARE(u32(dib, 0), 40u);
    QCOMPARE(i32(dib, 4), side);
    QCOMPARE(i32(dib, 8), 2 * side);  // colour bitmap and mask, one above the other
    QCOMPARE(int(u16(dib, 14)), 4);
    QCOMPARE(u32(dib, 16), 0u);
    // Both bitmaps pad their rows to 32 bits, at four bits per pixel here and one in the mask. For
    // side 48 that is 24 × 48 = 1152 and 8 × 48 = 384 bytes; with the 40-byte header and 64 bytes
    // of palette the entry is 1640 long.
    const qsizetype colours = (side * 4 + 31) / 32 * 4 * side;
    const qsizetype mask = (side + 31) / 32 * 4 * side;
    QCOMPARE(length, 40 + 16 * 4 + colours + mask);
    const QByteArray and_mask = dib.right(mask);
    // A set mask bit makes its pixel transparent, so a mask made up wholly of zero bytes would
    // hide nothing, and one wholly of 0xFF bytes everything.
    QVERIFY2(and_mask.count('\0') < mask, "the mask hides nothing");
    QVERIFY2(and_mask.count('\xff') < mask, "the mask hides everything");

    QImageReader reader(QStringLiteral(":/pictures/icon.ico"));
    QCOMPARE(reader.imageCount(), 3);
    QVERIFY(reader.jumpToImage(index));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(side, side));
    QVERIFY(image.hasAlphaChannel());
    // Transparent around the beaker, solid in its liquid.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
    // The point scales with the image: (24, 30) at side 48, (16, 20) at 32 and (8, 10) at 16.
    QCOMPARE(qAlpha(image.pixel(side / 2, side * 5 / 8)), 255);
}

void PicturesTest::the_window_icon_offers_every_size() {
    const QIcon icon(QStringLiteral(":/pictures/icon.ico"));
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48}) QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

void PicturesTest::each_gif_has_a_full_colour_table_and_no_transparency_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("interlaced");
    QTest::newRow("stop") << QStringLiteral(":/pictures/stop.gif") << QSize(331, 42) << true;
    QTest::newRow("start") << QStringLiteral(":/pictures/start.gif") << slideshow_size << false;
    for (int k = 0; k < slideshow_count; ++k) {
        const QString path = slideshow_path(k);
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path << slideshow_size << false;
    }
}

void PicturesTest::each_gif_has_a_full_colour_table_and_no_transparency() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, interlaced);
    // A missing file and a damaged one both end up as nullopt here and fail with the message
    // below.
    const std::optional<GifLayout> gif = gif_layout(contents(path));
    QVERIFY2(gif, "the blocks do not run through to the trailer");
    QCOMPARE(gif->signature, QByteArray("GIF89a"));
    QCOMPARE(gif->size, size);
    QCOMPARE(gif->global_colours, 256);
    QCOMPARE(gif->images, 1);
    QCOMPARE(gif->first_image_interlaced, interlaced);
    QVERIFY(!gif->transparent_colour);
}

void PicturesTest::the_stop_picture_leaves_the_face_showing_around_its_insects() {
    // The window masks this colour out so that the button face shows there.
    const QRgb mask_colour = qRgb(192, 255, 255);
    const QImage stop(QStringLiteral(":/pictures/stop.gif"));
    QVERIFY(!stop.isNull());
    qsizetype masked = 0;
    for (int y = 0; y < stop.height(); ++y) {
        for (int x = 0; x < stop.width(); ++x) masked += stop.pixel(x, y) == mask_colour;
    }
    const qsizetype all = qsizetype(stop.width()) * stop.height();
    // Of 331 × 42 = 13902 pixels, between 6952 and 13205 must have the mask colour.
    QVERIFY2(masked > all / 2, "the insects should stand on the face, not cover it");
    QVERIFY2(masked < all * 19 / 20, "there are hardly any insects");
    for (const QPoint corner : {QPoint(0, 0), QPoint(330, 0), QPoint(0, 41), QPoint(330, 41)}) {
        QCOMPARE(stop.pixel(corner), mask_colour);
    }
}

void PicturesTest::no_two_slideshow_pictures_are_alike() {
    QList<QImage> shown;
    for (int k = 0; k < slideshow_count; ++k) {
        // One common pixel format lets the comparison below rest on colours and not on the order
        // of each file's palette. A picture that failed to load stays null through the conversion
        // and is caught on the next line.
        shown << QImage(slideshow_path(k)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!shown.last().isNull(), qPrintable(slideshow_path(k)));
    }
    for (int a = 0; a < slideshow_count; ++a) {
        // Starting at a + 1 compares each pair once and no picture with itself: 741 pairs for 39
        // pictures.
        for (int b = a + 1; b < slideshow_count; ++b) {
            QVERIFY2(shown[a] != shown[b], qPrintable(QStringLiteral("%1 and %2 are the same picture")
                                                          .arg(QFileInfo(slideshow_path(a)).fileName(),
                                                               QFileInfo(slideshow_path(b)).fileName())));
        }
    }
}

// Supplies main() and the application object that the tests run under. The moc output is included
// after it because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
