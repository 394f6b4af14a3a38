#pragma once
// The message box behind MessageDlg: captions by kind, the buttons in their fixed
// order, the default and Esc buttons, and the modal results.

#include "toolkit/dialogs.h"

#include <QDialog>
#include <QString>

class QPushButton;

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                  int helpContext, QWidget *parent = nullptr);

    // Object name of a button ("Yes", "No", "OK", ...), for finding it in the box.
    static QString buttonName(TMsgDlgBtn b);
    static QString captionOf(TMsgDlgType type);
    // The button Enter presses and the one Esc presses; nullptr when there is none.
    QPushButton *defaultButton() const { return m_default; }
    QPushButton *escapeButton() const { return m_escape; }

    // Closing by the frame (or anything else that rejects the box) gives mrCancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_default = nullptr;
    QPushButton *m_escape = nullptr;
};
