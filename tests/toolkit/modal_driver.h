#pragma once
// Runs a modal dialog to its end while a timer plays the user: the action gets the
// active modal widget once the dialog's event loop runs. A dialog the action leaves
// open is closed after a while with `stuckResult`, so a fault fails a test instead of
// hanging it.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

constexpr int kStuckResult = -99;

template <typename Dialog>
void whenModal(std::function<void(Dialog *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        action(d);
    });
    QTimer::singleShot(5000, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->done(kStuckResult);
    });
}
