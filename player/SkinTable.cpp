/*
 * Applies skin bitmaps and tooltips to buttons and sliders from tables. MainButtonSkins holds the
 * main window's buttons with their five faces and a tooltip key. TwinSkin copies one entry for a
 * panel's twin of a main-window button. SkinButtons then sets each button's faces, clears its
 * caption and loads its tooltip from the language table.
 */
#include "player/SkinTable.h"

#include "app/LangStringTable.h"
#include "res/dialogs/PlayerTemplate.h"
#include "skin/OktImageSlider.h"
#include "skin/OktSkinButton.h"

void SetSkinFaces(COktSkinButton& button, const SkinFaces& faces) {
  // Passes the faces in SkinFaces' field order, from normal to focus.
  button.SetBitmaps(faces.normal, faces.pressed, faces.hover, faces.disabled, faces.focus);
}

void SetSliderFaces(COktImageSlider& slider, const SliderFaces& faces) {
  slider.SetBitmaps(faces.channel, faces.filled, faces.thumb, faces.pressed, faces.focus);
}

const std::vector<MainButtonSkin>& MainButtonSkins() {
  // A function-local static built on the first call, so the returned reference stays valid for the
  // rest of the program. The play, map and mute buttons start from named face constants because
  // their faces change later with state.
  static const std::vector<MainButtonSkin> skins = {
      {IDC_BTN_INFORMATION, {133, 135, 134, 133, 133}, L"PLAYERDLG_INFORMATION"},
      {IDC_BTN_MINIMIZE, {136, 138, 137, 136, 136}, L"PLAYERDLG_MINIMIZE"},
      {IDC_BTN_CLOSE, {130, 132, 131, 130, 130}, L"PLAYERDLG_CLOSE"},
      {IDC_BTN_FRONT, {456, 458, 457, 455, 456}, L"PLAYERDLG_FRONT"},
      {IDC_BTN_REAR, {460, 462, 461, 459, 460}, L"PLAYERDLG_REAR"},
      {IDC_BTN_ALL, {464, 466, 465, 463, 464}, L"PLAYERDLG_ALL"},
      {IDC_BTN_ROTATE, {145, 147, 146, 467, 145}, L"PLAYERDLG_FLIPVERTICAL"},
      {IDC_BTN_REVERSE, {469, 471, 470, 468, 469}, L"PLAYERDLG_FLIPHORIZONTAL"},
      {IDC_BTN_CAPTURE, {139, 141, 140, 497, 139}, L"PLAYERDLG_CAPTURE"},
      {IDC_BTN_EXTEND, {142, 144, 143, 142, 142}, L"PLAYERDLG_EXTEND"},
      {IDC_BTN_SPLIT, {505, 507, 506, 505, 505}, L"PLAYERDLG_SPLIT"},
      {IDC_BTN_FOLDER, {313, 315, 314, 313, 313}, L"PLAYERDLG_FOLDER"},
      {IDC_BTN_CALENDAR, {148, 150, 149, 148, 148}, L"PLAYERDLG_CALENDER"},
      {IDC_BTN_SAVE, {154, 156, 155, 154, 154}, L"PLAYERDLG_SAVE"},
      {IDC_BTN_DELETE, {151, 153, 152, 151, 151}, L"PLAYERDLG_DELETE"},
      {IDC_BTN_CHECKALL, {451, 453, 452, 451, 451}, kEmptyTooltip},
      {IDC_BTN_FILE_ALL, {164, 166, 165, 164, 164}, L"PLAYERDLG_FILE_ALL"},
      {IDC_BTN_FILE_NORMAL, {173, 175, 174, 173, 173}, L"PLAYERDLG_FILE_NORMAL"},
      {IDC_BTN_FILE_EVENT, {167, 169, 168, 167, 167}, L"PLAYERDLG_FILE_EVENT"},
      {IDC_BTN_FILE_MOTION, {170, 172, 171, 170, 170}, L"PLAYERDLG_FILE_MOTION"},
      {IDC_BTN_LARGEMAP, kLargeMapFaces, L"PLAYERDLG_SHOW_LARGEMAP"},
      {IDC_BTN_SHOWMAP, kShowMapFaces, L"PLAYERDLG_SHOW_MAP"},
      {IDC_BTN_REWIND, {206, 208, 207, 206, 206}, L"PLAYERDLG_REWIND"},
      {IDC_BTN_FORWARD, {191, 193, 192, 191, 191}, L"PLAYERDLG_FORWARD"},
      {IDC_BTN_PLAY, kPlayFaces, L"PLAYERDLG_PLAY"},
      {IDC_BTN_PREV, {203, 205, 204, 203, 203}, L"PLAYERDLG_PREV"},
      {IDC_BTN_NEXT, {194, 196, 195, 194, 194}, L"PLAYERDLG_NEXT"},
      {IDC_BTN_SPEEDICON, {501, 501, 501, 501, 501}, L"PLAYERDLG_SPEED"},
      {IDC_BTN_MUTE, kMainMuteFaces.unmuted, L"PLAYERDLG_VOLUME"},
      {IDC_BTN_BRIGHTNESSICON, {500, 500, 500, 500, 500}, L"PLAYERDLG_BRIGHTNESS"},
  };
  return skins;
}

ButtonSkin TwinSkin(COktSkinButton& twin, int mainId) {
  // A linear search over the 30 entries, whose ids are all distinct.
  for (const MainButtonSkin& skin : MainButtonSkins())
    if (skin.id == mainId) return {&twin, skin.faces, skin.tooltipKey};
  // For an unknown id every face is 0 and the key is null, so SkinButtons sets no tooltip.
  return {&twin, {}, nullptr};
}

void SkinButtons(const std::vector<ButtonSkin>& buttons) {
  // One string table serves the whole batch, not one per button.
  CLangStringTable table;
  for (const ButtonSkin& skin : buttons) {
    SetSkinFaces(*skin.button, skin.faces);
    skin.button->SetWindowText(L"");
    // A null key leaves the tooltip as it was. The empty key kEmptyTooltip sets an empty tooltip
    // without a lookup. Any other key is looked up in the current language.
    if (skin.tooltipKey) skin.button->SetTooltipText(*skin.tooltipKey ? table.GetString(skin.tooltipKey) : CString());
  }
}

void SkinSliders(const std::vector<SliderSkin>& sliders) {
  for (const SliderSkin& skin : sliders) SetSliderFaces(*skin.slider, skin.faces);
}
