// Every text of the main window's and its panels' templates shows whole in each of the
// four languages: no letter loses ink to the box of its control.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Registry.h"
#include "res/dialogs/PanelTemplates.h"
#include "res/dialogs/PlayerTemplate.h"
#include "tests/player/PlayerDlgFixture.h"
#include "tests/support/WholeTexts.h"

namespace {

using platform::test::kFourLanguages;
using platform::test::NamedLanguage;

// A two-camera recording's name, as the name labels show it while it plays.
const wchar_t kRecordingName[] = L"20240101_120000_NOR_2.AVI";

class PlayerTextsTest : public playertest::PlayerDlgFixture {
protected:
  PlayerTextsTest() { createOnSetUp = false; }

  void ChooseLanguage(const NamedLanguage& language) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\NIMB\\RODEMIR", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    std::wstring value = std::to_wstring(language.id);
    RegSetValueExW(key, L"language", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }

  void See(CWnd& window, UINT templateId, const NamedLanguage& language) {
    window.ShowWindow(SW_SHOWNA);
    Pump();
    report.See(window.GetSafeHwnd(), templateId, language);
  }

  platform::test::TextsReport report;
};

TEST_F(PlayerTextsTest, TheMainWindowsAndThePanelsTextsShowWhole) {
  for (const NamedLanguage& language : kFourLanguages) {
    ChooseLanguage(language);
    Create();
    ASSERT_TRUE(created);
    ASSERT_EQ(dlg->m_wLangID, language.id);
    dlg->m_lblFileName.SetWindowText(kRecordingName);
    dlg->m_dlgControlTop.m_lblFileName.SetWindowText(kRecordingName);
    See(*dlg, IDD_TAVRENPLAYER_DIALOG, language);
    See(dlg->m_dlgControlPanel, IDD_CONTROL_PANEL, language);
    See(dlg->m_dlgControlTop, IDD_CONTROL_TOP, language);
    See(dlg->m_dlgFileList, IDD_CONTROL_FILELIST, language);
    Destroy();
  }
  EXPECT_EQ(report.Controls(), 4 * (3 + 2 + 1));  // the time and name labels
  EXPECT_TRUE(report.AllWhole()) << report.Cuts();
}

}  // namespace
