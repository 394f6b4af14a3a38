#pragma once
// What the appearance tests share: the common program folder and file helpers,
// with the shared colour and font records fresh for each test.

#include "appearance/color_dialog.h"
#include "appearance/font_dialog.h"
#include "support/program_folder.h"

namespace appearance_test {

using test_support::ActAsUnprivileged;
using test_support::bytesOf;
using test_support::readFile;
using test_support::writeFile;

class ProgramFolder : public test_support::ProgramFolder {
protected:
    void SetUp() override
    {
        test_support::ProgramFolder::SetUp();
        ColorRecord = 0;
        FontRecord = {};
    }
};

} // namespace appearance_test
