// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>

namespace runtime {
namespace {

constexpr const char* kFormWindowProperty = "runtime_formWindow";

// Set while Qt's own interface of a box is asked for, so that the factory stays out of it.
bool g_askingForQtsOwn = false;

// A box as Qt exposes it, but with its text as one run of attributes. Qt's own reports a
// run of no length at every offset, and a screen reader that speaks a text run by run then
// drops its last character ("7" for 75).
class BoxInterface : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit BoxInterface(QAccessibleInterface* own)
        : m_own(own), m_ownText(own->textInterface()), m_ownId(QAccessible::uniqueId(own))
    {
    }

    // Qt's cache holds the box's own interface too, under its own id; it goes with this one,
    // unless the cache has let go of it already (at exit, when it empties in any order).
    ~BoxInterface() override
    {
        if (QAccessible::accessibleInterface(m_ownId) == m_own)
            QAccessible::deleteAccessibleInterface(m_ownId);
    }

    bool isValid() const override { return m_own->isValid(); }
    QObject* object() const override { return m_own->object(); }
    QWindow* window() const override { return m_own->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_own->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_own->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_own->childAt(x, y); }
    QAccessibleInterface* parent() const override { return m_own->parent(); }
    QAccessibleInterface* child(int index) const override { return m_own->child(index); }
    int childCount() const override { return m_own->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_own->indexOfChild(child); }
    QString text(QAccessible::Text t) const override { return m_own->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { m_own->setText(t, text); }
    QRect rect() const override { return m_own->rect(); }
    QAccessible::Role role() const override { return m_own->role(); }
    QAccessible::State state() const override { return m_own->state(); }
    QColor foregroundColor() const override { return m_own->foregroundColor(); }
    QColor backgroundColor() const override { return m_own->backgroundColor(); }
    void virtual_hook(int id, void* data) override { m_own->virtual_hook(id, data); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return m_own->interface_cast(type);
    }

    void selection(int index, int* start, int* end) const override { m_ownText->selection(index, start, end); }
    int selectionCount() const override { return m_ownText->selectionCount(); }
    void addSelection(int start, int end) override { m_ownText->addSelection(start, end); }
    void removeSelection(int index) override { m_ownText->removeSelection(index); }
    void setSelection(int index, int start, int end) override { m_ownText->setSelection(index, start, end); }
    int cursorPosition() const override { return m_ownText->cursorPosition(); }
    void setCursorPosition(int position) override { m_ownText->setCursorPosition(position); }
    QString text(int start, int end) const override { return m_ownText->text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return m_ownText->textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return m_ownText->textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return m_ownText->textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return m_ownText->characterCount(); }
    QRect characterRect(int offset) const override { return m_ownText->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return m_ownText->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { m_ownText->scrollToSubstring(start, end); }

    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QAccessibleInterface* m_own;
    QAccessibleTextInterface* m_ownText;
    QAccessible::Id m_ownId;
};

QAccessibleInterface* qtsOwnInterface(QObject* object)
{
    g_askingForQtsOwn = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
    g_askingForQtsOwn = false;
    return own;
}

// Qt asks with the class names of an object from the most derived one up.
QAccessibleInterface* formInterface(const QString& className, QObject* object)
{
    if (g_askingForQtsOwn || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("runtime::Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("runtime::PictureBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->isWindow() && widget->property(kFormWindowProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QLineEdit")) {
        QAccessibleInterface* own = qtsOwnInterface(object);
        Q_ASSERT(own && own->textInterface());
        return own ? new BoxInterface(own) : nullptr;
    }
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
    // Qt 6.8 has announcements of its own, which a screen reader speaks as they come,
    // wherever the focus is.
    QAccessibleAnnouncementEvent announcement(parentWidget(), text);
    QAccessible::updateAccessibility(&announcement);
#else
    // A notification that appears is spoken even away from the focus, and again each time.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace runtime
