#include "runtime.h"

#include <QCoreApplication>

#include "number_text.h"

namespace runtime {

double number_from_text(const QString& text) {
    return calc::number_from_text(text.toStdString());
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
