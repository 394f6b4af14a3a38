// TscolorDialog: the colour picker that keeps its choice in a 4-byte file.
#include "appearance/color_dialog.h"

#include "appearance/appearance_records.h"

#include <QColor>

TColor ColorRecord = 0;

TscolorDialog::TscolorDialog(QObject *owner)
    : PersistedDialog(owner, "color",
                      //: %1: the full name of the file that keeps a chosen colour
                      {QT_TRANSLATE_NOOP("PersistedDialog", "The color file \"%1\" does not exist. Create it now?"),
                       //: %1: the full name of the file that keeps a chosen colour
                       QT_TRANSLATE_NOOP("PersistedDialog", "The color file \"%1\" is corrupt. Recreate it now?")})
{
    appearance::keepPickerColoursInMemory();
    m_customColors.fill(clWhite);
}

std::optional<TColor> TscolorDialog::LoadColor()
{
    // A short file is never half-applied: the record keeps its last whole value.
    const auto takeWhole = [](std::string_view bytes) {
        const std::optional<TColor> read = appearance::colorFromRecord(bytes);
        if (read)
            ColorRecord = *read;
        return read.has_value();
    };
    if (!LoadRecord(kColorRecordBytes, takeWhole, [this] { return ChooseAndSave().has_value(); }))
        return std::nullopt;
    m_loadedColor = ColorRecord;
    return ColorRecord;
}

std::optional<TColor> TscolorDialog::ChooseAndSave()
{
    // The picker works in RGB and opens on what the colour looks like now: a system
    // colour as the desktop draws it, no colour as what shows through it.
    const TColor drawn = m_color == clNone ? m_backdrop : m_color;
    const TColor opened = isSystemColor(drawn) ? fromQColor(toQColor(drawn)) : drawn;
    TColor shown = opened;
    // OK on the colour it opened on is no choice: like Cancel, it changes nothing, so
    // that a system colour or no colour is not pinned to what it looks like today.
    if (!dialogService().chooseColor(shown, m_customColors, m_title) || shown == opened)
        return std::nullopt;
    m_color = shown;
    ColorRecord = m_color;
    SaveRecord(appearance::colorRecord(ColorRecord));
    return ColorRecord;
}
