/*
 * Free functions that keep no state between calls, most of them thin wrappers over Qt or calc.
 * Loading a picture is the longest path: a check that fails sets a reason, and one shared exit
 * prints that reason and returns nothing. The file is read into memory whole, so the walk over the
 * GIF blocks and the Qt decoder work on the same bytes.
 */
#include "runtime.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cstdio>

#include "number_text.h"

namespace runtime {

double numero_da_testo(const QString& testo) {
    return calc::number_from_text(testo.toStdString());
}

QString testo_da_numero(double numero) {
    return QString::fromStdString(calc::text_from_number(numero));
}

QColor colore_windows(std::uint32_t valore) {
    // Red sits in the lowest byte, so 0x00FF8000 gives red 0, green 128 and blue 255. The top byte
    // is ignored.
    return QColor(static_cast<int>(valore & 0xFF), static_cast<int>((valore >> 8) & 0xFF),
                  static_cast<int>((valore >> 16) & 0xFF));
}

QString cartella_programma() { return QCoreApplication::applicationDirPath(); }

std::optional<QImage> carica_immagine(const QString& percorso) {
    QString motivo;
    const QFileInfo file(percorso);
    if (!file.isFile()) {
        motivo = QStringLiteral("not a readable file");
    } else if (file.size() > limite_file_immagine) {
        // Tested before the file is opened, so an oversized one is never read into memory. A file
        // of exactly the limit is accepted.
        motivo = QStringLiteral("larger than %1 bytes").arg(limite_file_immagine);
    } else {
        QFile sorgente(percorso);
        if (!sorgente.open(QIODevice::ReadOnly)) {
            motivo = sorgente.errorString();
        } else {
            const QByteArray dati = sorgente.readAll();
            // Qt's GIF decoder hands back what it has of a truncated file
            // without an error: check the file reaches its end first.
            if (dati.startsWith("GIF8") && !gif_completo(dati)) {
                motivo = QStringLiteral("the GIF data is incomplete");
            } else {
                QBuffer buffer;
                buffer.setData(dati);
                // The reader keeps a pointer to the buffer, so the buffer is declared first and
                // outlives it.
                QImageReader lettore(&buffer);
                QImage immagine;
                if (lettore.read(&immagine) && !immagine.isNull()) return immagine;
                motivo = lettore.errorString();
            }
        }
    }
    std::fprintf(stderr, "mirevanta: cannot show picture %s: %s\n", qUtf8Printable(percorso),
                 qUtf8Printable(motivo));
    return std::nullopt;
}

bool gif_completo(const QByteArray& dati) {
    const auto* p = reinterpret_cast<const unsigned char*>(dati.constData());
    const qsizetype n = dati.size();
    qsizetype i = 13;  // signature and logical screen descriptor
    // Also makes the read of p[10] below stay within the data.
    if (n < i || !dati.startsWith("GIF8")) return false;
    auto colour_table = [&](unsigned char packed) {
        // The top bit says a table follows, and the low three bits give its size: 0xF7 skips 3 *
        // 256 = 768 bytes.
        if (packed & 0x80) i += 3 * (qsizetype{1} << ((packed & 0x07) + 1));
    };
    // Data sub-blocks, each a length byte and that many bytes, up to an
    // empty one.
    auto sub_blocks = [&] {
        while (i < n) {
            const unsigned char length = p[i++];
            if (length == 0) return true;
            // This may jump past the end; the loop then stops and the block counts as cut short.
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
                // The ninth descriptor byte holds the flags of the image's own table, hence the
                // bounds check first.
                colour_table(p[i - 1]);
                ++i;
                if (!sub_blocks()) return false;
                break;
            default:
                return false;
        }
    }
    // The data ran out before a trailer.
    return false;
}

void termina_programma() { QCoreApplication::exit(0); }

}  // namespace runtime
