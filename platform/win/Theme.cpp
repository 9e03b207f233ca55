/*
 * Provides the theme calls over a process-wide map of open theme handles. OpenThemeData opens a
 * handle only for the first class in a semicolon-separated list that matches "button" in any case.
 * CloseThemeData frees it, and the size and draw calls reject any handle that is not in the map.
 * Only the check-box and radio-button parts are measured and drawn, through DrawButtonGlyph.
 */
#include "platform/win/Theme.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <memory>
#include <string>

#include "platform/gdi/DC.h"
#include "platform/win/detail/ButtonGlyph.h"

struct HTHEME__ {
  std::wstring className;
};

namespace {

// Every open theme handle, owned until it is closed.
std::map<HTHEME, std::unique_ptr<HTHEME__>>& OpenThemes() {
  // Created on first use. Each key is the address of the HTHEME__ that its value owns.
  static std::map<HTHEME, std::unique_ptr<HTHEME__>> open;
  return open;
}

bool IsKnownClass(std::wstring name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return name == L"button";
}

bool IsOpen(HTHEME theme) { return theme && OpenThemes().count(theme) != 0; }

bool IsGlyphPart(int part) { return part == BP_CHECKBOX || part == BP_RADIOBUTTON; }

platform::detail::GlyphLook LookOf(int part, int state) {
  platform::detail::GlyphLook look;
  look.radio = part == BP_RADIOBUTTON;
  // Valid states run 1 to 12. State 6 gives group 1 (checked) and kind 1 (hot); state 11 gives
  // group 2 (mixed) and kind 2 (pressed).
  int group = (state - 1) / 4;  // unchecked, checked, mixed
  int kind = (state - 1) % 4;   // normal, hot, pressed, disabled
  look.check = static_cast<UINT>(group);
  look.pushed = kind == 2;
  look.disabled = kind == 3;
  return look;
}

}  // namespace

BOOL IsAppThemed() { return TRUE; }
BOOL IsThemeActive() { return TRUE; }

HTHEME OpenThemeData(HWND, LPCWSTR pszClassList) {
  if (!pszClassList) return nullptr;
  std::wstring list = pszClassList;
  size_t start = 0;
  // The loop runs while start <= size, so an entry after a trailing ';' is still examined.
  // "Edit;Button" tries "Edit", then "Button". Each successful call creates a new handle, even for
  // the same list.
  while (start <= list.size()) {
    size_t end = std::min(list.find(L';', start), list.size());
    std::wstring name = list.substr(start, end - start);
    if (IsKnownClass(name)) {
      auto theme = std::make_unique<HTHEME__>(HTHEME__{name});
      HTHEME handle = theme.get();
      OpenThemes().emplace(handle, std::move(theme));
      return handle;
    }
    start = end + 1;
  }
  return nullptr;
}

// An unknown or already-closed handle erases nothing and returns E_INVALIDARG.
HRESULT CloseThemeData(HTHEME hTheme) { return OpenThemes().erase(hTheme) ? S_OK : E_INVALIDARG; }

HRESULT GetThemePartSize(HTHEME hTheme, HDC, int iPartId, int, LPCRECT, THEMESIZE, SIZE* psz) {
  if (!IsOpen(hTheme) || !psz) return E_INVALIDARG;
  if (!IsGlyphPart(iPartId)) return E_NOTIMPL;
  // The size is kGlyphSize on both sides, whatever the state or size kind.
  psz->cx = psz->cy = platform::detail::kGlyphSize;
  return S_OK;
}

HRESULT DrawThemeBackground(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCRECT pRect, LPCRECT pClipRect) {
  CDC* dc = CDC::FromHandle(hdc);
  if (!IsOpen(hTheme) || !dc || !pRect) return E_INVALIDARG;
  if (!IsGlyphPart(iPartId) || iStateId < 1 || iStateId > 12) return E_NOTIMPL;
  // The restorer undoes the clip change when the function returns.
  CDCStateRestorer restore(dc);
  if (pClipRect) dc->IntersectClipRect(pClipRect);
  const int size = platform::detail::kGlyphSize;
  // Centres the glyph in pRect, offset by (width - size) / 2 and (height - size) / 2, rounded
  // toward zero.
  CPoint topLeft(pRect->left + (pRect->right - pRect->left - size) / 2,
                 pRect->top + (pRect->bottom - pRect->top - size) / 2);
  platform::detail::DrawButtonGlyph(*dc, topLeft, LookOf(iPartId, iStateId));
  return S_OK;
}
