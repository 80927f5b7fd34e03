// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/accessibility.h"

#include "runtime/window/quantitybox.h"
#include "runtime/window/quantityboxaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>

namespace runtime {
namespace {

constexpr const char* kFormWindowProperty = "runtime_formWindow";

// A widget a screen reader is not to read, as its words reach it another way: present, but
// never showing.
class UnreadWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// Qt asks with the class names of an object from the most derived one up.
QAccessibleInterface* formInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The text of every message box (its label's name in Qt), which the box's description
    // carries instead: Orca 48 (Debian 13) reads an alert's labels only if they have three
    // words or more, which a Chinese sentence, without blanks, has not, and Orca 43
    // (Debian 12) reads the label and the description both: the screen-reader test hears the
    // text once on each, and twice on Debian 12 with the label read. Asked for as the label
    // is made, when it has its name and no parent yet.
    if (object->objectName() == QLatin1String("qt_msgbox_label"))
        return new UnreadWidget(widget, QAccessible::StaticText);
    if (className == QLatin1String("runtime::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("runtime::PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->isWindow() && widget->property(kFormWindowProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("runtime::QuantityBox"))
        return quantityBoxInterface(static_cast<QuantityBox&>(*widget));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void exposeAsWindow(QWidget& window)
{
    window.setProperty(kFormWindowProperty, true);
}

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& text)
{
    setAccessibleName(text); // what it says, also to a test
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 has announcements of its own (QAccessibleAnnouncementEvent, which Qt 6.4
    // lacks), which a screen reader speaks as they come, wherever the focus is.
    QAccessibleAnnouncementEvent announcement(parentWidget(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    // A notification that appears is spoken even away from the focus, and again each time.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace runtime
