// The control-enable states 0 (nothing listed), 1 (a list) and 2 (a recording open) of the
// main window and of its three panels, the one-camera rule, and the rule for a machine
// without sound output, with the sound output going and coming back.
#include <gtest/gtest.h>

#include <array>

#include "app/LangStringTable.h"
#include "platform/media/SoundOutput.h"
#include "platform/media/Volume.h"
#include "res/dialogs/PanelTemplates.h"
#include "tests/player/PlayerDlgFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

using playertest::PlayerDlgFixture;
using playertest::ScopedEnv;

enum class Panel { Bar, Top, FileList };

struct Switched {
  Panel panel;
  int id;
  std::array<bool, 3> on;  // in states 0, 1 and 2
};

const Switched kSwitched[] = {
    {Panel::Top, IDC_TOP_FRONT, {false, false, true}},
    {Panel::Top, IDC_TOP_REAR, {false, false, true}},
    {Panel::Top, IDC_TOP_ALL, {false, false, true}},
    {Panel::Top, IDC_TOP_ROTATE, {false, false, true}},
    {Panel::Top, IDC_TOP_REVERSE, {false, false, true}},
    {Panel::Bar, IDC_PANEL_SLIDER_SEEK, {false, false, true}},
    {Panel::Bar, IDC_PANEL_REWIND, {false, false, true}},
    {Panel::Bar, IDC_PANEL_FORWARD, {false, false, true}},
    {Panel::Bar, IDC_PANEL_PLAY, {false, false, true}},
    {Panel::Bar, IDC_PANEL_PREV, {false, false, true}},
    {Panel::Bar, IDC_PANEL_NEXT, {false, false, true}},
    {Panel::FileList, IDC_FILELIST_FOLDER, {true, true, true}},
    {Panel::FileList, IDC_FILELIST_CALENDAR, {false, true, true}},
    {Panel::FileList, IDC_FILELIST_SAVE, {false, true, true}},
    {Panel::FileList, IDC_FILELIST_DELETE, {false, true, true}},
};

// Controls of the panels that no state touches.
const std::pair<Panel, int> kLeftAlone[] = {
    {Panel::Bar, IDC_PANEL_INFORMATION},    {Panel::Bar, IDC_PANEL_FILELIST},
    {Panel::Top, IDC_TOP_REDUCE},           {Panel::FileList, IDC_FILELIST_ALL},
    {Panel::FileList, IDC_FILELIST_NORMAL}, {Panel::FileList, IDC_FILELIST_EVENT},
    {Panel::FileList, IDC_FILELIST_MOTION}, {Panel::FileList, IDC_FILELIST_CHECKALL},
    {Panel::FileList, IDC_FILELIST_LIST},
};

const int kOffUntilOpen[] = {1020, 1028, 1030, 1031, 1006, 1027, 1007, 1013, 1014, 1015, 1016, 1017, 1018, 1019};
const int kAlwaysOn[] = {1021, 1023, 1008, 1034, 1092, IDC_SLIDER_VOLUME, IDC_BTN_MUTE};
const int kOnOnceListed[] = {1003, 1004, 1005};

class TavrenPlayerDlgEnableTest : public PlayerDlgFixture {
protected:
  HWND PanelItem(Panel panel, int id) const {
    CWnd* wnd = panel == Panel::Bar   ? static_cast<CWnd*>(&dlg->m_dlgControlPanel)
                : panel == Panel::Top ? static_cast<CWnd*>(&dlg->m_dlgControlTop)
                                      : static_cast<CWnd*>(&dlg->m_dlgFileList);
    return ::GetDlgItem(wnd->GetSafeHwnd(), id);
  }
  bool PanelEnabled(Panel panel, int id) const { return ::IsWindowEnabled(PanelItem(panel, id)) != FALSE; }
  void SetStreams(int count) {
    ASSERT_NE(dlg->m_player.m_pGraph, nullptr);
    dlg->m_player.m_pGraph->m_nVideoStreams = count;
  }
};

TEST_F(TavrenPlayerDlgEnableTest, MainWindowStatesDifferWhereTheyShould) {
  ASSERT_TRUE(created);
  for (int id : kOffUntilOpen) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : kAlwaysOn) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : kOnOnceListed) EXPECT_FALSE(Enabled(id)) << id;

  dlg->EnableControls(CONTROLS_LIST_LOADED);
  for (int id : kOnOnceListed) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : kOffUntilOpen) EXPECT_FALSE(Enabled(id)) << id;

  dlg->EnableControls(CONTROLS_RECORDING_OPEN);
  for (int id : kOffUntilOpen) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : kAlwaysOn) EXPECT_TRUE(Enabled(id)) << id;

  dlg->EnableControls(CONTROLS_NOTHING_LOADED);
  for (int id : kOffUntilOpen) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : kOnOnceListed) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : kAlwaysOn) EXPECT_TRUE(Enabled(id)) << id;

  // Closing the recording hides both panes.
  dlg->m_wndVideo1.ShowWindow(SW_SHOWNORMAL);
  dlg->EnableControls(CONTROLS_LIST_LOADED);
  EXPECT_FALSE(dlg->m_wndVideo1.IsWindowVisible());
}

TEST_F(TavrenPlayerDlgEnableTest, PanelsFollowEachState) {
  ASSERT_TRUE(created);
  for (int state : {CONTROLS_RECORDING_OPEN, CONTROLS_NOTHING_LOADED, CONTROLS_LIST_LOADED, CONTROLS_RECORDING_OPEN,
                    CONTROLS_LIST_LOADED, CONTROLS_NOTHING_LOADED}) {
    dlg->EnableControls(state);
    for (const Switched& control : kSwitched)
      EXPECT_EQ(PanelEnabled(control.panel, control.id), control.on[state]) << "state " << state << ", " << control.id;
    // With a sound output the bar's volume works in every state, as the main window's.
    EXPECT_TRUE(PanelEnabled(Panel::Bar, IDC_PANEL_MUTE)) << "state " << state;
    EXPECT_TRUE(PanelEnabled(Panel::Bar, IDC_PANEL_SLIDER_VOLUME)) << "state " << state;
  }
}

TEST_F(TavrenPlayerDlgEnableTest, NoStateTouchesThePanelsOtherControls) {
  ASSERT_TRUE(created);
  for (BOOL enabled : {FALSE, TRUE}) {
    for (auto [panel, id] : kLeftAlone) ::EnableWindow(PanelItem(panel, id), enabled);
    for (int state : {CONTROLS_NOTHING_LOADED, CONTROLS_LIST_LOADED, CONTROLS_RECORDING_OPEN}) {
      dlg->EnableControls(state);
      for (auto [panel, id] : kLeftAlone)
        EXPECT_EQ(PanelEnabled(panel, id), enabled != FALSE) << "state " << state << ", " << id;
    }
  }
}

TEST_F(TavrenPlayerDlgEnableTest, OneCameraLeavesOnlyTheFrontViewOnInTheWindowAndTheTopBar) {
  ASSERT_TRUE(created);
  SetStreams(1);
  dlg->EnableControls(CONTROLS_RECORDING_OPEN);
  EXPECT_TRUE(Enabled(1028));
  EXPECT_TRUE(PanelEnabled(Panel::Top, IDC_TOP_FRONT));
  for (int id : {1030, 1031, 1006, 1027}) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : {IDC_TOP_REAR, IDC_TOP_ALL, IDC_TOP_ROTATE, IDC_TOP_REVERSE})
    EXPECT_FALSE(PanelEnabled(Panel::Top, id)) << id;

  SetStreams(2);
  dlg->EnableControls(CONTROLS_RECORDING_OPEN);
  for (int id : {1028, 1030, 1031, 1006, 1027}) EXPECT_TRUE(Enabled(id)) << id;
  for (int id : {IDC_TOP_FRONT, IDC_TOP_REAR, IDC_TOP_ALL, IDC_TOP_ROTATE, IDC_TOP_REVERSE})
    EXPECT_TRUE(PanelEnabled(Panel::Top, id)) << id;
}

// RODEMIR_AUDIO_SINK set but empty: the machine has no sound output. The seam changes
// through the sound output's answer, as a sound server going and coming back would.
class NoSoundOutputTest : public PlayerDlgFixture {
protected:
  void ExpectVolumeAtZeroAndMuted() {
    EXPECT_EQ(dlg->m_sliderVolume.GetPos(), 0);
    EXPECT_FALSE(Enabled(IDC_SLIDER_VOLUME));
    EXPECT_TRUE(Checked(IDC_BTN_MUTE));
    EXPECT_FALSE(Enabled(IDC_BTN_MUTE));
    CControlPanelDlg& bar = dlg->m_dlgControlPanel;
    EXPECT_EQ(bar.m_sliderVolume.GetPos(), 0);
    EXPECT_FALSE(bar.m_sliderVolume.IsWindowEnabled());
    EXPECT_EQ(bar.m_btnMute.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(bar.m_btnMute.IsWindowEnabled());
  }

  // The level both bars show and the one applied agree.
  void ExpectVolume(int pos, bool muted) {
    CControlPanelDlg& bar = dlg->m_dlgControlPanel;
    EXPECT_EQ(dlg->m_sliderVolume.GetPos(), pos);
    EXPECT_EQ(bar.m_sliderVolume.GetPos(), pos);
    EXPECT_EQ(Checked(IDC_BTN_MUTE), muted);
    EXPECT_EQ(bar.m_btnMute.GetCheck() == BST_CHECKED, muted);
    for (int id : {IDC_SLIDER_VOLUME, IDC_BTN_MUTE}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(bar.m_sliderVolume.IsWindowEnabled());
    EXPECT_TRUE(bar.m_btnMute.IsWindowEnabled());
    EXPECT_NEAR(platform::GetProgramVolume(), muted ? 0.0 : static_cast<int>(pos * 655.35) / 65535.0, 1e-9);
  }

  // The sound output's answer follows the seam; the window hears of it by its message.
  void SoundOutput(const char* sink) {
    setenv("RODEMIR_AUDIO_SINK", sink, 1);
    platform::SoundOutputPresent();
    Pump();
  }

  void PlayARecording() {
    AddRows(1);
    DoubleClick(0);
    ASSERT_EQ(State(), PLAY_STATE_RUNNING);
  }

  ScopedEnv noSound{"RODEMIR_AUDIO_SINK", ""};
};

TEST_F(NoSoundOutputTest, VolumeStandsAtZeroAndMuteCheckedBothOffFromTheStartAndInEveryState) {
  ASSERT_TRUE(created);
  ExpectVolumeAtZeroAndMuted();
  for (int state : {CONTROLS_LIST_LOADED, CONTROLS_RECORDING_OPEN, CONTROLS_NOTHING_LOADED}) {
    SCOPED_TRACE(state);
    dlg->m_sliderVolume.EnableWindow(TRUE);
    dlg->m_sliderVolume.SetPos(40);
    dlg->m_btnMute.EnableWindow(TRUE);
    dlg->m_btnMute.SetCheck(BST_UNCHECKED);
    dlg->EnableControls(state);
    ExpectVolumeAtZeroAndMuted();
  }
}

// After a start without output the start-up level comes with the output, applied at once;
// the first mute click then mutes what is heard and shows it.
TEST_F(NoSoundOutputTest, OutputAppearingAfterAStartWithoutOneBringsTheStartUpLevel) {
  ASSERT_TRUE(created);
  platform::SetProgramVolume(1.0);
  SoundOutput("fakesink sync=true");
  ExpectVolume(50, false);
  Click(IDC_BTN_MUTE);
  ExpectVolume(50, true);
}

// Lost while a recording plays: told once, in the user's language; the controls show no
// sound in the main window and on the bar, and what the user had set comes back with the
// output, muted or not.
TEST_F(NoSoundOutputTest, OutputLostWhilePlayingIsToldOnceAndWhatTheUserSetComesBack) {
  ASSERT_TRUE(created);
  SoundOutput("fakesink sync=true");
  PlayARecording();
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    dlg->m_sliderVolume.SetPos(30);
    dlg->ApplyVolume(30, SoundControls::MainWindow);
    if (muted) Click(IDC_BTN_MUTE);

    platform::test::ScriptedDialogs dialogs;
    dialogs.MessageBoxAnswer(IDOK);
    SoundOutput("");
    ExpectVolumeAtZeroAndMuted();
    ASSERT_EQ(dialogs.messageBoxes().size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes()[0].text, std::wstring(CLangStringTable().GetString(L"PLAYERDLG_SOUND_LOST")));
    dlg->EnableControls(CONTROLS_RECORDING_OPEN);
    ExpectVolumeAtZeroAndMuted();
    EXPECT_EQ(platform::GetProgramVolume(), 0.0);

    SoundOutput("fakesink sync=true");
    ExpectVolume(30, muted);
    EXPECT_EQ(dialogs.messageBoxes().size(), 1u);
    if (muted) Click(IDC_BTN_MUTE);
  }
}

// Nothing playing: the controls follow without a word.
TEST_F(NoSoundOutputTest, OutputLostWhileNothingPlaysIsShownWithoutAMessage) {
  ASSERT_TRUE(created);
  SoundOutput("fakesink sync=true");
  platform::test::ScriptedDialogs dialogs;
  SoundOutput("");
  ExpectVolumeAtZeroAndMuted();
  EXPECT_TRUE(dialogs.messageBoxes().empty());
}

}  // namespace
