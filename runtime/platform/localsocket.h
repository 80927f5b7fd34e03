// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace runtime {

// Whether something accepts a connection on the local socket at `path`, in the file system
// or, `abstract`, in the abstract namespace. Nothing is sent.
bool localSocketAnswers(const QByteArray& path, bool abstract = false);

} // namespace runtime
