#pragma once
// When no Qt platform can start (no display, a display with no server,
// an unknown platform), Qt reports it over several lines and aborts with a
// core dump. Between these two calls that becomes one line on standard
// error naming the display and platform, and exit status 1.

/// Call just before the QApplication is made.
void watch_platform_start();
/// Call once the QApplication is made: the messages held back while it
/// was made go out as usual, and Qt's own handling of messages returns.
void platform_started();
