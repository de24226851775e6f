#pragma once
// When no Qt platform can start (no display, a display with no server,
// an unknown platform) or the one that starts has no screen, Qt reports it
// over several lines and aborts with a core dump. Between these two calls
// that becomes one line on standard error naming the cause and platform,
// and exit status 1; Qt's messages come before it only when the user asked
// for Qt's diagnostics (QT_DEBUG_PLUGINS, QT_LOGGING_RULES).

/// Call just before the QApplication is made.
void watch_platform_start();
/// Call once the QApplication is made: without a screen the program ends
/// here; otherwise the messages held back while it was made go out as
/// usual, and Qt's own handling of messages returns.
void platform_started();
