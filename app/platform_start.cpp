#include "platform_start.h"

#include <QByteArray>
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

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort once this returns; the held messages were its
        // explanation of this failure, which the one line replaces.
        const QByteArray line = failure_line(text).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        _exit(1);
    }
    const std::lock_guard guard(held_lock);
    held.push_back({type, QByteArray(context.file), context.line, QByteArray(context.function),
                    QByteArray(context.category), text});
}

}  // namespace

void watch_platform_start() {
    previous_handler = qInstallMessageHandler(hold);
}

void platform_started() {
    qInstallMessageHandler(previous_handler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard guard(held_lock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(),
                                         message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
