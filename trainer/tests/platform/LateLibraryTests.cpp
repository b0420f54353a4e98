/*
 * Opens one library that does not exist and one that does, and checks what take leaves in the
 * function pointer and in the error text. A failed take must return false and null the pointer, so
 * that a caller can test either.
 */
#include "platform/LateLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

using fingrel::LateLibrary;

TEST(LateLibrary, AMissingLibraryGivesNoFunctionsAndSaysWhy) {
    LateLibrary library = LateLibrary::open("libno-such-library-here.so.7");
    EXPECT_EQ(library.handle, nullptr);
    EXPECT_NE(library.error.find("libno-such-library-here.so.7"), std::string::npos) << library.error;
    // Starts out non-null, so that the null below can only come from take.
    decltype(&std::strlen) length = &std::strlen;
    EXPECT_FALSE(library.take(length, "strlen"));
    EXPECT_EQ(length, nullptr);
    EXPECT_NE(library.error.find("libno-such-library-here.so.7"), std::string::npos)
        << "the reason it could not be opened stays: " << library.error;
}

TEST(LateLibrary, TakesWhatTheLibraryHasAndNamesWhatItLacks) {
    LateLibrary library = LateLibrary::open("libc.so.6");
    ASSERT_NE(library.handle, nullptr) << library.error;
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(library.take(length, "strlen"));
    EXPECT_EQ(length("cue"), 3u);
    // A successful take must leave no error text behind.
    EXPECT_TRUE(library.error.empty());

    decltype(&std::strlen) missing = &std::strlen;
    EXPECT_FALSE(library.take(missing, "no_such_function_anywhere"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(library.error, "libc.so.6 lacks no_such_function_anywhere");
}
