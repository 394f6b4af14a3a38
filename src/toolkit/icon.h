#pragma once
// The program's window icon: a 32 x 32 clock face in 16 colours, shared by the
// main window and the help window.

#include <QIcon>

QIcon programIcon();
