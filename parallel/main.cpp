// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallel/calvorn.h"

#include "runtime/application/startup.h"

int main(int, char** argv)
{
    return runtime::startUp(argv[0], tessel::Calvorn, APPLICATION_ID);
}
