#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace runtime {

// The whole life of a program: makes the application named `title` (the title of its
// message boxes), builds its one window with `makeWindow`, shows it where the window
// system puts new windows, and dispatches events until the window is closed. The command
// line is not read. Returns the exit status.
int startUp(const char* argv0, const char* title, const std::function<std::unique_ptr<QWidget>()>& makeWindow);

} // namespace runtime
