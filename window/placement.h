#pragma once
// Where a top-level window first appears: its frame centred on the
// available area of its screen.

class QWidget;

/// Shows `window` with its frame centred on the available area of its
/// screen: placed there before it is mapped when the window manager tells
/// the frame beforehand (EWMH), moved there once it is framed otherwise.
void show_centred(QWidget& window);
