#pragma once
// TQMDlg, the quick message dialog component.
//
// A message box packed into one component: set the message, its kind, the help
// context and which buttons to offer, then Execute shows the box and tells which
// button closed it, numbered 0 (Yes) to 7 (All) in the order the buttons stand.

#include "toolkit/dialogs.h"

#include <QObject>

#include <cstdint>
#include <string>

class TQMDlg : public QObject {
    Q_OBJECT
    // In this order they are listed and stored.
    Q_PROPERTY(int HelpCtx READ HelpCtx WRITE SetHelpCtx)
    Q_PROPERTY(std::string Msg READ Msg WRITE SetMsg)
    Q_PROPERTY(TMsgDlgType Msgtype READ Msgtype WRITE SetMsgtype)
    Q_PROPERTY(bool QYes READ QYes WRITE SetQYes)
    Q_PROPERTY(bool QNo READ QNo WRITE SetQNo)
    Q_PROPERTY(bool QOK READ QOK WRITE SetQOK)
    Q_PROPERTY(bool QCancel READ QCancel WRITE SetQCancel)
    Q_PROPERTY(bool QHelp READ QHelp WRITE SetQHelp)
    Q_PROPERTY(bool QAbort READ QAbort WRITE SetQAbort)
    Q_PROPERTY(bool QRetry READ QRetry WRITE SetQRetry)
    Q_PROPERTY(bool QIgnore READ QIgnore WRITE SetQIgnore)
    Q_PROPERTY(bool QAll READ QAll WRITE SetQAll)

public:
    // What Execute gives for a modal result the box never produces.
    static constexpr std::uint8_t kUnknownResult = 255;

    explicit TQMDlg(QObject *owner);

    // Shows the box modally; the button that closed it (see above). Closing the box
    // by its frame counts as Cancel (3). Errors of the box pass to the caller.
    std::uint8_t Execute();

    // The component's number for a modal result.
    static std::uint8_t translateModalResult(int modalResult);
    // The buttons the properties ask for.
    TMsgDlgButtons buttonSet() const;

    std::int32_t HelpCtx() const { return m_helpCtx; }
    void SetHelpCtx(std::int32_t v) { m_helpCtx = v; }
    const std::string &Msg() const { return m_msg; }
    void SetMsg(const std::string &v) { m_msg = v; }
    TMsgDlgType Msgtype() const { return m_msgtype; }
    void SetMsgtype(TMsgDlgType v) { m_msgtype = v; }
    bool QYes() const { return m_qYes; }
    void SetQYes(bool v) { m_qYes = v; }
    bool QNo() const { return m_qNo; }
    void SetQNo(bool v) { m_qNo = v; }
    bool QOK() const { return m_qOK; }
    void SetQOK(bool v) { m_qOK = v; }
    bool QCancel() const { return m_qCancel; }
    void SetQCancel(bool v) { m_qCancel = v; }
    bool QHelp() const { return m_qHelp; }
    void SetQHelp(bool v) { m_qHelp = v; }
    bool QAbort() const { return m_qAbort; }
    void SetQAbort(bool v) { m_qAbort = v; }
    bool QRetry() const { return m_qRetry; }
    void SetQRetry(bool v) { m_qRetry = v; }
    bool QIgnore() const { return m_qIgnore; }
    void SetQIgnore(bool v) { m_qIgnore = v; }
    bool QAll() const { return m_qAll; }
    void SetQAll(bool v) { m_qAll = v; }

private:
    bool m_qYes = false;
    bool m_qNo = false;
    bool m_qOK = true;
    bool m_qCancel = false;
    bool m_qHelp = false;
    bool m_qAbort = false;
    bool m_qRetry = false;
    bool m_qIgnore = false;
    bool m_qAll = false;
    TMsgDlgType m_msgtype = mtInformation;
    std::string m_msg = "Quick MessageDialog";
    std::int32_t m_helpCtx = 0;
};
