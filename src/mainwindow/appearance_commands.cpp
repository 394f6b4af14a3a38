// The main window's colour and font commands, and the start-up steps that bring
// back what they stored.
#include "mainwindow/main_window.h"

#include "appearance/color_dialog.h"
#include "appearance/font_dialog.h"
#include "os/files.h"
#include "toolkit/widgets.h"

namespace {

// The time labels never show more than this, whatever the font file keeps.
constexpr int kMaxTimeLabelPoints = 24;

TFont cappedForTimeLabels(TFont font)
{
    if (font.Size() > kMaxTimeLabelPoints)
        font.SetSize(kMaxTimeLabelPoints);
    return font;
}

// One colour group as the picker meets it: its file, the title that names it, and
// the colour it has now, which the picker opens on.
struct ColorGroup {
    const char *fileName;
    const char *title; // a message of the "TForm1" context
    TColor current;
    TColor backdrop; // what shows through when `current` is clNone
};

ColorGroup backgroundGroup(const TForm1 &form)
{
    //: The caption of the colour picker for the window behind the panels
    return {"color1", QT_TRANSLATE_NOOP("TForm1", "Background Color"), form.Color(), form.Color()};
}

ColorGroup panelGroup(const TForm1 &form)
{
    //: The caption of the colour picker for the four clock panels and the GMT bar
    return {"color2", QT_TRANSLATE_NOOP("TForm1", "Panel Color"), form.Panel1->Color(), form.Color()};
}

ColorGroup timeLabelGroup(const TForm1 &form)
{
    //: The caption of the colour picker for the time labels' background
    return {"color3", QT_TRANSLATE_NOOP("TForm1", "Time Label Color"), form.Label7->Color(), form.Panel1->Color()};
}

void aimAtGroup(TscolorDialog &dialog, const std::string &programDir, const ColorGroup &group)
{
    dialog.SetFilename(group.fileName);
    dialog.SetPath(programDir);
    dialog.SetTitle(TForm1::tr(group.title).toStdString());
    dialog.SetColor(group.current);
    dialog.SetBackdrop(group.backdrop);
}

std::optional<TColor> chooseGroupColor(TscolorDialog &dialog, const std::string &programDir,
                                       const ColorGroup &group)
{
    aimAtGroup(dialog, programDir, group);
    return dialog.ChooseAndSave();
}

void setPanelColors(TForm1 &form, TColor color)
{
    for (TPanel *panel : {form.Panel1, form.Panel2, form.panel3, form.panel4, form.Panel5})
        panel->SetColor(color);
}

void setTimeLabelColors(TForm1 &form, TColor color)
{
    for (TLabel *label : form.timeLabels())
        label->SetColor(color);
}

} // namespace

void TForm1::CreateAppearanceComponents()
{
    scolorDialog1 = new TscolorDialog(this);
    scolorDialog1->setObjectName(QStringLiteral("scolorDialog1"));
    scolorDialog1->SetCtl3D(true);
    scolorDialog1->SetFilename("color");
    sfontDialog1 = new TsfontDialog(this);
    sfontDialog1->setObjectName(QStringLiteral("sfontDialog1"));
    sfontDialog1->SetFilename("font");
    // A save goes to the folder of the user's files or fails naming the file there,
    // never to the program's own folder (for an installed program, /usr/bin/).
    scolorDialog1->SetKeepsPath(true);
    sfontDialog1->SetKeepsPath(true);
}

// The picker opens on the group's own colour and names the group; a cancelled
// picker, or one confirmed unchanged, leaves the group's colour as it was.

void TForm1::Backgroundcolor1Click()
{
    if (auto color = chooseGroupColor(*scolorDialog1, ProgramDir, backgroundGroup(*this)))
        SetColor(*color);
}

void TForm1::Panelcolor1Click()
{
    if (auto color = chooseGroupColor(*scolorDialog1, ProgramDir, panelGroup(*this)))
        setPanelColors(*this, *color);
}

void TForm1::LabelColor1Click()
{
    if (auto color = chooseGroupColor(*scolorDialog1, ProgramDir, timeLabelGroup(*this)))
        setTimeLabelColors(*this, *color);
}

void TForm1::DefaultColors1Click()
{
    // A file that is not there, or cannot go (a read-only one), is passed over
    // without a word.
    for (const char *name : {"color1.#", "color2.#", "color3.#"})
        files::deleteFile(ProgramDir + name);
    // The window as a first start draws it: the GMT bar in its own colour, the time
    // labels without boxes of their own.
    SetColor(clBtnFace);
    setPanelColors(*this, cl3DLight);
    Panel5->SetColor(clInactiveBorder);
    setTimeLabelColors(*this, clNone);
}

// Whichever time label was clicked, the picker opens on Label7's font. The colour of
// a confirmed font is the user's and is kept as chosen, readable or not.
void TForm1::Label7Click()
{
    sfontDialog1->SetFont(Label7->Font());
    sfontDialog1->SetPath(ProgramDir);
    const std::optional<TFont> chosen = sfontDialog1->ChooseAndSave();
    if (!chosen)
        return;
    const TFont shown = cappedForTimeLabels(*chosen);
    for (TLabel *label : timeLabels())
        label->SetFont(shown, TextColor::AsChosen);
}

void TForm1::RestoreLabelFont()
{
    if (!files::fileExists(ProgramDir + "font.#"))
        return;
    sfontDialog1->SetPath(ProgramDir);
    // Nothing usable (the user declined to recreate a damaged file): keep the design font.
    const std::optional<TFont> loaded = sfontDialog1->LoadFont();
    if (!loaded)
        return;
    Label16->SetFont(cappedForTimeLabels(*loaded), TextColor::AsChosen);
    for (TLabel *label : {Label7, Label8, Label9})
        label->SetFont(Label16->Font(), TextColor::AsChosen);
}

void TForm1::RestoreColors()
{
    // Each group keeps its design colour when its file is absent or gives nothing
    // usable; a damaged file's picker opens on that colour.
    auto restore = [this](const ColorGroup &group) -> std::optional<TColor> {
        if (!files::fileExists(ProgramDir + group.fileName + ".#"))
            return std::nullopt;
        aimAtGroup(*scolorDialog1, ProgramDir, group);
        return scolorDialog1->LoadColor();
    };
    if (auto color = restore(backgroundGroup(*this)))
        SetColor(*color);
    if (auto color = restore(panelGroup(*this)))
        setPanelColors(*this, *color);
    if (auto color = restore(timeLabelGroup(*this)))
        setTimeLabelColors(*this, *color);
}
