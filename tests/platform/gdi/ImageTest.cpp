/*
 * Saves a 64 x 48 four-colour bitmap through CImage and reads the file back with libjpeg-turbo to
 * check its size, row order, channel order and format choice, a path that is not UTF-8, and
 * failures that must leave no partial file. MakeFrame builds the bitmap, Decode turns a saved file
 * into packed RGB bytes, and Near compares a decoded pixel with the colour written, allowing 8 per
 * channel because JPEG is lossy. The failure tests check the HRESULT and then list the folder, so
 * a save must both report the error and leave the directory as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <turbojpeg.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/gdi/Image.h"
#include "tests/platform/gdi/GdiTestCanvas.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"

namespace {

// A 64 x 48 frame: four flat quadrants, so JPEG keeps colours close away from edges.
HBITMAP MakeFrame() {
  // One 32-bit value per pixel, rows stored top to bottom with no padding, at index y * 64 + x.
  std::vector<uint32_t> pixels(64 * 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      // The quadrant borders lie at x = 32 and y = 24. The test samples 8 pixels in from each
      // corner, well away from them.
      COLORREF c =
          y < 24 ? (x < 32 ? RGB(220, 30, 30) : RGB(30, 200, 40)) : (x < 32 ? RGB(20, 40, 210) : RGB(240, 240, 240));
      // PixelFromColor turns a COLORREF into the bitmap's own pixel layout, so the channel-order
      // check measures the save and not this loop.
      pixels[static_cast<size_t>(y * 64 + x)] = platform::PixelFromColor(c);
    }
  return CreateBitmap(64, 48, 1, 32, pixels.data());
}

// A decoded JPEG: width * height pixels of three bytes each, R then G then B.
struct Decoded {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  COLORREF At(int x, int y) const {
    // For example, (56, 8) in a 64-wide image starts at byte (8 * 64 + 56) * 3 = 1704. There is no
    // bounds check, so callers keep x and y inside the image.
    const unsigned char* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
    return RGB(p[0], p[1], p[2]);
  }
};

Decoded Decode(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses make this a vector built from the whole file rather than a function
  // declaration.
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Decoded d;
  tjhandle tj = tjInitDecompress();
  int sub = 0, space = 0;
  // If the header cannot be read, d keeps width 0 and an empty rgb, so a size check fails instead
  // of the decode touching memory.
  if (tjDecompressHeader3(tj, data.data(), data.size(), &d.width, &d.height, &sub, &space) == 0) {
    d.rgb.resize(static_cast<size_t>(d.width * d.height * 3));
    // A pitch of 0 asks for rows packed at width * 3 bytes, which matches At.
    tjDecompress2(tj, data.data(), data.size(), d.rgb.data(), d.width, 0, d.height, TJPF_RGB, 0);
  }
  tjDestroy(tj);
  return d;
}

// True when every channel differs by at most 8, e.g. 220 against 214 passes and 220 against 211
// fails.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

TEST(ImageTest, SavesAJpegThatDecodesToTheFrame) {
  testsupport::TempDir dir;
  CImage image;
  image.Attach(MakeFrame());
  std::string path = dir.File("capture_front.jpg");
  ASSERT_EQ(image.Save(CString(path).GetString(), Gdiplus::ImageFormatJPEG), S_OK);
  Decoded d = Decode(path);
  ASSERT_EQ(d.width, 64);
  ASSERT_EQ(d.height, 48);
  // Red at the top left shows the rows were written top to bottom, and green at the top right
  // shows red and blue were not swapped.
  EXPECT_TRUE(Near(d.At(8, 8), RGB(220, 30, 30)));   // rows not flipped
  EXPECT_TRUE(Near(d.At(56, 8), RGB(30, 200, 40)));  // channels in order
  EXPECT_TRUE(Near(d.At(8, 40), RGB(20, 40, 210)));
  EXPECT_TRUE(Near(d.At(56, 40), RGB(240, 240, 240)));
  // Exactly one entry in the folder: the save left no temporary or side file next to the picture.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
  image.Detach();
}

// A format given by the caller wins over the extension. Without one, the test expects ".bmp" to
// fail and upper-case ".JPG" to be saved.
TEST(ImageTest, TheFormatDecidesWhateverTheExtension) {
  testsupport::TempDir dir;
  CImage image;
  image.Attach(MakeFrame());
  EXPECT_EQ(image.Save(CString(dir.File("frame.png")).GetString(), Gdiplus::ImageFormatJPEG), S_OK);
  // A PNG name that holds JPEG bytes still decodes as JPEG, at full width.
  EXPECT_EQ(Decode(dir.File("frame.png")).width, 64);
  EXPECT_TRUE(FAILED(image.Save(CString(dir.File("frame.bmp")).GetString())));
  EXPECT_EQ(image.Save(CString(dir.File("frame.JPG")).GetString()), S_OK);
}

TEST(ImageTest, SavesUnderANameThatIsNotUtf8) {
  testsupport::TempDir dir;
  // The byte 0xE9 on its own is not valid UTF-8, so both the folder and the file name are raw
  // bytes.
  std::filesystem::create_directory(dir.File("caf\xE9"));
  CImage image;
  image.Attach(MakeFrame());
  const std::string path = dir.File("caf\xE9/20240131_1015\xE9"
                                    "0_IMG_C2_0_front.jpg");
  // FileSystemToWide carries the raw bytes into a wide string that Save must map back to the same
  // bytes on disk. Decode then opens the file by its byte path.
  ASSERT_EQ(image.Save(FileSystemToWide(path).c_str(), Gdiplus::ImageFormatJPEG), S_OK);
  EXPECT_EQ(Decode(path).width, 64);
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.File("caf\xE9")), std::filesystem::directory_iterator()),
      1);
  image.Detach();
}

// The save must not create the missing folder: both the HRESULT and the absence of "gone" are
// checked.
TEST(ImageTest, MissingFolderFailsAndLeavesNothing) {
  testsupport::TempDir dir;
  CImage image;
  image.Attach(MakeFrame());
  HRESULT hr = image.Save(CString(dir.File("gone/frame.jpg")).GetString(), Gdiplus::ImageFormatJPEG);
  EXPECT_EQ(hr, static_cast<HRESULT>(0x80070003u));
  EXPECT_FALSE(std::filesystem::exists(dir.File("gone")));
}

TEST(ImageTest, ReadOnlyFolderFailsWithoutAPartialFile) {
  testsupport::TempDir dir;
  // Root writes into any mode-0555 folder; sysfs refuses new files even to root.
  std::string folder = geteuid() == 0 ? std::string("/sys") : dir.path();
  // The chmod always applies to the temporary folder. As root the save targets /sys instead, and
  // the last check still requires the temporary folder to be empty.
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  CImage image;
  image.Attach(MakeFrame());
  std::string path = folder + "/rodemir-frame.jpg";
  EXPECT_EQ(image.Save(CString(path).GetString(), Gdiplus::ImageFormatJPEG), E_ACCESSDENIED);
  // EXPECT does not stop the test, so the mode is always restored here, before the folder is
  // inspected.
  chmod(dir.path().c_str(), 0755);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Root writes into any folder a mode forbids; a read-only mount stops it too.
TEST(ImageTest, ReadOnlyMountFailsAndKeepsTheOldPicture) {
  testsupport::TempDir dir;
  // Written before the mount, so the read-only bind shows this file with its contents.
  std::ofstream(dir.File("frame.jpg")) << "old contents";
  testsupport::ScopedMount readOnly(testsupport::ScopedMount::Kind::ReadOnlyBind, dir.path());
  // ScopedMount reports whether the mount took effect, and without it the test is skipped rather
  // than failed.
  if (!readOnly.mounted()) GTEST_SKIP() << "needs root to mount";
  CImage image;
  image.Attach(MakeFrame());
  // Both a new name and an existing one are refused. The old file must keep its bytes, so a save
  // must not truncate or remove it before writing.
  EXPECT_EQ(image.Save(CString(dir.File("new.jpg")).GetString(), Gdiplus::ImageFormatJPEG), E_ACCESSDENIED);
  EXPECT_EQ(image.Save(CString(dir.File("frame.jpg")).GetString(), Gdiplus::ImageFormatJPEG), E_ACCESSDENIED);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
  std::ifstream old(dir.File("frame.jpg"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old contents");
}

// A disk that fills up while the picture is written: the disk-full error, and neither a
// partial file nor a damaged old picture under the name.
TEST(ImageTest, FullDiskFailsWithoutAPartialFile) {
  testsupport::TempDir dir;
  testsupport::ScopedMount disk(testsupport::ScopedMount::Kind::Tmpfs, dir.path());
  if (!disk.mounted()) GTEST_SKIP() << "needs root to mount";
  // Written after the tmpfs mount, since the mount hides whatever the folder held before.
  std::ofstream(dir.File("frame.jpg")) << "old contents";
  // FillUp leaves a file named "filler" that takes the free space, as the listing below expects.
  disk.FillUp();
  CImage image;
  image.Attach(MakeFrame());
  EXPECT_EQ(image.Save(CString(dir.File("frame.jpg")).GetString(), Gdiplus::ImageFormatJPEG),
            static_cast<HRESULT>(0x80070070u));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // Only the filler and the old picture remain: the failed save left no temporary file and did not
  // replace the name.
  EXPECT_EQ(names, (std::vector<std::string>{"filler", "frame.jpg"}));
  std::ifstream old(dir.File("frame.jpg"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old contents");

  // Once space is freed, the same CImage saves to the same name, so the earlier failure left the
  // image usable.
  std::filesystem::remove(dir.File("filler"));
  EXPECT_EQ(image.Save(CString(dir.File("frame.jpg")).GetString(), Gdiplus::ImageFormatJPEG), S_OK);
  EXPECT_EQ(Decode(dir.File("frame.jpg")).width, 64);
}

TEST(ImageTest, ReplacesAnExistingFileWhole) {
  testsupport::TempDir dir;
  std::string path = dir.File("frame.jpg");
  std::ofstream(path) << "old contents";
  CImage image;
  image.Attach(MakeFrame());
  // A save over a file that is not a picture must replace it entirely, so the result decodes at
  // full height.
  ASSERT_EQ(image.Save(CString(path).GetString(), Gdiplus::ImageFormatJPEG), S_OK);
  EXPECT_EQ(Decode(path).height, 48);
}

TEST(ImageTest, EmptyImageFails) {
  CImage image;
  EXPECT_TRUE(image.IsNull());
  // A CImage that holds no bitmap has nothing to save, so Save must fail before touching the path.
  EXPECT_TRUE(FAILED(image.Save(L"/tmp/never.jpg", Gdiplus::ImageFormatJPEG)));
  ASSERT_TRUE(image.Create(8, 4, 32));
  EXPECT_EQ(image.GetWidth(), 8);
  EXPECT_EQ(image.GetPixel(7, 3), RGB(0, 0, 0));
  // GetBits plus one pitch is the start of row 1, which GetPixel then reads as y = 1.
  auto* row1 = static_cast<unsigned char*>(image.GetBits()) + image.GetPitch();
  row1[0] = 0x30;  // blue
  row1[2] = 0x10;  // red
  // Bytes are blue, green, red in memory, so byte 0 (0x30) comes back as the blue part and byte 2
  // (0x10) as the red part.
  EXPECT_EQ(image.GetPixel(0, 1), RGB(0x10, 0, 0x30));
  // The test expects Create with 24 bits per pixel to fail on an image that already holds one.
  EXPECT_FALSE(image.Create(8, 4, 24));
}

}  // namespace
