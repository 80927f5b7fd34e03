// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into a program by the Wayland test: holds up each of Qt's Wayland event threads
// for half a second as it names itself, so that the main thread always comes to the
// window first, as it does now and then on a busy machine. Qt's threads name themselves
// through prctl(PR_SET_NAME) from their own thread; every other call passes on unchanged.
#include <dlfcn.h>
#include <sys/prctl.h>

#include <chrono>
#include <cstdarg>
#include <cstring>
#include <thread>

extern "C" int prctl(int option, ...)
{
    va_list arguments;
    va_start(arguments, option);
    const auto second = va_arg(arguments, unsigned long);
    const auto third = va_arg(arguments, unsigned long);
    const auto fourth = va_arg(arguments, unsigned long);
    const auto fifth = va_arg(arguments, unsigned long);
    va_end(arguments);
    using Prctl = int (*)(int, ...);
    static const auto real = reinterpret_cast<Prctl>(dlsym(RTLD_NEXT, "prctl"));
    const char* name = option == PR_SET_NAME ? reinterpret_cast<const char*>(second) : nullptr;
    if (name && std::strncmp(name, "WaylandEventThr", 15) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return real(option, second, third, fourth, fifth);
}
