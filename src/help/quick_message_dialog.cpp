// TQMDlg, the quick message dialog component.
#include "help/quick_message_dialog.h"

TQMDlg::TQMDlg(QObject *owner) : QObject(owner) {}

TMsgDlgButtons TQMDlg::buttonSet() const
{
    // Each flag adds its own bit, so the order of the tests does not affect the result. With the
    // default properties only OK is set.
    TMsgDlgButtons set = 0;
    if (m_qYes)
        set |= btn(mbYes);
    if (m_qNo)
        set |= btn(mbNo);
    if (m_qOK)
        set |= btn(mbOK);
    if (m_qCancel)
        set |= btn(mbCancel);
    // Help stands last in the box although its property comes before Abort.
    if (m_qHelp)
        set |= btn(mbHelp);
    if (m_qAbort)
        set |= btn(mbAbort);
    if (m_qRetry)
        set |= btn(mbRetry);
    if (m_qIgnore)
        set |= btn(mbIgnore);
    if (m_qAll)
        set |= btn(mbAll);
    return set;
}

// The numbers follow the order of the button properties, leaving out Help, which has no case here:
// Yes is 0, Cancel 3, All 7.
std::uint8_t TQMDlg::translateModalResult(int modalResult)
{
    switch (modalResult) {
    case mrOk: return 2;
    case mrCancel: return 3;
    case mrAbort: return 4;
    case mrRetry: return 5;
    case mrIgnore: return 6;
    case mrYes: return 0;
    case mrNo: return 1;
    case mrAll: return 7;
    default: return kUnknownResult;
    }
}

std::uint8_t TQMDlg::Execute()
{
    // The set is built anew at each call, so a property changed between two calls counts in the
    // next box.
    return translateModalResult(MessageDlg(m_msg, m_msgtype, buttonSet(), m_helpCtx));
}
