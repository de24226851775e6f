#pragma once
// Reading a picture file for the slideshow: a file that cannot be read in
// full is refused rather than shown in part.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace runtime {

/// Files beyond this size are not read as pictures.
inline constexpr qint64 picture_file_limit = 64 * 1024 * 1024;

/// The picture of a file, or nothing when it cannot be read in full. A
/// failure is reported on standard error, naming the file.
std::optional<QImage> load_picture(const QString& path);

/// Whether GIF data runs through all its blocks to the trailer.
bool gif_complete(const QByteArray& data);

}  // namespace runtime
