#include "picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

namespace runtime {

std::optional<QImage> load_picture(const QString& path) {
    QString reason;
    const QFileInfo file(path);
    if (!file.isFile()) {
        reason = QStringLiteral("not a readable file");
    } else if (file.size() > picture_file_limit) {
        reason = QStringLiteral("larger than %1 bytes").arg(picture_file_limit);
    } else {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            reason = source.errorString();
        } else {
            const QByteArray data = source.readAll();
            // Qt's GIF decoder hands back what it has of a truncated file
            // without an error: check the file reaches its end first.
            if (data.startsWith("GIF8") && !gif_complete(data)) {
                reason = QStringLiteral("the GIF data is incomplete");
            } else {
                QBuffer buffer;
                buffer.setData(data);
                QImageReader reader(&buffer);
                QImage picture;
                if (reader.read(&picture) && !picture.isNull()) return picture;
                reason = reader.errorString();
            }
        }
    }
    std::fprintf(stderr, "mirevanta: cannot show picture %s: %s\n", qUtf8Printable(path),
                 qUtf8Printable(reason));
    return std::nullopt;
}

bool gif_complete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 13;  // signature and logical screen descriptor
    if (n < i || !data.startsWith("GIF8")) return false;
    auto colour_table = [&](unsigned char packed) {
        if (packed & 0x80) i += 3 * (qsizetype{1} << ((packed & 0x07) + 1));
    };
    // Data sub-blocks, each a length byte and that many bytes, up to an
    // empty one.
    auto sub_blocks = [&] {
        while (i < n) {
            const unsigned char length = p[i++];
            if (length == 0) return true;
            i += length;
        }
        return false;
    };
    colour_table(p[10]);
    while (i < n) {
        switch (p[i++]) {
            case 0x3B:  // trailer
                return true;
            case 0x21:  // extension: label, then sub-blocks
                ++i;
                if (!sub_blocks()) return false;
                break;
            case 0x2C:  // image: descriptor, colour table, LZW code size, data
                if (i + 9 > n) return false;
                i += 9;
                colour_table(p[i - 1]);
                ++i;
                if (!sub_blocks()) return false;
                break;
            default:
                return false;
        }
    }
    return false;
}

}  // namespace runtime
