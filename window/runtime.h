#pragma once
// The few services of the platform that the window stands on: number
// conversions of a box's text, colours given as Windows colour values,
// the program's folder, picture loading and the end of the program.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace runtime {

/// A box's text as a number; never fails (see calc::number_from_text).
double numero_da_testo(const QString& testo);
/// The text of a number that reads back as the same number.
QString testo_da_numero(double numero);

/// A colour given as 0x00BBGGRR.
QColor colore_windows(std::uint32_t valore);

/// The folder that holds the program's real binary.
QString cartella_programma();

/// Files beyond this size are not read as pictures.
inline constexpr qint64 limite_file_immagine = 64 * 1024 * 1024;

/// The picture of a file, or nothing when it cannot be read in full. A
/// failure is reported on standard error, naming the file.
std::optional<QImage> carica_immagine(const QString& percorso);

/// Whether GIF data runs through all its blocks to the trailer.
bool gif_completo(const QByteArray& dati);

/// Ends the program: the event loop stops and no further event reaches
/// the window.
void termina_programma();

}  // namespace runtime
