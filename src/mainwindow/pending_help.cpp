// The Help menu until the help window is wired in.
#include "mainwindow/hzl1.h"

void TForm1::HelpIndex1Click() {}
void TForm1::About1Click() {}
void CreateHelpWindow(TForm1 *) {}
