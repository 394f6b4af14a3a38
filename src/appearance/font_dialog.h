#pragma once
// TsfontDialog, the font dialog that keeps the user's font in a file.
//
// A font picker that remembers its choice in a 40-byte file, the twin of
// TscolorDialog: same naming rules, prompts of the same kind.

#include "appearance/appearance_records.h"
#include "appearance/persisted_dialog.h"
#include "toolkit/graphics.h"

#include <optional>
#include <string>

// The buffer of all font-file traffic, shared by every TsfontDialog for the run; zero
// at start. It only ever holds a record that was read whole or confirmed in a picker.
extern TFontFileRecord FontRecord;

class TsfontDialog : public PersistedDialog {
    Q_OBJECT
public:
    explicit TsfontDialog(QObject *owner);

    // The font the picker opens on, and the one it gives when the user confirms.
    const TFont &Font() const { return m_font; }
    void SetFont(const TFont &font) { m_font = font; }

    // Builds a font from the font file, asking the user when it is missing or damaged.
    // Empty when nothing usable came of it (No, or the picker cancelled), so that the
    // caller keeps the font it has. Throws EInOutError "File access denied" when the
    // file exists but cannot be read.
    std::optional<TFont> LoadFont();
    // Runs the picker on Font; a confirmed font is written to the file and returned.
    // Empty on cancel, and then nothing changes. Write failures throw (the old file
    // stays whole).
    std::optional<TFont> ChooseAndSave();

    // The font the last LoadFont built (the defaults when it gave nothing).
    const TFont &LoadedFont() const { return m_loadedFont; }

private:
    TFont m_loadedFont;
    TFont m_font;
};
