#pragma once
// TscolorDialog, the colour dialog that keeps the user's colour in a file.
//
// A colour picker that remembers its choice in a 4-byte file, so that a colour the
// user confirmed survives a restart. The caller chooses the file through Path and
// Filename and applies the colour itself.

#include "appearance/persisted_dialog.h"
#include "toolkit/dialogs.h"
#include "toolkit/graphics.h"

#include <optional>
#include <string>

// The buffer of all colour-file traffic, shared by every TscolorDialog for the run.
// It only ever holds a colour that was read whole or confirmed in a picker.
extern TColor ColorRecord;

class TscolorDialog : public PersistedDialog {
    Q_OBJECT
public:
    explicit TscolorDialog(QObject *owner);

    // The colour the picker opens on, and the one it gives when the user confirms.
    TColor Color() const { return m_color; }
    void SetColor(TColor color) { m_color = color; }
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool on) { m_ctl3D = on; }
    // The picker's custom colours: kept for the run, never written.
    TCustomColors &CustomColors() { return m_customColors; }
    // The picker's title, naming what the colour is for; empty gives the picker's own.
    const std::string &Title() const { return m_title; }
    void SetTitle(const std::string &title) { m_title = title; }
    // What shows where Color draws nothing (clNone); the picker opens on it then.
    TColor Backdrop() const { return m_backdrop; }
    void SetBackdrop(TColor color) { m_backdrop = color; }

    // Reads the colour file, asking the user when it is missing or damaged. Empty when
    // nothing usable came of it (the user said No, or cancelled the picker), so that
    // the caller keeps the colour it has. Throws EInOutError "File access denied" when
    // the file exists but cannot be read.
    std::optional<TColor> LoadColor();
    // Runs the picker on Color; a confirmed colour is written to the file and returned.
    // Empty on cancel, or on OK with the colour it opened on, and then nothing
    // changes. Write failures throw (the old file stays whole).
    std::optional<TColor> ChooseAndSave();

    TColor LoadedColor() const { return m_loadedColor; }

private:
    TColor m_loadedColor = 0;
    TColor m_color = clBlack;
    bool m_ctl3D = true;
    TCustomColors m_customColors;
    std::string m_title;
    TColor m_backdrop = clBtnFace;
};

namespace appearance {
// Keeps Qt's own settings, where its colour picker would save the custom colours
// (QtProject.conf in ~/.config), from being read or written: the program keeps those
// colours itself for the run, and writes nothing outside the user's folder. Every
// TscolorDialog calls it; once is enough for the process.
void keepPickerColoursInMemory();
} // namespace appearance
