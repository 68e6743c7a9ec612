// Reading picture archives: both versions, run-length packing, and damaged archives.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "framework/swImageArchive.h"
#include "test_files.h"

namespace {
Bytes Unpacked(const Bytes& packed, int method) {
    int size = swCFlinkArchive::Unpack(nullptr, 0, packed.data(), method, packed.size());
    Bytes out(size);
    EXPECT_EQ(swCFlinkArchive::Unpack(out.data(), out.size(), packed.data(), method, packed.size()),
              size);
    return out;
}

// Run-length packing on bytes the way the archive tools write it.
Bytes PackBytes(const Bytes& data) {
    Bytes out;
    for (size_t i = 0; i < data.size();) {
        size_t run = 1;
        while (i + run < data.size() && data[i + run] == data[i] && run < 255) ++run;
        out.push_back(data[i]);
        if (run >= 2) {
            out.push_back(data[i]);
            out.push_back(static_cast<uint8_t>(run));
        }
        i += run;
    }
    return out;
}

Bytes Header(const char* magic) {
    Bytes out(16, 0);
    std::memcpy(out.data(), magic, std::strlen(magic));
    return out;
}

struct Chunk {
    Bytes data;
    int method;
};

// A version 2 archive of entries made of chunks.
Bytes Version2(const std::vector<std::vector<Chunk>>& entries) {
    Bytes out = Header("FLINK2 ver.00");
    size_t tableAt = out.size();
    out.resize(out.size() + 4 * (entries.size() + 1));
    for (size_t e = 0; e < entries.size(); ++e) {
        Put32(out, tableAt + 4 * e, out.size());
        for (const Chunk& chunk : entries[e]) {
            Append16(out, chunk.data.size());
            out.push_back(static_cast<uint8_t>(chunk.method));
            out.insert(out.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    Put32(out, tableAt + 4 * entries.size(), out.size());
    return out;
}

struct Entry1 {
    uint32_t method, unpackedSize;
    Bytes packed;
};

Bytes Version1(const std::vector<Entry1>& entries) {
    Bytes out = Header("FLINK Ver1.00");
    Append32(out, entries.size());
    size_t dataAt = out.size() + 16 * entries.size();
    for (const Entry1& e : entries) {
        Append32(out, e.method);
        Append32(out, e.unpackedSize);
        Append32(out, e.packed.size());
        Append32(out, dataAt);
        dataAt += e.packed.size();
    }
    for (const Entry1& e : entries) out.insert(out.end(), e.packed.begin(), e.packed.end());
    return out;
}

Bytes Picture() {
    BmpPicture p;
    p.bits = 8;
    p.width = 8;
    p.height = 4;
    p.palette = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) p.pixels.push_back(y == 0 ? 1 : (x == 7 ? 2 : 0));
    return MakeBmp(p);
}

Bytes Entry(swCFlinkArchive& archive, int index) {
    unsigned char* data = nullptr;
    int size = archive.ReadEntry(index, &data);
    EXPECT_TRUE(size == 0 || data != nullptr);
    return size > 0 ? Bytes(data, data + size) : Bytes();
}
}  // namespace

TEST(ImageArchive, UnpacksRunsOfBytesAndUnits) {
    struct Case {
        const char* name;
        Bytes packed;
        int method;
        Bytes unpacked;
    } cases[] = {
        {"run of five", {0x41, 0x41, 0x05, 0x42}, 0, {0x41, 0x41, 0x41, 0x41, 0x41, 0x42}},
        {"run length 0", {0x41, 0x41, 0x00}, 0, {0x41}},
        {"run length 1", {0x41, 0x41, 0x01}, 0, {0x41}},
        {"two literals", {0x41, 0x42}, 0, {0x41, 0x42}},
        {"marker at the end", {0x41, 0x41}, 0, {0x41}},
        {"empty", {}, 0, {}},
        {"run of units", {0x34, 0x12, 0x34, 0x12, 0x03, 0x00}, 1, {0x34, 0x12, 0x34, 0x12, 0x34, 0x12}},
        {"odd byte of units dropped", {0x34, 0x12, 0x56}, 1, {0x34, 0x12}},
        {"stored", {0x41, 0x41, 0x05}, 7, {0x41, 0x41, 0x05}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Unpacked(c.packed, c.method), c.unpacked);
    }
    // Output never goes past the room it is given.
    Bytes packed = {0x41, 0x41, 0xFF};
    Bytes out(4, 0xEE);
    EXPECT_EQ(swCFlinkArchive::Unpack(out.data(), 3, packed.data(), 0, 3), 255);
    EXPECT_EQ(out, (Bytes{0x41, 0x41, 0x41, 0xEE}));
}

TEST(ImageArchive, RecognisesOnlyExactMagics) {
    TempFolder folder;
    struct Case {
        const char* name;
        Bytes bytes;
        int format;
    } cases[] = {
        {"version 2", Header("FLINK2 ver.00"), swCFlinkArchive::Version2},
        {"version 1", Header("FLINK Ver1.00"), swCFlinkArchive::Version1},
        {"longer text", Header("FLINK2 ver.000"), swCFlinkArchive::Unrecognised},
        {"other case", Header("FLINK2 VER.00"), swCFlinkArchive::Unrecognised},
        {"no zero byte", Bytes(16, 'F'), swCFlinkArchive::Unrecognised},
        {"short file", Bytes{'F', 'L'}, swCFlinkArchive::Unrecognised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swCFlinkArchive archive(Write(folder, "a.flk", c.bytes).c_str());
        EXPECT_EQ(archive.Format(), c.format);
        unsigned char* untouched = reinterpret_cast<unsigned char*>(1);
        if (c.format == swCFlinkArchive::Unrecognised) {
            EXPECT_EQ(archive.ReadEntry(0, &untouched), 0);
            EXPECT_EQ(untouched, reinterpret_cast<unsigned char*>(1));
        }
    }
}

TEST(ImageArchive, Version2EntriesJoinTheirChunks) {
    TempFolder folder;
    const Bytes picture = Picture();
    const size_t half = picture.size() / 2;
    Bytes first(picture.begin(), picture.begin() + half), second(picture.begin() + half, picture.end());
    Bytes archiveBytes = Version2({
        {{PackBytes(first), 0}, {second, 7}},
        {{{0x10, 0x00, 0x10, 0x00, 0x04, 0x00}, 1}},
    });
    swCFlinkArchive archive(Write(folder, "v2.flk", archiveBytes).c_str());
    ASSERT_EQ(archive.Format(), swCFlinkArchive::Version2);
    Bytes entry;
    EXPECT_NO_SW_ERROR(entry = Entry(archive, 0));
    EXPECT_EQ(entry, picture);
    EXPECT_EQ(Entry(archive, 1), (Bytes{0x10, 0, 0x10, 0, 0x10, 0, 0x10, 0}));
    EXPECT_EQ(Entry(archive, 1000), Bytes());  // its offsets are not in the file

    swCBitmap bitmap;
    bitmap.LoadImage(entry.data(), entry.size(), swCBitmap::NoColour, swCBitmap::NoColour);
    EXPECT_EQ(PixelOf(bitmap.Handle(), 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(bitmap.Handle(), 7, 3), RGB(0, 0, 255));

    // Equal start and end offsets still read one chunk.
    Bytes sameOffsets = Version2({{{{0x55, 0x66}, 7}}});
    Put32(sameOffsets, 20, 24);
    Put32(sameOffsets, 16, 24);
    swCFlinkArchive same(Write(folder, "same.flk", sameOffsets).c_str());
    EXPECT_EQ(Entry(same, 0), (Bytes{0x55, 0x66}));
}

TEST(ImageArchive, Version1EntriesFollowTheirDirectory) {
    TempFolder folder;
    const Bytes picture = Picture();
    swCFlinkArchive archive(Write(folder, "v1.flk", Version1({
                                                       {0x100, uint32_t(picture.size()), PackBytes(picture)},
                                                       {2, 5, {1, 2, 3}},
                                                       {1, 4, {7, 0, 7, 0, 2, 0}},
                                                   }))
                                .c_str());
    ASSERT_EQ(archive.Format(), swCFlinkArchive::Version1);
    Bytes entry;
    EXPECT_NO_SW_ERROR(entry = Entry(archive, 0));
    EXPECT_EQ(entry, picture);  // only the method's low byte counts
    // Stored data keeps the directory's size; what the data lacks reads as zeros.
    EXPECT_EQ(Entry(archive, 1), (Bytes{1, 2, 3, 0, 0}));
    EXPECT_EQ(Entry(archive, 2), (Bytes{7, 0, 7, 0}));
    EXPECT_EQ(Entry(archive, 1000), Bytes());  // its directory entry is not in the file
    EXPECT_EQ(Entry(archive, -1), Bytes());
}

TEST(ImageArchive, DamagedArchivesAreRefused) {
    TempFolder folder;
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    Bytes v1 = Version1({{0, 8, {1, 1, 8}}});
    Put32(v1, 20 + 12, 5000);
    cases.push_back({"version 1 data beyond the file", v1});
    v1 = Version1({{0, 8, {1, 1, 8}}});
    Put32(v1, 20 + 8, 0xFFFFFFF0);
    cases.push_back({"version 1 packed size beyond the file", v1});
    v1 = Version1({{0, 8, {1, 1, 8}}});
    Put32(v1, 20 + 4, 0x7FFFFFF0);
    cases.push_back({"version 1 unpacked size beyond any packing", v1});
    Bytes v2 = Version2({{{{1, 2, 3, 4}, 7}}});
    v2.pop_back();
    Put32(v2, 20, v2.size() + 1);
    cases.push_back({"version 2 chunk cut", v2});
    v2 = Version2({{{{1, 2, 3, 4}, 7}}});
    Put32(v2, 16, 4000);
    Put32(v2, 20, 4100);
    cases.push_back({"version 2 entry beyond the file", v2});
    v2 = Version2({{{{1, 2, 3, 4}, 7}}});
    Put32(v2, 20, 0x7FFFFFFF);
    cases.push_back({"version 2 end beyond the file", v2});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swCFlinkArchive archive(Write(folder, "bad.flk", c.bytes).c_str());
        try {
            Entry(archive, 0);
            ADD_FAILURE() << "a damaged entry was read";
        } catch (const swCError& error) {
            EXPECT_NE(dynamic_cast<const swCFileError*>(&error), nullptr);
        }
    }
}

TEST(ImageArchive, MissingArchiveIsAFileError) {
    TempFolder folder;
    try {
        swCFlinkArchive archive(folder.Path("absent.flk").c_str());
        FAIL() << "no error";
    } catch (const swCError& error) {
        EXPECT_EQ(error.Code(), swCFileError::Open);
    }
}
