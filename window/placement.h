#pragma once
// Where a top-level window first appears: its frame centred on the
// available area of its screen.

class QWidget;

/// Shows `window` with its frame, once the window manager has given it
/// one, centred on the available area of its screen.
void show_centred(QWidget& window);
