#pragma once
// For the window tests: what the program may write into a box.

#include <QString>
#include <bit>
#include <cstdint>
#include <string>

#include "number_text.h"
#include "rounding.h"

// Why the program must not have written this text into a box, or nothing.
inline QString fault_of_written(const QString& text) {
    if (text == u"errore") return {};
    if (text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive)) {
        return QStringLiteral("shows inf or nan");
    }
    const std::string s = text.toStdString();
    const double x = calc::number_from_text(s);
    if (calc::text_from_number(x) != s) return QStringLiteral("does not read back as itself");
    if (std::bit_cast<std::uint64_t>(calc::arrotonda(x).risultato) !=
        std::bit_cast<std::uint64_t>(x)) {
        return QStringLiteral("is not a rounded value");
    }
    return {};
}
