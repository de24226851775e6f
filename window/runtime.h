#pragma once
// The few services of the platform that the window stands on: number
// conversions of a box's text, colours given as 0x00BBGGRR values,
// the program's folder and the end of the program. Picture files are read
// by picture_file.h.

#include <QColor>
#include <QString>
#include <cstdint>

namespace runtime {

/// A box's text as a number; never fails. Every Unicode White_Space and
/// format (Cf) character before the number is skipped; the rest is read by
/// calc::number_from_text.
double number_from_text(const QString& text);
/// The text of a number that reads back as the same number.
QString text_from_number(double number);

/// A colour given as 0x00BBGGRR.
QColor windows_colour(std::uint32_t value);

/// The folder that holds the program's real binary.
QString program_folder();

/// Ends the program: the event loop stops and no further event reaches
/// the window.
void end_program();

}  // namespace runtime
