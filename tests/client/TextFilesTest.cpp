/*
 * Checks that a saved text file is read before the packaged one, and that a failed write is
 * reported.
 */
#include <gtest/gtest.h>

#include "client/KelData/KelUtilities/TextFiles.h"
#include "tests/support/Stage.h"

using namespace KelUtilities;

TEST(TextFiles, ASavedFileHidesThePackagedOne) {
    Stage stage;
    stage.addAsset("notes.txt", "packaged");
    EXPECT_EQ(readFileToString("notes.txt"), "packaged");

    EXPECT_TRUE(writeFileFromString("notes.txt", "saved"));
    EXPECT_EQ(readFileToString("notes.txt"), "saved");
}

TEST(TextFiles, AFailedWriteIsReported) {
    Stage stage;
    // An ordinary file stands where the next path needs a directory, so that write must fail.
    ASSERT_TRUE(writeFileFromString("file", ""));

    EXPECT_FALSE(writeFileFromString("file/notes.txt", "lost"));
    EXPECT_TRUE(stage.hasLogged("write file error."));
    EXPECT_EQ(readFileToString("file/notes.txt"), "");
}
