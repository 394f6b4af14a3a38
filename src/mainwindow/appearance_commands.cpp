// The main window's colour and font commands, and the start-up steps that bring
// back what they stored.
#include "mainwindow/main_window.h"

#include "appearance/color_dialog.h"
#include "appearance/font_dialog.h"
#include "platform/files.h"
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

std::optional<TColor> chooseGroupColor(TscolorDialog &dialog, const std::string &programDir,
                                       const char *fileName)
{
    dialog.SetFilename(fileName);
    dialog.SetPath(programDir);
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
}

// A cancelled picker leaves each group's colour as it was.

void TForm1::Backgroundcolor1Click()
{
    if (auto color = chooseGroupColor(*scolorDialog1, ProgramDir, "color1.#"))
        SetColor(*color);
}

void TForm1::Panelcolor1Click()
{
    if (auto color = chooseGroupColor(*scolorDialog1, ProgramDir, "color2.#"))
        setPanelColors(*this, *color);
}

void TForm1::LabelColor1Click()
{
    if (auto color = chooseGroupColor(*scolorDialog1, ProgramDir, "color3.#"))
        setTimeLabelColors(*this, *color);
}

void TForm1::DefaultColors1Click()
{
    // A file that is not there, or cannot go (a read-only one), is passed over
    // without a word.
    for (const char *name : {"color1.#", "color2.#", "color3.#"})
        files::deleteFile(ProgramDir + name);
    SetColor(clBtnFace);
    setPanelColors(*this, cl3DLight);
    setTimeLabelColors(*this, clWhite);
}

// Whichever time label was clicked, the picker opens on Label7's font.
void TForm1::Label7Click()
{
    sfontDialog1->SetFont(Label7->Font());
    sfontDialog1->SetPath(ProgramDir);
    sfontDialog1->ChooseAndSave();
    const TFont shown = cappedForTimeLabels(sfontDialog1->Font());
    for (TLabel *label : timeLabels())
        label->SetFont(shown);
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
    Label16->SetFont(cappedForTimeLabels(*loaded));
    for (TLabel *label : {Label7, Label8, Label9})
        label->SetFont(Label16->Font());
}

void TForm1::RestoreColors()
{
    // Each group keeps its design colour when its file is absent or gives nothing usable.
    auto restore = [this](const char *name) -> std::optional<TColor> {
        if (!files::fileExists(ProgramDir + name + ".#"))
            return std::nullopt;
        scolorDialog1->SetFilename(name);
        scolorDialog1->SetPath(ProgramDir);
        return scolorDialog1->LoadColor();
    };
    if (auto color = restore("color1"))
        SetColor(*color);
    if (auto color = restore("color2"))
        setPanelColors(*this, *color);
    if (auto color = restore("color3"))
        setTimeLabelColors(*this, *color);
}
