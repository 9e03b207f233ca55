/*
 * Finds visible static and button children whose drawn text leaves its clip box. Each such control
 * is redrawn at once under a TextInkWatch. Every piece of drawn text that is not whole, or a
 * control that drew no text at all, becomes a line in the report.
 */
#include "tests/support/WholeTexts.h"

#include <sstream>

#include "platform/base/String.h"
#include "platform/gdi/TextInk.h"
#include "platform/win/Paint.h"
#include "platform/win/Window.h"
#include "platform/win/WindowStyles.h"

namespace platform::test {
namespace {

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  // Class names longer than 63 characters are cut.
  GetClassName(hwnd, name, 64);
  return name;
}

std::wstring TextOf(HWND hwnd) {
  int length = GetWindowTextLength(hwnd);
  // One extra slot holds the terminator, and resizing to GetWindowText's count drops it.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), length + 1)));
  return text;
}

bool CarriesText(HWND hwnd) {
  std::wstring cls = ClassOf(hwnd);
  return IsWindowVisible(hwnd) && (cls == L"Static" || cls == L"Button") && !TextOf(hwnd).empty();
}

std::string Described(const CRect& r) {
  std::ostringstream out;
  out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
  return out.str();
}

}  // namespace

void TextsReport::See(HWND window, UINT templateId, const NamedLanguage& language, int onlyId) {
  std::string where = "template " + std::to_string(templateId) + ", " + language.name + ", control ";
  // Only direct children are visited; an onlyId of 0 takes every child that carries text.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (CarriesText(child) && (!onlyId || GetDlgCtrlID(child) == onlyId)) SeeControl(child, where);
}

void TextsReport::SeeControl(HWND control, const std::string& where) {
  ++m_controls;
  std::string named =
      where + std::to_string(GetDlgCtrlID(control)) + " \"" + CString(TextOf(control).c_str()).ToUtf8() + "\"";
  TextInkWatch watch;
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  std::vector<DrawnText> drawn = watch.Drawn();
  if (drawn.empty()) m_cuts.push_back(named + ": none of its text was drawn");
  for (const DrawnText& text : drawn)
    if (!text.Whole())
      m_cuts.push_back(named + ": ink " + Described(text.ink) + " leaves its box " + Described(text.clip));
}

std::string TextsReport::Cuts() const {
  std::string lines;
  // Each cut starts a new line indented by two spaces, and with no cuts the result is an empty
  // string.
  for (const std::string& cut : m_cuts) lines += "\n  " + cut;
  return lines;
}

}  // namespace platform::test
