// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/application/startup.h"

#include "runtime/application/accessibility.h"
#include "runtime/application/orderedinputapplication.h"
#include "runtime/form/calculatorwindow.h"
#include "runtime/messages/messagebox.h"
#include "runtime/platform/wayland.h"
#include "runtime/platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <QVersionNumber>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace runtime {
namespace {

// The program's name as the command line gave it, without its folder.
const char* programName(const char* argv0)
{
    const char* slash = std::strrchr(argv0, '/');
    return slash ? slash + 1 : argv0;
}

// Whether the screen has colours enough to paint on. On an 8-bit X screen Qt's painters
// cannot begin, and the first text cursor drawn crashes in QTextLayout::drawCursor
// (x11_test check_low_colour).
bool paintableScreen(const char* program)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= 15)
        return true;
    const QByteArray display = qEnvironmentVariableIsSet("DISPLAY") ? qgetenv("DISPLAY") : qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "%s: display %s has %d-bit colour; 15-bit or more is needed\n", program, display.constData(),
        screen->depth());
    return false;
}

// Opens each of descriptors 0, 1 and 2 that the starter left closed on /dev/null, before
// anything opens a file: the next descriptor opened would otherwise be a standard stream.
// With the X connection's socket as descriptor 2, Qt's first warning is written into the
// X stream, and the program waits for an answer that never comes (x11_test
// check_start_descriptors).
void openClosedStandardStreams()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != stream) {
            ::dup2(opened, stream);
            ::close(opened);
        }
    }
}

// Which window system the person asked for: QT_QPA_PLATFORM naming one platform (its
// options after a colon), or any, as Qt then tries what the session suggests.
enum class AskedPlatform { Any, X11, Wayland, Another };

AskedPlatform askedPlatform()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (asked.isEmpty() || asked.contains(';'))
        return AskedPlatform::Any;
    const QByteArray name = asked.split(':').constFirst();
    if (name == "xcb")
        return AskedPlatform::X11;
    if (name.startsWith("wayland"))
        return AskedPlatform::Wayland;
    return AskedPlatform::Another;
}

// What Qt says while it connects to the window system, held back until the window is up
// or Qt has given up. When it gives up, the program asks the displays of the platform asked
// for itself (any named in its environment when none was); if none answers, it says so in
// one line and ends with status 1: Qt's own account is an abort, with a core dump where
// dumps are on and advice to reinstall (x11_test check_no_display). When a display does
// answer, the failure is another, and Qt's own words stand. Only Qt's attempt can judge a
// display (one over ssh, a server that refuses), so the program asks only once Qt has
// failed: a normal start pays nothing (but a round trip on Qt 6.4's Wayland, for the mend
// below). Qt may speak from its Wayland thread, hence the lock.
class StartUpMessages {
public:
    explicit StartUpMessages(const char* program)
    {
        s_program = program;
        s_previous = qInstallMessageHandler(&StartUpMessages::hold);
    }

    // Once the window is up: what was held goes out as Qt would have put it.
    static void release()
    {
        const std::lock_guard lock(s_mutex);
        if (!s_previous)
            return;
        qInstallMessageHandler(s_previous);
        passHeld();
        s_previous = nullptr;
    }

    // Mends Qt 6.4's Wayland plug-in where its connection broke while it started and the
    // main thread comes to the window before the plug-in's own thread has ended the process
    // (below), as on a busy machine: the plug-in never learnt of a compositor, asks that
    // null one for the window's surface, and crashes (SIGSEGV in wl_proxy_get_version).
    // Before the window, on that release and on Wayland only, a display that does not
    // answer ends the start as that thread would; a working compositor costs one round
    // trip. The lock keeps that thread's own line from joining this one (wayland_test
    // check_failed_starts crashes without it, with the plug-in's thread held up).
    static void endIfWaylandBroke()
    {
        if (QLibraryInfo::version() >= QVersionNumber(6, 5) || QGuiApplication::platformName() != u"wayland")
            return;
        const std::lock_guard lock(s_mutex);
        const QByteArray name = qgetenv("WAYLAND_DISPLAY");
        if (!wayland::displayAnswers(name.isEmpty() ? QByteArrayLiteral("wayland-0") : name)) {
            sayWhyNoDisplay(AskedPlatform::Wayland);
            _exit(1);
        }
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
        const std::lock_guard lock(s_mutex);
        if (waylandEndsTheProcess(text)) {
            sayWhyNoDisplay(AskedPlatform::Wayland);
            _exit(1);
        }
        if (type != QtFatalMsg) {
            s_held.push_back({type, context.category, text});
            return;
        }
        const AskedPlatform platform = askedPlatform();
        if (platform != AskedPlatform::Another && !aDisplayAnswers(platform)) {
            sayWhyNoDisplay(platform);
            _exit(1);
        }
        passHeld();
        pass(type, context.category, text);
    }

    // Mends Qt 6.4's Wayland plug-in, which on a connection that breaks says so and ends the
    // process with _exit from its own thread, not through a fatal message: during start-up,
    // as with a socket that accepts and closes, nothing held would be said and the person
    // would get no line at all. (Qt 6.8 gives up on such a socket by a fatal message, which
    // the rest of this handler answers.) Acts only on that line of Qt's, before the window
    // is up (wayland_test check_failed_starts fails without it on Debian 12).
    static bool waylandEndsTheProcess(const QString& text)
    {
        return text.startsWith(QLatin1String("The Wayland connection broke"))
            || text.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
    }

    static bool aDisplayAnswers(AskedPlatform platform)
    {
        const QByteArray x11 = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const bool x11Answers = platform != AskedPlatform::Wayland && !x11.isEmpty() && x11::displayAnswers(x11);
        return x11Answers || (platform != AskedPlatform::X11 && !wayland.isEmpty() && wayland::displayAnswers(wayland));
    }

    // One line on what stood in the way: no display named, one that is not there, or one
    // whose server is there but refused the connection (libxcb has said why just before).
    static void sayWhyNoDisplay(AskedPlatform platform)
    {
        const QByteArray x11 = platform == AskedPlatform::Wayland ? QByteArray() : qgetenv("DISPLAY");
        const QByteArray wayland = platform == AskedPlatform::X11 ? QByteArray() : qgetenv("WAYLAND_DISPLAY");
        if (!x11.isEmpty() && x11::serverListens(x11))
            std::fprintf(stderr, "%s: display %s refused the connection\n", s_program, x11.constData());
        else if (!x11.isEmpty())
            std::fprintf(stderr, "%s: cannot connect to display %s\n", s_program, x11.constData());
        else if (!wayland.isEmpty())
            std::fprintf(stderr, "%s: cannot connect to the Wayland display %s\n", s_program, wayland.constData());
        else if (platform == AskedPlatform::Wayland)
            std::fprintf(stderr, "%s: cannot open a window: no Wayland display (WAYLAND_DISPLAY)\n", s_program);
        else if (platform == AskedPlatform::X11)
            std::fprintf(stderr, "%s: cannot open a window: no X display (DISPLAY)\n", s_program);
        else
            std::fprintf(stderr, "%s: cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY)\n", s_program);
    }

    static inline std::mutex s_mutex;
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<Held> s_held;
    static inline const char* s_program = "";
};

// Ends the program when its window is destroyed by another client (xdotool windowclose, a
// task manager): Qt would go on running with no window at all. Exiting the application
// also ends a message box's loop. A message box destroyed so counts as dismissed
// (dismissDestroyedBox).
class WindowDestroyedFilter : public QAbstractNativeEventFilter {
public:
    explicit WindowDestroyedFilter(const QWidget& window) : m_window(window) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const WId destroyed = x11::destroyedWindow(eventType, message);
        if (destroyed == 0)
            return false;
        if (destroyed == m_window.internalWinId()) {
            QCoreApplication::exit(0);
            return false;
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QDialog*>(top);
            if (box && box->internalWinId() == destroyed)
                dismissDestroyedBox(*box);
        }
        return false;
    }

private:
    const QWidget& m_window;
};

// Shows Qt's own texts, such as the boxes' context menu, in simplified Chinese like the
// programs' own, whatever the locale. The translations are embedded: no file is read.
void installQtTranslations(QCoreApplication& application)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/i18n/qtbase_zh_CN.qm")))
        QCoreApplication::installTranslator(translator);
}

// Draws Qt's own texts in a sans face made for simplified Chinese, where one is installed.
void useChineseInterfaceFace()
{
    // Qt's own texts (message boxes, the context menu, tooltips) in a sans face drawn for
    // simplified Chinese, the first of those Debian's Chinese desktops use that is here;
    // left to fontconfig, the Chinese in them falls back to whichever face has the glyphs,
    // often a thin Song face at these sizes, or a Japanese one under another locale. Latin
    // letters keep the desktop's face. The forms' own controls name their faces themselves.
    QFont font = QApplication::font();
    QStringList families{font.family()};
    for (const char* face : {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(face))) {
            families << QString::fromLatin1(face);
            break;
        }
    }
    font.setFamilies(families);
    QApplication::setFont(font);
}

} // namespace

void setUpApplication(QApplication& application, const CalculatorDescription& description)
{
    // The name only: a display name would be appended to every window title.
    QApplication::setApplicationName(QString::fromUtf8(description.title));
    installQtTranslations(application);
    useChineseInterfaceFace();
    // Before the window exists: Qt keeps the first interface it gives out for an object.
    installAccessibleInterfaces();
}

int startUp(const char* argv0, const CalculatorDescription& description, const char* desktopId)
{
    openClosedStandardStreams();
    // Qt would take options such as -style from the command line; the programs take none.
    // A write to a stderr that nobody reads any more (a launcher or a terminal gone) would
    // end the program at Qt's next warning; ignored, such a write fails quietly (x11_test
    // check_start_descriptors).
    std::signal(SIGPIPE, SIG_IGN);
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(argv0), nullptr};
    StartUpMessages startUpMessages(programName(argv0));
    OrderedInputApplication application(argc, argv);
    StartUpMessages::endIfWaylandBroke();
    if (!paintableScreen(programName(argv0))) {
        StartUpMessages::release();
        return 1;
    }
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    setUpApplication(application, description);

    CalculatorWindow window(description);
    WindowDestroyedFilter destroyed(window);
    application.installNativeEventFilter(&destroyed);
    window.show();
    // Held until the event loop first runs, by when Qt has asked its window system the
    // first questions of a start, from whichever thread.
    QMetaObject::invokeMethod(
        &application, [] { StartUpMessages::release(); }, Qt::QueuedConnection);
    return QApplication::exec();
}

} // namespace runtime
