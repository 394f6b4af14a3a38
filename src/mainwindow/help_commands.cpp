// The main window's Help menu and the creation of the help window.
#include "help/help_window.h"
#include "mainwindow/main_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

// Both commands act on the help window and on the main window it belongs to,
// whichever window received the command.

void TForm1::HelpIndex1Click()
{
    if (!Form2)
        return;
    // Read before the help window takes the keyboard.
    Form2->setReturnFocus(Form2->mainWindow()->focusWidget());
    showWindow(Form2);
    Form2->mainWindow()->hide();
    Form2->Memo1->hide();
    Form2->ListBox1->show();
    // The keyboard starts where the eye does: on the topics, or on the text.
    Form2->ListBox1->setFocus(Qt::OtherFocusReason);
}

void TForm1::About1Click()
{
    if (!Form2)
        return;
    // Read before the help window takes the keyboard.
    Form2->setReturnFocus(Form2->mainWindow()->focusWidget());
    showWindow(Form2);
    Form2->mainWindow()->hide();
    Form2->Memo1->show();
    Form2->ListBox1->hide();
    Form2->Memo1->setFocus(Qt::OtherFocusReason);
    Form2->LoadMemoFromFile(Form2->aboutFile());
}

void CreateHelpWindow(TForm1 *mainWindow)
{
    delete Form2;
    Form2 = new TForm2(mainWindow, mainWindow->helpFolder());
    // A top-level window of its own (so that hiding the main window leaves it
    // up), which lives exactly as long as the main window.
    QObject::connect(mainWindow, &QObject::destroyed, [form = QPointer<TForm2>(Form2)] {
        if (Form2 == form)
            Form2 = nullptr;
        delete form.data();
    });
}
