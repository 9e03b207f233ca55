/*
 * Pure string helpers for the capture, copy and delete commands; none of them touches files or
 * windows.
 */
#include "player/FileCommandNames.h"

CString MakeCaptureName(const CString& recordingName, LONGLONG positionMs, int videoStreams) {
  // A name shorter than 15 characters is kept whole, and one of 21 characters or fewer gives an
  // empty camera part.
  CString head = recordingName.Left(15);
  CString camera = recordingName.GetLength() > 21 ? CString(recordingName.GetAt(21)) : CString();
  CString name;
  name.Format(videoStreams > 1 ? L"%s_IMG_C%s_%lld_front.jpg" : L"%s_IMG_C%s_%lld.jpg", head.GetString(),
              camera.GetString(), static_cast<long long>(positionMs));
  return name;
}

CaptureTarget SplitChosenCapturePath(const CString& chosenPath) {
  CString path = chosenPath;
  int slash = path.ReverseFind(L'/');
  int dot = path.ReverseFind(L'.');
  // dot > slash keeps a dot in a folder name from counting, so "/a.b/c" stays as it is.
  if (dot > slash && path.Mid(dot + 1).CompareNoCase(L"jpg") == 0) path = path.Left(dot);
  slash = path.ReverseFind(L'/');
  if (slash < 0) return {CString(), path};
  // A file straight under the root keeps "/" as its folder.
  return {slash == 0 ? CString(L"/") : path.Left(slash), path.Mid(slash + 1)};
}

CString RearCaptureTitle(const CString& frontTitle) {
  CString rear = frontTitle;
  if (rear.Replace(L"front", L"rear") == 0) rear += L"_rear";
  return rear;
}

CString CopyDestination(const CString& folder, const CString& recordingName, const CString& sourcePath) {
  CString destination;
  // Swaps the recording name's last four characters for the source path's last four, so "X.avi"
  // copied from "Y.mp4" becomes "folder/X.mp4".
  destination.Format(L"%s/%s%s", folder.GetString(), recordingName.Left(recordingName.GetLength() - 4).GetString(),
                     sourcePath.Right(4).GetString());
  return destination;
}

DeleteQuestion ChooseDeleteQuestion(int checkedRows, bool playingRowChecked) {
  if (checkedRows <= 0) return DeleteQuestion::None;
  if (!playingRowChecked) return DeleteQuestion::Ask;
  return checkedRows == 1 ? DeleteQuestion::RefusePlaying : DeleteQuestion::AskWithPlaying;
}

CString NameFailures(const CString& text, const std::vector<CString>& names, size_t shown, const CString& more) {
  std::vector<CString> named;
  for (const CString& name : names)
    if (!name.IsEmpty()) named.push_back(name);
  CString message = text;
  for (size_t i = 0; i < named.size() && i < shown; ++i) message += L"\n" + named[i];
  // With 5 non-empty names and shown 3, three names are listed and `more` gets "2".
  if (named.size() <= shown) return message;
  CString rest;
  rest.Format(L"%d", static_cast<int>(named.size() - shown));
  CString line = more;
  line.Replace(L"%d", rest);
  return message + L"\n" + line;
}
