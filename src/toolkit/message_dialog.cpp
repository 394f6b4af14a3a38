// MessageDialog, the message box behind MessageDlg.
#include "toolkit/message_dialog.h"

#include "toolkit/application.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Ties a button to its object name, caption and modal result. The constructor walks the table to
// build the row from left to right, so Cancel and Yes asked for together still show Yes first.
struct ButtonInfo {
    TMsgDlgBtn button;
    const char *name;
    const char *caption;
    int result; // mrNone: the button does not close the box
};

// In the order the buttons stand in the box.
constexpr ButtonInfo kButtons[] = {
    {mbYes, "Yes", "&Yes", mrYes},          {mbNo, "No", "&No", mrNo},
    {mbOK, "OK", "OK", mrOk},               {mbCancel, "Cancel", "Cancel", mrCancel},
    {mbAbort, "Abort", "&Abort", mrAbort},  {mbRetry, "Retry", "&Retry", mrRetry},
    {mbIgnore, "Ignore", "&Ignore", mrIgnore}, {mbAll, "All", "&All", mrAll},
    {mbHelp, "Help", "&Help", mrNone},
};

} // namespace

// Gives the object name the constructor sets on that button; a value without a row in the table
// gives a null string.
QString MessageDialog::buttonName(TMsgDlgBtn b)
{
    for (const auto &info : kButtons)
        if (info.button == b)
            return QString::fromLatin1(info.name);
    return {};
}

QString MessageDialog::captionOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    case mtCustom: break;
    }
    return QString::fromStdString(applicationTitle());
}

MessageDialog::MessageDialog(const std::string &text, TMsgDlgType type,
                             TMsgDlgButtons buttons, int helpContext, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageDlg"));
    setWindowTitle(captionOf(type));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *top = new QHBoxLayout;
    // SP_CustomBase stands for no icon: mtCustom leaves it in place, and the box is then built
    // without the icon label.
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    switch (type) {
    case mtWarning: icon = QStyle::SP_MessageBoxWarning; break;
    case mtError: icon = QStyle::SP_MessageBoxCritical; break;
    case mtInformation: icon = QStyle::SP_MessageBoxInformation; break;
    case mtConfirmation: icon = QStyle::SP_MessageBoxQuestion; break;
    case mtCustom: break;
    }
    if (icon != QStyle::SP_CustomBase) {
        auto *iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("icon"));
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(extent, extent));
        iconLabel->setAlignment(Qt::AlignTop);
        top->addWidget(iconLabel);
    }
    auto *message = new QLabel(QString::fromStdString(text), this);
    message->setObjectName(QStringLiteral("message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    top->addWidget(message, 1);

    auto *row = new QHBoxLayout;
    row->addStretch();
    // Filled by position in kButtons but read below by TMsgDlgBtn value, so the table must list
    // the buttons in the order of that enum's values. A button that was not asked for stays
    // nullptr.
    QPushButton *made[std::size(kButtons)] = {};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        const ButtonInfo &info = kButtons[i];
        if (!(buttons & btn(info.button)))
            continue;
        auto *b = new QPushButton(QString::fromLatin1(info.caption), this);
        b->setObjectName(QString::fromLatin1(info.name));
        made[i] = b;
        row->addWidget(b);
        if (info.result != mrNone) {
            const int result = info.result;
            connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        } else {
            // Help shows the topic and leaves the question open.
            connect(b, &QPushButton::clicked, this,
                    [helpContext] { applicationHelp(helpContext); });
        }
    }
    row->addStretch();

    // Yes and No give Yes for Enter and No for Esc; Abort, Retry and Ignore give Retry for Enter
    // and nothing for Esc.
    m_default = made[mbOK] ? made[mbOK] : made[mbYes] ? made[mbYes] : made[mbRetry];
    m_escape = made[mbCancel] ? made[mbCancel] : made[mbNo] ? made[mbNo] : made[mbOK];
    if (m_default) {
        m_default->setDefault(true);
        // A push button in a dialog takes over Enter when it gets the focus. With Abort, Retry and
        // Ignore the focus would otherwise start on Abort, the first in the row.
        m_default->setFocus();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// QDialog comes through here when the frame is closed, so a box with Yes and No gives mrCancel
// that way, while Esc clicks No and gives mrNo.
void MessageDialog::reject() { done(mrCancel); }

// QDialog would answer Esc with reject. Clicking the Esc button instead gives that button's own
// result, and accepting the event even when there is no such button keeps the key from travelling
// on to the parent.
void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // With none of Cancel, No or OK offered, Esc does not close the box.
        if (m_escape)
            m_escape->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
