// The picture that each "CALCOLA" press shows, read from the program's
// folder, and what a missing or broken picture does.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <unistd.h>

#include "form1.h"
#include "picture_file.h"

namespace {

// Two images compare equal only if their formats match too, and a picture that went through a
// QPixmap need not keep the format its file was decoded to, so both sides of each comparison are
// first brought to ARGB32.
QImage normalised(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Collects what is written to standard error while it lives.
class StderrCapture {
public:
    // The flush sends text already buffered to the old target. Descriptor 2 itself is then
    // redirected, so output that bypasses the stdio buffer is caught as well.
    StderrCapture() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file_);
    }
    // Ends the capture before reading. Descriptor 2 shares its file offset with file_, which
    // therefore stands at the end of what was written until the rewind.
    QString text() {
        restore();
        std::rewind(file_);
        QByteArray bytes;
        char chunk[4096];
        while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file_)) bytes.append(chunk, static_cast<qsizetype>(n));
        return QString::fromUtf8(bytes);
    }
    // A copy would close the same file and saved descriptor a second time.
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    // Runs from both text() and the destructor; saved_ at -1 marks the work as done. The flush
    // must come before dup2, or buffered text would land on the real standard error instead of in
    // the file.
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

}  // namespace

// Each test function, and each data row, gets a fresh form and its own folder of pictures, so a
// test may delete or damage files freely. Tests click a panel's button through press(), then
// compare the pixmap in Image1 with the file decoded again from that folder.
class SlideshowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    // Declared after folder_ and so destroyed before it, because the form's folder callback reads
    // folder_.
    std::unique_ptr<Form1> form_;

    QString picture_path(int k) const { return folder_->filePath(QStringLiteral("A%1.gif").arg(k, 2, 10, QLatin1Char('0'))); }
    QLabel* image() { return form_->findChild<QLabel*>(QStringLiteral("Image1")); }
    QImage shown() { return normalised(image()->pixmap().toImage()); }
    // Decodes the file as it is at the time of the call, so a replaced file gives its new picture.
    QImage picture(int k) const { return normalised(QImage(picture_path(k))); }
    void press(int panel) {
        QTest::mouseClick(form_->findChild<QAbstractButton*>(QStringLiteral("Command%1").arg(panel)), Qt::LeftButton);
    }

private slots:
    void init();
    void cleanup();
    void presses_step_through_the_cycle_of_39();
    void only_calcola_presses_advance_it();
    void a_press_that_ends_in_errore_still_advances();
    void a_replaced_file_shows_its_new_content();
    void the_image_keeps_its_corner_and_takes_the_picture_size();
    void a_folder_text_ending_in_a_separator_still_works();
    void an_unreadable_picture_leaves_the_image_data();
    void an_unreadable_picture_leaves_the_image();
};

void SlideshowTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    const QDir source(QStringLiteral(SLIDESHOW_DIR));
    for (int k = 0; k <= 38; ++k) {
        const QString name = QStringLiteral("A%1.gif").arg(k, 2, 10, QLatin1Char('0'));
        QVERIFY(QFile::copy(source.filePath(name), folder_->filePath(name)));
    }
    form_ = std::make_unique<Form1>([this] { return folder_->path(); });
    form_->show();
}

void SlideshowTest::cleanup() {
    form_.reset();
    folder_.reset();
}

void SlideshowTest::presses_step_through_the_cycle_of_39() {
    const QImage start = shown();
    QCOMPARE(start.size(), QSize(173, 136));
    // The four buttons share one position.
    for (int p = 1; p <= 40; ++p) {
        press(p % 4 + 1);
        // The first press shows picture 1; picture 0 comes up only at press 39 (39 % 39 = 0), and
        // press 40 is back at 1.
        const int k = p % 39;
        // The counter has no value before the first press; -1 makes that case fail the comparison,
        // as no position is negative.
        QCOMPARE(form_->contatore().value_or(-1), k);
        if (p == 1 || p == 2 || p == 38 || p == 39 || p == 40) {
            QVERIFY2(shown() == picture(k), qPrintable(QStringLiteral("press %1").arg(p)));
        }
        QVERIFY(shown() != start);
    }
}

void SlideshowTest::only_calcola_presses_advance_it() {
    const QImage start = shown();
    auto* mw = form_->findChild<QLineEdit*>(QStringLiteral("Text3"));
    mw->selectAll();
    QTest::keyClicks(mw, QStringLiteral("12"));
    QTest::mouseClick(form_->findChild<QAbstractButton*>(QStringLiteral("Option2_3")), Qt::LeftButton);
    QTest::mouseClick(form_->findChild<QAbstractButton*>(QStringLiteral("Option3_1")), Qt::LeftButton);
    QVERIFY(!form_->contatore().has_value());
    QVERIFY(shown() == start);
    press(1);
    QCOMPARE(form_->contatore().value_or(-1), 1);
}

void SlideshowTest::a_press_that_ends_in_errore_still_advances() {
    auto* volume = form_->findChild<QLineEdit*>(QStringLiteral("Text2"));
    volume->setText(QStringLiteral("0"));
    press(1);
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("errore"));
    QCOMPARE(form_->contatore().value_or(-1), 1);
    QVERIFY(shown() == picture(1));
}

void SlideshowTest::a_replaced_file_shows_its_new_content() {
    press(4);
    QVERIFY(shown() == picture(1));
    QVERIFY(QFile::remove(picture_path(1)));
    QVERIFY(QFile::copy(QStringLiteral(SLIDESHOW_DIR "/A07.gif"), picture_path(1)));
    // 39 more presses bring the cycle round to position 1 (40 % 39), where the new content appears
    // only if the file is read again.
    for (int p = 2; p <= 40; ++p) press(4);
    QCOMPARE(form_->contatore().value_or(-1), 1);
    QVERIFY(shown() == normalised(QImage(QStringLiteral(SLIDESHOW_DIR "/A07.gif"))));
}

void SlideshowTest::the_image_keeps_its_corner_and_takes_the_picture_size() {
    QVERIFY(QFile::remove(picture_path(2)));
    QVERIFY(QFile::copy(QStringLiteral(":/pictures/stop.gif"), picture_path(2)));
    press(1);
    QCOMPARE(image()->geometry(), QRect(371, 175, 175, 138));
    press(1);
    QCOMPARE(image()->geometry(), QRect(371, 175, 333, 44));
    press(1);
    QCOMPARE(image()->geometry(), QRect(371, 175, 175, 138));
}

void SlideshowTest::a_folder_text_ending_in_a_separator_still_works() {
    // The new form is built before the assignment destroys the one from init(), so its counter
    // starts without a value and the next press shows picture 1.
    form_ = std::make_unique<Form1>([this] { return folder_->path() + QLatin1Char('/'); });
    form_->show();
    press(2);
    QVERIFY(shown() == picture(1));
}

void SlideshowTest::an_unreadable_picture_leaves_the_image_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"missing", "truncated", "header only", "not a picture", "a folder",
                             "empty", "too large", "huge dimensions"}) {
        QTest::newRow(kind) << QString::fromLatin1(kind);
    }
}

// Picture 2 is damaged, so the first press shows a good picture, the second meets the bad file and
// the third must go on to picture 3. For "missing", no branch below applies and the file simply
// stays removed.
void SlideshowTest::an_unreadable_picture_leaves_the_image() {
    QFETCH(QString, kind);
    const QString path = picture_path(2);
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray good = source.readAll();
    source.close();
    QVERIFY(QFile::remove(path));
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (kind == u"truncated") write(good.left(good.size() * 2 / 3));
    if (kind == u"header only") write(good.left(30));
    if (kind == u"not a picture") write(QByteArray("GIF89a") + QByteArray(4000, 'x'));
    if (kind == u"a folder") QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("A02.gif")));
    if (kind == u"empty") write({});
    if (kind == u"too large") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte over the limit; resize sets the length without any content being written.
        QVERIFY(file.resize(runtime::picture_file_limit + 1));
    }
    if (kind == u"huge dimensions") {
        // A whole, valid file whose screen claims 65535 × 65535 pixels.
        QByteArray huge = good;
        // Bytes 6 to 9 of a GIF hold the screen's width and height, two bytes each.
        huge[6] = huge[7] = huge[8] = huge[9] = char(0xFF);
        // The low three bits of byte 10 give the colour table's size: a value of 7 means 2^8
        // entries of 3 bytes, 768 in all. With the 13 bytes before the table, the next block then
        // starts at 781.
        const qsizetype table = 3 * (qsizetype{1} << ((static_cast<unsigned char>(good[10]) & 7) + 1));
        const qsizetype descriptor = 13 + table;
        // 0x2C opens an image descriptor, whose width and height lie at offsets 5 to 8. If another
        // kind of block comes first, only the screen size is changed.
        if (huge[descriptor] == char(0x2C)) {
            huge[descriptor + 5] = huge[descriptor + 6] = huge[descriptor + 7] = huge[descriptor + 8] = char(0xFF);
        }
        write(huge);
    }

    // Done before the capture starts, so that only output from the press on the bad file is
    // counted.
    press(3);
    const QImage first = shown();
    QVERIFY(first == picture(1));
    QString errors;
    {
        StderrCapture capture;
        press(3);
        errors = capture.text();
    }
    // Left as it was, the position stepped, and the panel still computed.
    QCOMPARE(form_->contatore().value_or(-1), 2);
    QVERIFY(shown() == first);
    QCOMPARE(form_->record().ultimo_calcolo, calc::Quantity::mw);
    // Exactly one line is allowed, so an extra warning from the image decoder would fail here too.
    QCOMPARE(errors.count(u'\n'), 1);
    QVERIFY2(errors.contains(path), qPrintable(errors));
    // The bad position is passed over, not tried again.
    press(3);
    QVERIFY(shown() == picture(3));
}

QTEST_MAIN(SlideshowTest)
#include "slideshow_test.moc"
