#include "runtime.h"

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QStringView>
#include <string_view>

#include "number_text.h"

namespace runtime {

namespace {

// Where the number of a box's text may start: past the blanks and the
// invisible marks (bidi isolates, joiners, soft hyphens, byte-order marks)
// that text copied from web pages, chats and PDFs carries.
qsizetype number_start(QStringView text) {
    qsizetype i = 0;
    while (i < text.size()) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format) break;
        i += length;
    }
    return i;
}

}  // namespace

double number_from_text(const QString& text) {
    const QByteArray rest = QStringView(text).sliced(number_start(text)).toUtf8();
    return calc::number_from_text(std::string_view(rest.constData(), static_cast<std::size_t>(rest.size())));
}

QString text_from_number(double number) {
    return QString::fromStdString(calc::text_from_number(number));
}

QColor windows_colour(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QString program_folder() { return QCoreApplication::applicationDirPath(); }

void end_program() { QCoreApplication::exit(0); }

}  // namespace runtime
