/*
 * Lays out, measures and draws text into a DcState's pixel surface with pango and cairo.
 * DrawTextInRect and DrawTextAt take TextLock and strip mnemonic prefixes with Prepare. They then
 * build a LaidText whose line spacing comes from the font's metrics rather than from pango. Render
 * fills the background, draws clipped to the box and the DC clip, reports the ink to any watch,
 * and zeroes the surface's unused byte afterwards. MeasureText takes the lock itself, so path
 * elision, which measures many candidates, runs before the caller takes it.
 */
#include "platform/gdi/detail/TextLayout.h"

#include "platform/base/String.h"
#include "platform/gdi/detail/DcState.h"
#include "platform/gdi/detail/FontResolver.h"
#include "platform/gdi/detail/PathEllipsis.h"
#include "platform/gdi/TextInk.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace platform::detail {
namespace {

struct PreparedText {
  std::string utf8;
  int mnemonicStart = -1;  // byte range of the underlined mnemonic character
  int mnemonicEnd = -1;
};

// "&x" underlines x, "&&" is one "&".
PreparedText Prepare(const std::wstring& text, UINT format) {
  PreparedText out;
  std::wstring plain;
  int mnemonic = -1;
  bool prefixes = !(format & DT_NOPREFIX);
  for (size_t i = 0; i < text.size(); ++i) {
    if (prefixes && text[i] == L'&') {
      // A lone '&' at the very end is dropped rather than shown.
      if (i + 1 >= text.size()) break;
      ++i;
      // Only the first mnemonic is kept, and none with DT_HIDEPREFIX. It is an index into plain,
      // counted in wide characters: "Save &As" gives plain "Save As" and mnemonic 5.
      if (text[i] != L'&' && mnemonic < 0 && !(format & DT_HIDEPREFIX)) mnemonic = static_cast<int>(plain.size());
    }
    plain += text[i];
  }
  // Each line break becomes one space, so the mnemonic index found above still points at the same
  // character.
  if (format & DT_SINGLELINE)
    std::replace_if(
        plain.begin(), plain.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');
  out.utf8 = CString(plain).ToUtf8();
  // Pango attributes take UTF-8 byte offsets. The text before the mnemonic and the text through it
  // are converted, and their lengths give start and end: 5 to 6 for "Save As". A character that
  // takes several UTF-8 bytes widens the range.
  if (mnemonic >= 0) {
    out.mnemonicStart = static_cast<int>(CString(plain.substr(0, static_cast<size_t>(mnemonic))).ToUtf8().size());
    out.mnemonicEnd = static_cast<int>(CString(plain.substr(0, static_cast<size_t>(mnemonic) + 1)).ToUtf8().size());
  }
  return out;
}

GObjectRef<PangoLayout> MakeLayout(const LOGFONTW& font, const PreparedText& text) {
  auto layout = GObjectRef<PangoLayout>::Adopt(pango_layout_new(TextContext()));
  FontDescriptionPtr desc = DescribeFont(font);
  pango_layout_set_font_description(layout.get(), desc.get());
  AttrListRef attrs = AttrListRef::Adopt(pango_attr_list_new());
  // An attribute created without indices covers the whole text by pango's defaults.
  if (font.lfUnderline) pango_attr_list_insert(attrs.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  if (font.lfStrikeOut) pango_attr_list_insert(attrs.get(), pango_attr_strikethrough_new(TRUE));
  if (text.mnemonicStart >= 0) {
    PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
    a->start_index = static_cast<guint>(text.mnemonicStart);
    a->end_index = static_cast<guint>(text.mnemonicEnd);
    pango_attr_list_insert(attrs.get(), a);
  }
  pango_layout_set_attributes(layout.get(), attrs.get());
  pango_layout_set_text(layout.get(), text.utf8.c_str(), static_cast<int>(text.utf8.size()));
  return layout;
}

// A layout and the line it is laid on: every line of it has the font's height, with its
// baseline the font's ascent below the line's top, as the font's metrics promise.
struct LaidText {
  GObjectRef<PangoLayout> layout;
  LineMetrics line;
};

LaidText LayText(const LOGFONTW& font, const PreparedText& text) {
  return LaidText{MakeLayout(font, text), LineMetricsOf(font)};
}

SIZE LayoutSize(const LaidText& text) {
  int width = 0;
  pango_layout_get_pixel_size(text.layout.get(), &width, nullptr);
  // The width is pango's, but the height is the line count times the font's line height. This
  // keeps measuring consistent with the fixed spacing that ForEachLine draws with.
  return SIZE{width, pango_layout_get_line_count(text.layout.get()) * text.line.Height()};
}

// Calls draw(line, x, baseline) for each line of the text whose top-left is at (sx, sy),
// with x and the baseline in surface pixels.
template <typename DrawLine>
void ForEachLine(const LaidText& text, int sx, int sy, DrawLine draw) {
  LayoutIterPtr iter(pango_layout_get_iter(text.layout.get()));
  // Baselines step down by the font's line height, starting one ascent below the top. Only each
  // line's x offset is taken from pango's logical extents.
  int baseline = sy + text.line.ascent;
  // A pango layout always has at least one line, so the first is drawn before the iterator
  // advances.
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter.get(), nullptr, &logical);
    draw(pango_layout_iter_get_line_readonly(iter.get()), sx + PANGO_PIXELS(logical.x), baseline);
    baseline += text.line.Height();
  } while (pango_layout_iter_next_line(iter.get()));
}

void ShowLines(cairo_t* cr, const LaidText& text, int sx, int sy) {
  ForEachLine(text, sx, sy, [cr](PangoLayoutLine* line, int x, int baseline) {
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_layout_line(cr, line);
  });
}

// The glyphs' boxes, in surface pixels.
CRect InkOf(const LaidText& text, int sx, int sy) {
  CRect ink;
  ForEachLine(text, sx, sy, [&ink](PangoLayoutLine* line, int x, int baseline) {
    PangoRectangle lineInk;
    pango_layout_line_get_pixel_extents(line, &lineInk, nullptr);
    CRect r(x + lineInk.x, baseline + lineInk.y, x + lineInk.x + lineInk.width, baseline + lineInk.y + lineInk.height);
    // Lines without ink, such as spaces only, are skipped so they do not stretch the union. The
    // result stays empty when no line has ink.
    if (!r.IsRectEmpty()) ink.UnionRect(ink, r);
  });
  return ink;
}

// The pixels that the text's ink covers noticeably, found by drawing it again unclipped:
// the glyph boxes alone count a pixel that only a sliver of an outline touches.
CRect VisibleInkOf(const LaidText& text, int sx, int sy) {
  constexpr int kMargin = 2;
  constexpr unsigned char kNoticeable = 32;  // an eighth of the pixel covered
  CRect area = InkOf(text, sx, sy);
  // No glyph boxes means there is nothing to draw; the empty rect is reported as is.
  if (area.IsRectEmpty()) return area;
  // The margin keeps antialiasing that spills past the glyph boxes inside the scratch surface.
  area.InflateRect(kMargin, kMargin);
  CairoSurfaceRef scratch =
      CairoSurfaceRef::Adopt(cairo_image_surface_create(CAIRO_FORMAT_A8, area.Width(), area.Height()));
  CairoRef cr = CairoRef::Adopt(cairo_create(scratch.get()));
  // The origin is shifted by the area's corner, so each scratch pixel maps back to area.left + x,
  // area.top + y.
  ShowLines(cr.get(), text, sx - area.left, sy - area.top);
  // The context is released and the surface flushed before its bytes are read.
  cr.Reset();
  cairo_surface_flush(scratch.get());
  const unsigned char* alpha = cairo_image_surface_get_data(scratch.get());
  int stride = cairo_image_surface_get_stride(scratch.get());
  // The rect starts inverted so that the first noticeable pixel sets all four sides through min
  // and max. A single pixel at x 13 gives left 13 and right 14.
  CRect ink(area.right, area.bottom, area.left, area.top);
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x)
      if (alpha[y * stride + x] >= kNoticeable)
        ink.SetRect(std::min<int>(ink.left, area.left + x), std::min<int>(ink.top, area.top + y),
                    std::max<int>(ink.right, area.left + x + 1), std::max<int>(ink.bottom, area.top + y + 1));
  // When no pixel reaches the threshold the rect stays inverted, and an empty CRect is returned
  // instead.
  return ink.IsRectEmpty() ? CRect() : ink;
}

// cairo may leave the unused byte set where it drew; surfaces keep it zero.
void ClearUnusedByte(Surface& surface, CRect touched, const CRect& box) {
  // Two pixels of slack are added around the touched area, which is then limited to the box cairo
  // could draw in. If the two do not meet, nothing was drawn.
  touched.InflateRect(2, 2);
  if (!touched.IntersectRect(touched, box)) return;
  for (int y = touched.top; y < touched.bottom; ++y)
    for (int x = touched.left; x < touched.right; ++x) surface.Set(x, y, surface.At(x, y) & 0xFFFFFF);
}

// Draws the text with its top-left at surface pixel (sx, sy), clipped to `clip`.
void Render(DcState& dc, const LaidText& text, const std::wstring& shown, int sx, int sy, const CRect& clip) {
  Surface& surface = *dc.s.surface;
  CRect box(clip);
  box.IntersectRect(box, dc.s.clip);
  // The ink is reported before the empty-box return, so a text clipped away entirely still reaches
  // a watch, with an empty clip.
  if (WatchingTextInk()) ReportDrawnText(DrawnText{shown, box, VisibleInkOf(text, sx, sy)});
  if (box.IsRectEmpty()) return;
  SIZE size = LayoutSize(text);
  const CRect cells(sx, sy, sx + size.cx, sy + size.cy);
  CRect filled;
  // With bkMode 2, the text's cells (its measured width by its line heights) are filled with the
  // background colour, but only inside the box.
  if (dc.s.bkMode == 2 && filled.IntersectRect(cells, box)) dc.FillSurfaceRect(filled, PixelFromColor(dc.s.bkColor));
  auto* pixels = reinterpret_cast<unsigned char*>(surface.pixels());
  // Cairo draws straight into the surface's own pixels as RGB24. That is why the unused byte has
  // to be cleared afterwards.
  CairoSurfaceRef target = CairoSurfaceRef::Adopt(cairo_image_surface_create_for_data(
      pixels, CAIRO_FORMAT_RGB24, surface.width(), surface.height(), surface.stride()));
  CairoRef cr = CairoRef::Adopt(cairo_create(target.get()));
  cairo_rectangle(cr.get(), box.left, box.top, box.Width(), box.Height());
  cairo_clip(cr.get());
  COLORREF c = dc.s.textColor;
  cairo_set_source_rgb(cr.get(), GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
  ShowLines(cr.get(), text, sx, sy);
  cr.Reset();
  cairo_surface_flush(target.get());
  CRect touched;
  // The area to clean covers both the cells and the glyph boxes, since ink may reach beyond the
  // cells.
  touched.UnionRect(cells, InkOf(text, sx, sy));
  ClearUnusedByte(surface, touched, box);
}

}  // namespace

SIZE MeasureText(const LOGFONTW& font, const std::wstring& text) {
  std::lock_guard<std::mutex> lock(TextLock());
  // No prefix handling is done here, so each '&' is measured as a character.
  PreparedText prepared{CString(text).ToUtf8()};
  return LayoutSize(LayText(font, prepared));
}

namespace {

// The text as DT_PATH_ELLIPSIS shows it in `width` pixels: measured before the layout lock
// is taken, since each measure takes it.
std::wstring PathElided(const LOGFONTW& font, const std::wstring& text, int width) {
  return ElidePath(text, [&](const std::wstring& candidate) { return MeasureText(font, candidate).cx <= width; });
}

}  // namespace

int DrawTextInRect(DcState& dc, const LOGFONTW& font, const std::wstring& text, RECT* rect, UINT format) {
  // A null rect draws nothing and reports a height of 0.
  if (!rect) return 0;
  const bool elide =
      (format & DT_PATH_ELLIPSIS) && !(format & (DT_CALCRECT | DT_WORDBREAK)) && rect->right > rect->left;
  const std::wstring shown = elide ? PathElided(font, text, rect->right - rect->left) : text;
  // The lock is taken only after elision, because MeasureText takes the same lock.
  std::lock_guard<std::mutex> lock(TextLock());
  PreparedText prepared = Prepare(shown, format);
  LaidText laid = LayText(font, prepared);
  PangoLayout* layout = laid.layout.get();
  CRect r(rect);
  bool single = format & DT_SINGLELINE;
  bool wrap = (format & DT_WORDBREAK) && !single;
  if (single) pango_layout_set_single_paragraph_mode(layout, TRUE);
  // Wrapping and end ellipsis both need a width; a rect of zero width keeps the text on its
  // natural lines. End ellipsis is skipped under DT_CALCRECT, so the full width is reported.
  if (wrap && r.Width() > 0) {
    pango_layout_set_width(layout, r.Width() * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  } else if ((format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && !(format & DT_CALCRECT) && r.Width() > 0) {
    pango_layout_set_width(layout, r.Width() * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  SIZE size = LayoutSize(laid);
  // The rect is resized to the text from its top-left and nothing is drawn. A 40 by 16 text at
  // (10, 5) gives right 50 and bottom 21.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + size.cx;
    rect->bottom = rect->top + size.cy;
    return size.cy;
  }
  int x = r.left;
  // When the text is wider than the rect, centring places it left of the rect: 100 pixels of text
  // in a 60 pixel rect at 0 start at -20.
  if (format & DT_CENTER) x = r.left + (r.Width() - size.cx) / 2;
  else if (format & DT_RIGHT) x = r.right - size.cx;
  int y = r.top;
  // Vertical placement applies to single lines only; other text always starts at the rect's top.
  if (single && (format & DT_VCENTER)) y = r.top + (r.Height() - size.cy) / 2;
  else if (single && (format & DT_BOTTOM)) y = r.bottom - size.cy;
  // Without a surface, or with no text left after prefixes, nothing is drawn, but the height is
  // still returned.
  if (!dc.s.surface || prepared.utf8.empty()) return size.cy;
  // DT_NOCLIP clips only to the DC's clip; otherwise the clip is the rect, converted to surface
  // pixels.
  CRect clip = (format & DT_NOCLIP) ? CRect(dc.s.clip)
                                    : CRect(dc.ToSurfaceX(r.left), dc.ToSurfaceY(r.top), dc.ToSurfaceX(r.right),
                                            dc.ToSurfaceY(r.bottom));
  Render(dc, laid, shown, dc.ToSurfaceX(x), dc.ToSurfaceY(y), clip);
  // The returned height includes the vertical offset: a 16 pixel line bottom-aligned in a 40 pixel
  // rect returns 24 + 16 = 40.
  return (y - r.top) + size.cy;
}

bool DrawTextAt(DcState& dc, const LOGFONTW& font, const std::wstring& text, int x, int y) {
  // Only a missing surface fails. The text is drawn without prefix handling and clipped only by
  // the DC.
  if (!dc.s.surface) return false;
  std::lock_guard<std::mutex> lock(TextLock());
  PreparedText prepared{CString(text).ToUtf8()};
  Render(dc, LayText(font, prepared), text, dc.ToSurfaceX(x), dc.ToSurfaceY(y), CRect(dc.s.clip));
  return true;
}

}  // namespace platform::detail
