#include "os/folder_lock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A second holder, here or in another run, finds the folder taken until the first
// lets go; a folder that is not there cannot be locked at all.
TEST(FolderLock, OneHolderAtATime)
{
    test_support::TempFolder folder;
    auto first = std::make_unique<FolderLock>(folder.path());
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    {
        FolderLock second(folder.path());
        EXPECT_EQ(second.state(), FolderLock::State::HeldElsewhere);
    }
    EXPECT_EQ(FolderLock(folder.path() + ".").state(), FolderLock::State::HeldElsewhere);
    first.reset();
    EXPECT_EQ(FolderLock(folder.path()).state(), FolderLock::State::Held);
    EXPECT_EQ(FolderLock(folder.path() + "missing/").state(), FolderLock::State::Unavailable);
}

} // namespace
