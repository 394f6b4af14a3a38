#pragma once
// The program keeps its texts in UTF-8 std::string; Qt wants QString.

#include <QString>

#include <string>

inline QString qs(const std::string &text) { return QString::fromStdString(text); }
