// The help window and its topic list as screen readers meet them.
#include "help/help_accessible.h"

#include "help/help_window.h"
#include "toolkit/application.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>

#include <vector>

namespace {

// One topic of the list. Its one action, the reader's default, opens the topic as
// Return or a double-click does.
class TopicAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The row is held as a number, not as an item, so the object describes whatever topic stands
    // at that row when it is asked.
    TopicAccessible(QListWidget *list, int row) : m_list(list), m_row(row) {}

    // False once the list is gone, which clears the QPointer, or has shrunk to m_row entries or
    // fewer. The methods that call item(m_row) check this first, as item() gives null for a row
    // out of range.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && isValid())
            return m_list->item(m_row)->text().trimmed();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualItemRect() answers in viewport coordinates while readers expect screen ones: a row
        // at (0, 40) in a viewport whose corner is at (300, 200) is reported at (300, 240), its
        // size unchanged.
        const QRect r = m_list->visualItemRect(m_list->item(m_row));
        return QRect(m_list->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = m_list->item(m_row)->isSelected();
        // Focus needs both the keyboard in the list and this row as the current one; selection is
        // reported apart from it.
        s.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
        s.invisible = !m_list->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action base is a separate subobject, so returning plain "this" as
        // void * would hand Qt the wrong address.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString &action) const override
    {
        //: What screen readers call the action of a help topic's row
        return action == pressAction() ? QCoreApplication::translate("TForm2", "Open topic")
                                       : QAccessibleActionInterface::localizedActionName(action);
    }
    QString localizedActionDescription(const QString &action) const override
    {
        return localizedActionName(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        auto *form = m_list ? qobject_cast<TForm2 *>(m_list->window()) : nullptr;
        if (action != pressAction() || !form || !isValid())
            return;
        // The handler is called without a row, so the row must be made current first to tell which
        // topic was asked for.
        m_list->setCurrentRow(m_row);
        runHandler([form] { form->ListBox1DblClick(); });
    }

private:
    QPointer<QListWidget> m_list;
    int m_row;
};

// The topic list: its rows are its children, in the order a reader's focus and
// selection events number them.
class TopicListAccessible : public QAccessibleWidget {
public:
    explicit TopicListAccessible(QListWidget *list) : QAccessibleWidget(list, QAccessible::List) {}
    ~TopicListAccessible() override
    {
        // Registering a row gave it to Qt's cache, and with no QObject behind it nothing else
        // removes it when the list's interface goes. Rows never asked for still hold 0.
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= list()->count())
            return nullptr;
        // Made once a row and kept in Qt's cache, so that a reader meets the same
        // topic every time it asks.
        if (std::size_t(index) >= m_ids.size())
            m_ids.resize(std::size_t(list()->count()), 0);
        // An id of 0 means not made yet. With 12 topics, child(3) makes 12 slots and fills one; if
        // the list grows to 15, child(13) extends them and keeps the ids already given.
        if (!m_ids[std::size_t(index)])
            m_ids[std::size_t(index)] = QAccessible::registerAccessibleInterface(new TopicAccessible(list(), index));
        return QAccessible::accessibleInterface(m_ids[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Comparing pointers works only because child() returns the same cached object each time.
        // The search also creates the rows it passes.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The reverse of the mapping in a row's rect(): screen to viewport, which indexAt()
        // expects. A point below the last row gives an invalid index and so null.
        const QPoint p = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(p);
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    QListWidget *list() const { return static_cast<QListWidget *>(widget()); }
    // Mutable because child() is const yet fills it on demand; indexed by row.
    mutable std::vector<QAccessible::Id> m_ids;
};

} // namespace

// Null means "not ours" and leaves the object to Qt's other factories and its defaults. The caller
// owns what is returned.
QAccessibleInterface *helpWindowAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A plain widget would be read as a filler, a mere part of something else.
    if (className == QLatin1String("TForm2"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Only a list whose direct parent is the help window is taken; putting a container between
    // them would lose the topic rows' action.
    if (className == QLatin1String("QListWidget") && qobject_cast<TForm2 *>(widget->parentWidget()))
        return new TopicListAccessible(static_cast<QListWidget *>(widget));
    return nullptr;
}
