// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/startup.h"

#include "runtime/window/accessibility.h"

#include <QApplication>
#include <QTranslator>

namespace runtime {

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
    QApplication application(argc, argv);
    // The name only: a display name would be appended to every window title.
    QApplication::setApplicationName(QString::fromUtf8(program.title));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
    installQtTranslations(application);
    installAccessibleInterfaces();

    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    return QApplication::exec();
}

} // namespace runtime
