#include "platform_start.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::mutex held_lock;
std::vector<HeldMessage> held;
QtMessageHandler previous_handler = nullptr;

// The display a platform was to open, as the environment names it.
QString display_of(const QString& platform, const char* variable) {
    if (qEnvironmentVariableIsEmpty(variable)) {
        return QStringLiteral("(Qt platform \"%1\", %2 is not set)")
            .arg(platform, QLatin1StringView(variable));
    }
    return QStringLiteral("\"%1\" (Qt platform \"%2\")").arg(qEnvironmentVariable(variable), platform);
}

// Qt names each platform it tried in a message of its plugin loader;
// "find" there means the platform is not installed at all. A platform
// that loaded and then failed says why in the fatal message itself.
QString failure_line(const QString& fatal) {
    static const QRegularExpression tried(QStringLiteral("platform plugin \"([^\"]*)\""));
    QStringList names;
    QStringList attempts;
    const std::lock_guard guard(held_lock);
    for (const HeldMessage& message : held) {
        if (message.category != "qt.qpa.plugin") continue;
        const QRegularExpressionMatch match = tried.match(message.text);
        if (!match.hasMatch() || names.contains(match.captured(1))) continue;
        const QString name = match.captured(1);
        names.append(name);
        if (message.text.contains(QLatin1StringView("Could not find"))) {
            attempts.append(QStringLiteral("(no Qt platform \"%1\")").arg(name));
        } else if (name == QLatin1StringView("xcb")) {
            attempts.append(display_of(name, "DISPLAY"));
        } else if (name.startsWith(QLatin1StringView("wayland"))) {
            attempts.append(display_of(name, "WAYLAND_DISPLAY"));
        } else {
            attempts.append(QStringLiteral("(Qt platform \"%1\")").arg(name));
        }
    }
    if (attempts.isEmpty()) {
        const QString why = fatal.section(u'\n', 0, 0).trimmed();
        attempts.append(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                            ? QStringLiteral("(%1)").arg(why)
                            : QStringLiteral("(Qt platform \"%1\": %2)")
                                  .arg(qEnvironmentVariable("QT_QPA_PLATFORM"), why));
    }
    return QStringLiteral("mirevanta: cannot open the display ") +
           attempts.join(QLatin1StringView(" or "));
}

// QT_DEBUG_PLUGINS and QT_LOGGING_RULES are how a user asks Qt why it does
// not start: then its messages come before the one line, not instead of it.
bool diagnostics_asked() {
    return !qEnvironmentVariableIsEmpty("QT_DEBUG_PLUGINS") ||
           !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES");
}

QMessageLogContext context_of(const HeldMessage& message) {
    return QMessageLogContext(message.file.isNull() ? nullptr : message.file.constData(),
                              message.line,
                              message.function.isNull() ? nullptr : message.function.constData(),
                              message.category.isNull() ? nullptr : message.category.constData());
}

// Ends the program with status 1 and `line` as the last line on standard
// error. Also called from within the message handler, where Qt's output
// would not format them, so the held messages are formatted here.
[[noreturn]] void fail(const QString& line) {
    QByteArray out;
    if (diagnostics_asked()) {
        const std::lock_guard guard(held_lock);
        for (const HeldMessage& message : held)
            out += qFormatLogMessage(message.type, context_of(message), message.text).toLocal8Bit() + '\n';
    }
    out += line.toLocal8Bit() + '\n';
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stderr);
    std::fflush(stderr);
    _exit(1);
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt would abort once this returns; the held messages and this one
    // were its explanation of this failure, which the one line replaces.
    const QString line = type == QtFatalMsg ? failure_line(text) : QString();
    {
        const std::lock_guard guard(held_lock);
        held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                        QByteArray(context.category), text});
    }
    if (type == QtFatalMsg) fail(line);
}

}  // namespace

void watch_platform_start() {
    previous_handler = qInstallMessageHandler(hold);
}

void platform_started() {
    // A platform that starts without a screen (linuxfb without a frame
    // buffer) would abort at the window's creation.
    if (QGuiApplication::primaryScreen() == nullptr) {
        fail(QStringLiteral("mirevanta: no screen to show the window on (Qt platform \"%1\")")
                 .arg(QGuiApplication::platformName()));
    }
    qInstallMessageHandler(previous_handler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard guard(held_lock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages)
        qt_message_output(message.type, context_of(message), message.text);
}
