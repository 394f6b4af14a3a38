#pragma once
// What screen readers meet in the help window: a window, and a list of topics each
// of which opens with the reader's default action.

class QAccessibleInterface;
class QObject;
class QString;

// The accessibility factory for the help window and its topic list; installed once
// by the first help window.
QAccessibleInterface *helpWindowAccessible(const QString &className, QObject *object);
