#pragma once
// Every modal service the program uses goes through DialogService, so that tests
// can answer them with a script and run unattended.

#include "toolkit/graphics.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
using enum TMsgDlgType;

// In the order the buttons appear in the box.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbHelp };
using TMsgDlgButtons = std::uint16_t; // bit (1 << TMsgDlgBtn)
constexpr TMsgDlgButtons btn(TMsgDlgBtn b) { return TMsgDlgButtons(1u << b); }
constexpr TMsgDlgButtons mbYesNo = btn(mbYes) | btn(mbNo);
constexpr TMsgDlgButtons mbOKCancel = btn(mbOK) | btn(mbCancel);

// Modal results.
constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
              mrYes = 6, mrNo = 7, mrAll = 8;

using TCustomColors = std::array<TColor, 16>;

class DialogService {
public:
    virtual ~DialogService() = default;
    // The message box; gives the modal result of the button pressed.
    virtual int messageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
                           int helpContext) = 0;
    // The colour picker, opened on `color`, its title `title` (the picker's own when
    // empty). True and `color` set when confirmed; `custom` holds the 16 custom colours
    // and keeps the user's changes either way.
    virtual bool chooseColor(TColor &color, TCustomColors &custom, const std::string &title) = 0;
    // The font picker with effects (underline, strike-out, colour). True and `font`
    // set when confirmed; untouched on cancel.
    virtual bool chooseFont(TFont &font) = 0;
    // The application's error box: stop icon, one OK button.
    virtual void errorBox(const std::string &caption, const std::string &text) = 0;
    // A one-line text prompt, opened on `text`: true and `text` set when confirmed,
    // untouched on cancel. `prompt` may hold a line about a previous try.
    virtual bool askText(const std::string &title, const std::string &prompt, std::string &text) = 0;
};

// The service in use: the real dialogs unless a test installed another.
DialogService &dialogService();
// Installs a service (not owned); nullptr goes back to the real dialogs.
void setDialogService(DialogService *service);

int MessageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons,
               int helpContext);

// Where the Help button of a message box hands its help context.
void setApplicationHelp(std::function<void(int helpContext)> handler);
void applicationHelp(int helpContext);
