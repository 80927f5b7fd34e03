// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/application/accessibility.h"

#include "runtime/form/calculatorwindow.h"
#include "runtime/messages/announcer.h"
#include "runtime/messages/messagebox.h"
#include "runtime/widgets/picturebox.h"
#include "runtime/widgets/quantitybox.h"
#include "runtime/widgets/quantityboxaccessible.h"

#include <QAccessible>

namespace runtime {
namespace {

// Goes by the object's type, not the class name: qobject_cast also matches subclasses, and gives
// null for anything else.
QAccessibleInterface* faceOf(const QString& /*className*/, QObject* object)
{
    if (auto* box = qobject_cast<QuantityBox*>(object))
        return quantityBoxInterface(*box);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return pictureBoxInterface(*picture);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return announcerInterface(*announcer);
    if (auto* window = qobject_cast<CalculatorWindow*>(object))
        return calculatorWindowInterface(*window);
    // Every object that matched no type above ends here, uncast. A null result from the factory
    // leaves the object to Qt's other factories.
    return messageBoxLabelInterface(object);
}

} // namespace

void installAccessibleInterfaces()
{
    // The initialiser of a local static runs once, even when threads meet here, so a repeated call
    // installs no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(faceOf);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace runtime
