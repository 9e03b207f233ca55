#pragma once
// Whether a window's texts show whole: each visible static and button child that carries
// text is painted alone while the layer watches where its ink falls, so that ink its box
// would clip away is seen, not silently lost.
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

namespace platform::test {

struct NamedLanguage {
  WORD id;
  const char* name;
};
inline constexpr NamedLanguage kFourLanguages[] = {
    {1042, "Korean"}, {1033, "English"}, {1041, "Japanese"}, {1049, "Russian"}};

// The texts seen in windows of several templates and languages.
class TextsReport {
public:
  // Paints each text child of `window` alone, or only the child `onlyId` when it is given.
  // A text whose ink leaves the box it is drawn in, and a text child that drew none of its
  // text, are each noted with the template, the language, the control and its text.
  void See(HWND window, UINT templateId, const NamedLanguage& language, int onlyId = 0);

  int Controls() const { return m_controls; }
  bool AllWhole() const { return m_cuts.empty(); }
  // One line for each text cut.
  std::string Cuts() const;

private:
  void SeeControl(HWND control, const std::string& where);

  int m_controls = 0;
  std::vector<std::string> m_cuts;
};

}  // namespace platform::test
