// The appearance commands until the persisted colour and font dialogs are wired in.
#include "mainwindow/hzl1.h"

void TForm1::CreateAppearanceComponents() {}
void TForm1::Panelcolor1Click() {}
void TForm1::Backgroundcolor1Click() {}
void TForm1::LabelColor1Click() {}
void TForm1::DefaultColors1Click() {}
void TForm1::Label7Click() {}
void TForm1::RestoreLabelFont() {}
void TForm1::RestoreColors() {}
