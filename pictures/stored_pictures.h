#pragma once
// The pictures compiled into the program, under the resource prefix
// ":/pictures". The slideshow pictures are not among them: the window reads
// those at run time from the program's folder.

#include <QStringList>

namespace pictures {

/// The resource path of every stored picture: the window's background, its
/// icon, the picture on the stop button and the first slideshow picture.
QStringList stored();

}  // namespace pictures
