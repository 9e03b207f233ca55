// The line a font gives its text, and the ink watch that tells a text shown whole from
// one its box cuts.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/TextInk.h"
#include "platform/win/DialogTemplate.h"
#include "tests/platform/gdi/GdiTestCanvas.h"

namespace {

const wchar_t kGulim[] = L"\uAD74\uB9BC";
const wchar_t kMalgun[] = L"\uB9D1\uC740 \uACE0\uB515";

// Descenders, underscores and accents.
const wchar_t kEnglish[] = L"Select a drive with a memory card.";
const wchar_t kName[] = L"20240101_120000_NOR_2.AVI";
const wchar_t kKorean[] = L"\uBA54\uBAA8\uB9AC \uCE74\uB4DC\uAC00 \uB4E4\uC5B4 \uC788\uB294 \uB4DC\uB77C\uC774\uBE0C";
const wchar_t kJapanese[] =
    L"\u30E1\u30E2\u30EA\u30FC\u30AB\u30FC\u30C9\u306E\u30C9\u30E9\u30A4\u30D6\u3092\u9078\u629E";
const wchar_t kRussian[] =
    L"\u0412\u044B\u0431\u0435\u0440\u0438\u0442\u0435 \u0434\u0438\u0441\u043A \u0441 \u043A\u0430\u0440\u0442"
    L"\u043E\u0439 \u043F\u0430\u043C\u044F\u0442\u0438, \u0451\u0436 \u0443\u0440";

class TextLineTest : public ::testing::Test {
protected:
  void Use(int height, const wchar_t* face, int weight = FW_NORMAL) {
    font.DeleteObject();
    font.CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    canvas.dc.SelectObject(&font);
  }
  int LineHeight(const wchar_t* text) { return canvas.dc.GetTextExtent(CString(text)).cy; }
  int LineWidth(const wchar_t* text) { return canvas.dc.GetTextExtent(CString(text)).cx; }

  GdiTestCanvas canvas{400, 100};
  CFont font;
};

// The dialog fonts at their point sizes: a line of 8 dialog units holds its text whole, as
// it does on the system the templates were laid out for. (At 8 points the marks over
// Japanese kana reach a faint row above the line: no 8-point template gives them so tight
// a box.)
TEST_F(TextLineTest, AnEightUnitLineOfTheDialogFontsHoldsItsTextWhole) {
  struct DialogFont {
    const wchar_t* face;
    int points;
    int em;  // pixels at 96 dots per inch
    std::vector<const wchar_t*> texts;
  };
  const DialogFont fonts[] = {{L"MS Shell Dlg", 8, 11, {kEnglish, kName, kKorean, kRussian}},
                              {kGulim, 10, 13, {kEnglish, kName, kKorean, kJapanese, kRussian}}};
  for (const DialogFont& f : fonts) {
    Use(-f.em, f.face);
    CRect box = platform::DialogUnitsToPixels(CRect(2, 2, 2 + 220, 2 + 8), f.points);
    for (const wchar_t* text : f.texts) {
      platform::TextInkWatch watch;
      canvas.dc.DrawText(CString(text), &box, DT_WORDBREAK);
      std::vector<platform::DrawnText> drawn = watch.Drawn();
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_TRUE(drawn[0].Whole()) << f.points << " pt: " << CString(text).ToUtf8();
      EXPECT_LE(LineHeight(text), box.Height());
    }
  }
}

// Characters another face fills in keep the first face's line, as font linking does.
TEST_F(TextLineTest, AFaceThatFillsInCharactersLeavesTheLineAsItIs) {
  Use(-11, L"MS Shell Dlg");
  EXPECT_EQ(LineHeight(L"Drive"), 13);
  EXPECT_EQ(LineHeight(kKorean), 13);
  EXPECT_EQ(LineHeight(kJapanese), 13);
}

// A positive height is the whole line, and each wrapped line takes one more.
TEST_F(TextLineTest, WrappedLinesStackAtTheCellHeight) {
  for (int cell : {13, 16, 17}) {
    Use(cell, kMalgun, cell == 17 ? FW_BOLD : FW_NORMAL);
    EXPECT_EQ(LineHeight(L"Gg"), cell);
    CRect r(0, 0, LineWidth(L"Storage Space") + 1, 0);
    EXPECT_EQ(canvas.dc.DrawText(CString(L"Storage Space Storage Space"), &r, DT_WORDBREAK | DT_CALCRECT), 2 * cell);
    EXPECT_EQ(r.Height(), 2 * cell);
  }
}

TEST_F(TextLineTest, TheWatchReportsInkThatItsBoxCuts) {
  Use(16, kMalgun);
  platform::TextInkWatch watch;
  CRect roomy(10, 10, 200, 40), low(10, 50, 200, 58), blank(10, 70, 200, 90);
  canvas.dc.DrawText(CString(L"Typography"), &roomy, DT_SINGLELINE);
  canvas.dc.DrawText(CString(L"Typography"), &low, DT_SINGLELINE);
  canvas.dc.DrawText(CString(L"   "), &blank, DT_SINGLELINE);
  std::vector<platform::DrawnText> drawn = watch.Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_TRUE(drawn[0].Whole());
  EXPECT_EQ(drawn[0].clip, roomy);
  EXPECT_TRUE(roomy.PtInRect(drawn[0].ink.TopLeft()));
  EXPECT_FALSE(drawn[1].Whole());
  EXPECT_EQ(drawn[1].clip, low);
  EXPECT_GT(drawn[1].ink.bottom, low.bottom);  // the descenders
  EXPECT_EQ(drawn[1].text, L"Typography");
  EXPECT_TRUE(drawn[2].ink.IsRectEmpty());
  EXPECT_TRUE(drawn[2].Whole());
  watch.Clear();
  EXPECT_TRUE(watch.Drawn().empty());
}

}  // namespace
