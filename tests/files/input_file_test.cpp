// Files read through the platform: named in code page 437 as typed, opened
// under their UTF-8 names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/input_file.h"

namespace {

namespace fs = std::filesystem;

// Stops at the first negative value, which both the end of the file and a failed read give, so
// callers look at error() to tell them apart. The int keeps byte 0xFF, as 255, distinct from -1.
std::string read_all(InputFile& file) {
    std::string bytes;
    for (int b; (b = file.next_byte()) >= 0;) bytes += static_cast<char>(b);
    return bytes;
}

class InputFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder;
        // the removal below clears what an earlier process with the same id left.
        folder_ = fs::temp_directory_path() / ("mervo-input-file-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string in_folder(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(InputFileTest, TypedCodePage437NamesOpenTheirUtf8Files) {
    struct Case {
        const char* typed;    // code page 437, as the keys give it
        const char* on_disk;  // UTF-8
    };
    const Case cases[] = {
        {"\x82t\x82.txt", "\xC3\xA9t\xC3\xA9.txt"},            // été.txt
        {"\x8E\x99\x9A", "\xC3\x84\xC3\x96\xC3\x9C"},          // ÄÖÜ
        {"\xE1\xE3\xEA", "\xC3\x9F\xCF\x80\xCE\xA9"},          // ßπΩ
        {"\xC9\xCD\xBB", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},  // ╔═╗
        // Bytes that would be UTF-8 are typed characters all the same.
        {"\xC3\xA9", "\xE2\x94\x9C\xE2\x8C\x90"},  // ├⌐
        {"plain-ascii.txt", "plain-ascii.txt"},
    };
    for (const Case& c : cases) {
        // Each file holds its own UTF-8 name, so the bytes read back prove which file was opened.
        std::ofstream(in_folder(c.on_disk), std::ios::binary) << c.on_disk;
        InputFile file(in_folder(c.typed));
        EXPECT_EQ(file.error(), 0) << c.on_disk;
        EXPECT_EQ(read_all(file), c.on_disk);
        // Asked again after the last byte: reaching the end must not count as an error.
        EXPECT_EQ(file.error(), 0) << c.on_disk;
    }
}

TEST_F(InputFileTest, ReadsEveryByteOfAFileLargerThanItsBuffer) {
    std::string bytes;
    // 7 and 256 share no factor, so all 256 byte values occur before the sequence repeats: 0, 7,
    // ... 252, then 3 at i = 37. A zero or 0xFF that ended the reading early would show.
    for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i * 7 % 256);
    std::ofstream(in_folder("big"), std::ios::binary) << bytes;
    InputFile file(in_folder("big"));
    EXPECT_EQ(read_all(file), bytes);
    // read_all() has already met the end once; asking again must still give -1.
    EXPECT_EQ(file.next_byte(), -1);
}

TEST_F(InputFileTest, FilesThatCannotBeReadTellWhy) {
    fs::create_directories(folder_ / "sub");
    struct Case {
        std::string name;
        int error;
    };
    const Case cases[] = {
        {"", ENOENT},
        {in_folder("missing"), ENOENT},
        {in_folder("sub"), EISDIR},
    };
    for (const Case& c : cases) {
        InputFile file(c.name);
        // The read comes before the look at error(), since a system may open a directory and
        // refuse only the reading of it.
        EXPECT_EQ(file.next_byte(), -1) << c.name;
        EXPECT_EQ(file.error(), c.error) << c.name;
    }
}

}  // namespace
