// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/startup.h"

#include "runtime/window/accessibility.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QTranslator>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace runtime {
namespace {

// What Qt says while it connects to the window system, held back until it has one or has
// given up. When it gives up because no display answers, the program says so in one line
// and ends with status 1: Qt's own account is an abort, with a core dump where dumps are
// on and advice to reinstall. Any other failure keeps Qt's own words.
class StartUpMessages {
public:
    explicit StartUpMessages(const char* argv0)
    {
        const char* slash = std::strrchr(argv0, '/');
        s_program = slash ? slash + 1 : argv0;
        s_previous = qInstallMessageHandler(&StartUpMessages::hold);
    }

    // Once the application is made: what was held goes out as Qt would have put it.
    static void release()
    {
        if (!s_previous)
            return;
        qInstallMessageHandler(s_previous);
        passHeld();
        s_previous = nullptr;
    }

private:
    struct Held {
        QtMsgType type;
        const char* category; // Qt's categories are names with static storage
        QString text;
    };

    static void pass(QtMsgType type, const char* category, const QString& text)
    {
        const QMessageLogContext context(nullptr, 0, nullptr, category);
        s_previous(type, context, text);
    }

    static void passHeld()
    {
        for (const Held& message : s_held)
            pass(message.type, message.category, message.text);
        s_held.clear();
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.contains(QLatin1String("could not connect to display"))
            || text.contains(QLatin1String("Failed to create wl_display")))
            s_noDisplay = true;
        if (type != QtFatalMsg) {
            s_held.push_back({type, context.category, text});
            return;
        }
        if (s_noDisplay) {
            std::fprintf(stderr, "%s: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY)\n", s_program);
            _exit(1);
        }
        passHeld();
        pass(type, context.category, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<Held> s_held;
    static inline bool s_noDisplay = false;
    static inline const char* s_program = "";
};

// Ends the program when its window is destroyed by another client (xdotool windowclose, a
// task manager): Qt would go on running with no window at all. Exiting the application
// also ends a message box's loop.
class WindowDestroyedFilter : public QAbstractNativeEventFilter {
public:
    explicit WindowDestroyedFilter(const QWidget& window) : m_window(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        if (m_window.internalWinId() != 0 && destroyed->window == m_window.internalWinId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    const QWidget& m_window;
};

} // namespace

void installQtTranslations(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/i18n/qtbase_zh_CN.qm")))
        QCoreApplication::installTranslator(translator);
}

int startUp(const char* argv0, const Program& program, const std::function<std::unique_ptr<QWidget>()>& makeWindow)
{
    // Qt would take options such as -style from the command line; the programs take none.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(argv0), nullptr};
    StartUpMessages startUpMessages(argv0);
    QApplication application(argc, argv);
    StartUpMessages::release();
    // The name only: a display name would be appended to every window title.
    QApplication::setApplicationName(QString::fromUtf8(program.title));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    installQtTranslations(application);
    // Before the window exists: buildForm() installs them too, but only once the window's
    // own QWidget is made, and Qt keeps the first interface it gives out for an object.
    installAccessibleInterfaces();

    const std::unique_ptr<QWidget> window = makeWindow();
    WindowDestroyedFilter destroyed(*window);
    application.installNativeEventFilter(&destroyed);
    window->show();
    return QApplication::exec();
}

} // namespace runtime
