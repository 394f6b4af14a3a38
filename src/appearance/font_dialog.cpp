// TsfontDialog: the font picker that keeps its choice in a 40-byte file.
#include "appearance/font_dialog.h"

#include "toolkit/dialogs.h"

#include <algorithm>

TFontFileRecord FontRecord{};

TsfontDialog::TsfontDialog(QObject *owner)
    : PersistedDialog(owner, "font",
                      //: %1: the full name of the file that keeps the chosen font of the time labels
                      {QT_TRANSLATE_NOOP("PersistedDialog", "The font file \"%1\" is not found. Create the file now?"),
                       //: %1: the full name of the file that keeps the chosen font of the time labels
                       QT_TRANSLATE_NOOP("PersistedDialog", "The font file \"%1\" is corrupt. Recreate the file now?")})
{
}

std::optional<TFont> TsfontDialog::LoadFont()
{
    m_loadedFont = TFont();
    // A short file is never half-applied: the record keeps its last whole content.
    const auto takeWhole = [](std::string_view bytes) {
        if (bytes.size() != FontRecord.size())
            return false;
        std::copy(bytes.begin(), bytes.end(), FontRecord.begin());
        return true;
    };
    if (!LoadRecord(FontRecord.size(), takeWhole, [this] { return ChooseAndSave().has_value(); }))
        return std::nullopt;
    appearance::applyFontRecord(FontRecord, m_loadedFont);
    return m_loadedFont;
}

std::optional<TFont> TsfontDialog::ChooseAndSave()
{
    TFont chosen = m_font;
    if (!dialogService().chooseFont(chosen))
        return std::nullopt;
    m_font = chosen;
    FontRecord = appearance::fontRecordFrom(m_font);
    SaveRecord(std::string_view(reinterpret_cast<const char *>(FontRecord.data()), FontRecord.size()));
    return m_font;
}
