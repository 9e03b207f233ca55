// Drawing from a bitmap through a memory DC that holds it: parts, stretches, a key colour,
// and drawing on the bitmap itself.
#include <gtest/gtest.h>

#include "platform/gdi/BitmapDC.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 2 x 2 bitmap: red, green on the top row; blue, white below.
void MakeQuarters(CBitmap& bitmap) {
  const DWORD pixels[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};  // x, R, G, B from the top
  ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 32, pixels));
}

TEST(BitmapDCTest, CopiesAPartAsItIsAndStretchesWhenTheSizesDiffer) {
  CBitmap quarters;
  MakeQuarters(quarters);
  EXPECT_EQ(BitmapRect(quarters), CRect(0, 0, 2, 2));
  GdiTestCanvas dst(8, 8, RGB(0, 0, 0));
  EXPECT_TRUE(BlitBitmap(&dst.dc, CRect(1, 1, 2, 3), quarters, CRect(1, 0, 2, 2)));
  EXPECT_EQ(dst.At(1, 1), kGreen);
  EXPECT_EQ(dst.At(1, 2), kWhite);
  EXPECT_EQ(dst.At(0, 1), RGB(0, 0, 0));
  EXPECT_TRUE(BlitBitmap(&dst.dc, CRect(4, 4, 8, 8), quarters, BitmapRect(quarters)));
  EXPECT_EQ(dst.At(4, 4), kRed);
  EXPECT_EQ(dst.At(7, 5), kGreen);
  EXPECT_EQ(dst.At(5, 7), kBlue);
  EXPECT_EQ(dst.At(7, 7), kWhite);
  // A target larger than the bitmap keeps what lies beyond it.
  GdiTestCanvas wide(4, 4, kBlue);
  EXPECT_TRUE(BlitBitmap(&wide.dc, CRect(0, 0, 4, 4), quarters, CRect(0, 0, 4, 4)));
  EXPECT_EQ(wide.At(0, 0), kRed);
  EXPECT_EQ(wide.At(3, 3), kBlue);
  EXPECT_EQ(wide.Count(kBlue), 12 + 1);
}

TEST(BitmapDCTest, KeyedCopyLeavesTheKeyColour) {
  CBitmap quarters;
  MakeQuarters(quarters);
  GdiTestCanvas dst(2, 2, RGB(9, 9, 9));
  EXPECT_TRUE(BlitBitmapKeyed(&dst.dc, CRect(0, 0, 2, 2), quarters, CRect(0, 0, 2, 2), kGreen));
  EXPECT_EQ(dst.At(0, 0), kRed);
  EXPECT_EQ(dst.At(1, 0), RGB(9, 9, 9));
  EXPECT_EQ(dst.At(1, 1), kWhite);
}

TEST(BitmapDCTest, ABitmapWithoutAnImageCopiesNothing) {
  CBitmap empty;
  GdiTestCanvas dst(2, 2, kBlue);
  EXPECT_TRUE(BitmapRect(empty).IsRectEmpty());
  EXPECT_FALSE(BlitBitmap(&dst.dc, CRect(0, 0, 2, 2), empty, CRect(0, 0, 2, 2)));
  EXPECT_FALSE(BlitBitmapKeyed(&dst.dc, CRect(0, 0, 2, 2), empty, CRect(0, 0, 2, 2), kGreen));
  EXPECT_FALSE(CBitmapDC(&dst.dc, empty).HoldsBitmap());
  EXPECT_EQ(dst.Count(kBlue), 4);
}

// What is drawn on the bitmap through the DC stays in it.
TEST(BitmapDCTest, DrawingOnTheBitmapThenCopyingIt) {
  CBitmap canvas;
  MakeQuarters(canvas);
  GdiTestCanvas dst(2, 2);
  {
    CBitmapDC memory(&dst.dc, canvas);
    ASSERT_TRUE(memory.HoldsBitmap());
    memory.SetPixel(0, 0, kBlue);
  }
  EXPECT_TRUE(BlitBitmap(&dst.dc, CRect(0, 0, 2, 2), canvas, BitmapRect(canvas)));
  EXPECT_EQ(dst.At(0, 0), kBlue);
  EXPECT_EQ(dst.At(1, 0), kGreen);
}

}  // namespace
