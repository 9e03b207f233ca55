// Every text of the choosers' and the card dialogs' templates shows whole in each of the
// four languages: no letter loses ink to the box of its control.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "app/LangStringTable.h"
#include "card/RecordingRow.h"
#include "dialogs/InformationDlg.h"
#include "dialogs/SelectDriveDlg.h"
#include "dialogs/SelectMonthDlg.h"
#include "dialogs/SplitDlg.h"
#include "platform/base/UiDispatch.h"
#include "platform/win/ListCtrl.h"
#include "platform/win/Messages.h"
#include "res/dialogs/CardTemplates.h"
#include "res/dialogs/ChooserTemplates.h"
#include "tests/dialogs/CardTestSupport.h"
#include "tests/dialogs/ChooserTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/WholeTexts.h"
#include "tests/support/WindowHarness.h"

namespace {

using platform::test::kFourLanguages;
using platform::test::NamedLanguage;

class DialogTextsTest : public ::testing::Test {
protected:
  void SetUp() override { setenv("RODEMIR_DRIVES", drives.path().c_str(), 1); }
  void TearDown() override {
    unsetenv("RODEMIR_DRIVES");
    harness.Pump();
  }

  void See(CWnd& dialog, UINT templateId, const NamedLanguage& language, int onlyId = 0) {
    dialog.ShowWindow(SW_SHOWNORMAL);
    harness.Pump();
    report.See(dialog.GetSafeHwnd(), templateId, language, onlyId);
  }

  // Runs a chooser in each language and sees its texts while it is open.
  template <typename Chooser>
  void SeeChooser(UINT templateId) {
    for (const NamedLanguage& language : kFourLanguages) {
      chooserstest::LanguageMainWindow mainWindow(language.id);
      Chooser dlg;
      platform::PostToUiThread([&] {
        See(dlg, templateId, language);
        dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
      });
      EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
  }

  platform::test::WindowHarness harness;
  testsupport::TempDir drives;
  platform::test::TextsReport report;
};

TEST_F(DialogTextsTest, TheDriveChoosersTextsShowWhole) {
  ASSERT_EQ(mkdir(drives.File("CARD").c_str(), 0755), 0);
  SeeChooser<CSelectDriveDlg>(IDD_SELECT_DRIVE);
  EXPECT_EQ(report.Controls(), 4 * 3);  // both prompts and OK
  EXPECT_TRUE(report.AllWhole()) << report.Cuts();
}

TEST_F(DialogTextsTest, TheDayChoosersTextsShowWhole) {
  SeeChooser<CSelectMonthDlg>(IDD_SELECT_MONTH);
  EXPECT_EQ(report.Controls(), 4 * 2);  // OK and Cancel
  EXPECT_TRUE(report.AllWhole()) << report.Cuts();
}

TEST_F(DialogTextsTest, TheInformationWindowsTextsShowWhole) {
  std::string root = drives.File("CARD");
  cardtest::SparseFile(root + "/Driving/20240101_120000_NOR2.AVI", 1536ull << 20);
  for (const NamedLanguage& language : kFourLanguages) {
    cardtest::OwnerWindow owner(language.id);
    CInformationDlg dlg(&owner, CString::FromUtf8(root + "/"));
    ASSERT_TRUE(dlg.Create(IDD_INFORMATION, &owner));
    See(dlg, IDD_INFORMATION, language);
  }
  EXPECT_EQ(report.Controls(), 4 * 16);  // every label, each value filled in
  EXPECT_TRUE(report.AllWhole()) << report.Cuts();
}

// The start texts, then those the start button takes while the converters run and after.
TEST_F(DialogTextsTest, TheSplittersTextsShowWhole) {
  for (const NamedLanguage& language : kFourLanguages) {
    cardtest::OwnerWindow owner(language.id);
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 300, 300), &owner, 1029));
    for (int c = 0; c <= COL_FULLDATE; ++c) list.InsertColumn(c, L"", LVCFMT_LEFT, 50);
    list.InsertItem(0, L"20240101_120000_NOR_2.AVI");
    list.SetItemText(0, COL_CHECK, L"1");
    CSplitDlg dlg(list);
    ASSERT_TRUE(dlg.Create(IDD_SPLIT));
    See(dlg, IDD_SPLIT, language);
    CLangStringTable table;
    for (const wchar_t* key : {L"SPLITDLG_SPLITING_TITLE", L"SPLITDLG_COMPLETE_TITLE"}) {
      dlg.SetDlgItemText(IDOK, table.GetString(key));
      See(dlg, IDD_SPLIT, language, IDOK);
    }
  }
  EXPECT_EQ(report.Controls(), 4 * (5 + 2));  // name, both boxes, both buttons; OK twice more
  EXPECT_TRUE(report.AllWhole()) << report.Cuts();
}

}  // namespace
