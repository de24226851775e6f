// Writes each image of the window's icon as a PNG, so the desktop's icon
// theme carries exactly the pictures the window shows.

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_icon OUTPUT_DIR\n");
        return 2;
    }
    QImageReader reader(QStringLiteral(":/pictures/icon.ico"));
    int written = 0;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) break;
        const QString path = QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(image.width());
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "export_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    if (written != 3) {
        std::fprintf(stderr, "export_icon: expected 3 icon images, found %d\n", written);
        return 1;
    }
    return 0;
}
