// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one source of the targets that make the precompiled header of Qt Widgets
// (use_precompiled_qt in ProjectTargets.cmake): they exist only to make it.
int main()
{
    return 0;
}
